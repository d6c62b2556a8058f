// The component types interface templates may name, per world: the engine registers its own
// ("Image", "Text", "Button", "ScrollView", ...) on first use, the layers above add theirs ("UIButton").
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/scene/Node.h"
#include "platform/ui/UiFields.h"

namespace Engine {

class UiComponentRegistry {
public:
    // Adds the component to `node` and reads its fields through `fields`; answers an error text for a
    // bad value (a refusal through `fields` counts as well), empty when all is well.
    using Factory = std::function<std::string(Node& node, UiFields& fields)>;

    // The current world's registry, with the engine's components.
    static UiComponentRegistry& Current();

    // Adds or replaces the factory of `type`.
    void Register(std::string type, Factory factory);
    const Factory* Find(std::string_view type) const;

private:
    std::map<std::string, Factory, std::less<>> factories;
};

// Registers the engine's own component types.
void RegisterBuiltinUiComponents(UiComponentRegistry& registry);

}  // namespace Engine
