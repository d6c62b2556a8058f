// The per-world table of template component types.
#include "platform/ui/UiComponentRegistry.h"

#include "platform/core/World.h"
#include "platform/ui/UiBuiltinFactories.h"

namespace Engine {

UiComponentRegistry& UiComponentRegistry::Current() {
    WorldServices& services = World::Current().services;
    if (UiComponentRegistry* registry = services.Find<UiComponentRegistry>()) return *registry;
    // The registry is created on a world's first request and filled once, so a later Register
    // under a built-in name replaces that factory.
    UiComponentRegistry& registry = services.Emplace<UiComponentRegistry>();
    RegisterBuiltinUiComponents(registry);
    return registry;
}

// Replacing a factory changes the object that an earlier Find result points to.
void UiComponentRegistry::Register(std::string type, Factory factory) { factories[std::move(type)] = std::move(factory); }

const UiComponentRegistry::Factory* UiComponentRegistry::Find(std::string_view type) const {
    // The map's transparent comparison takes the string_view as it is, without building a string.
    const auto it = factories.find(type);
    return it == factories.end() ? nullptr : &it->second;
}

void RegisterBuiltinUiComponents(UiComponentRegistry& registry) {
    RegisterGraphicComponents(registry);
    RegisterInputComponents(registry);
    RegisterWidgetComponents(registry);
    RegisterLayoutComponents(registry);
}

}  // namespace Engine
