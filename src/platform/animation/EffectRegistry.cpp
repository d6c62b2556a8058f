/*
 * Keeps borrowed pointers to the effects that are enabled; each effect adds itself on enable and
 * must remove itself on disable, or the draw list would follow a dead pointer.
 */
#include "platform/animation/EffectRegistry.h"

#include <algorithm>

#include "platform/core/World.h"

namespace Engine {
namespace {

template <class T>
void Add(std::vector<T*>& list, T* item) {
    // Registering twice keeps one entry, so nothing is drawn double.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

void EffectRegistry::Register(ParticleSystem* system) { Add(systems, system); }
void EffectRegistry::Unregister(ParticleSystem* system) { std::erase(systems, system); }
void EffectRegistry::Register(Highlight* highlight) { Add(highlights, highlight); }
void EffectRegistry::Unregister(Highlight* highlight) { std::erase(highlights, highlight); }

// The first call for a world creates its registry.
EffectRegistry& EffectRegistry::Of(World& world) {
    if (EffectRegistry* registry = world.services.Find<EffectRegistry>()) return *registry;
    return world.services.Emplace<EffectRegistry>();
}

}  // namespace Engine
