/*
 * Flattens the registered effects into plain lists for drawing, reading sizes, colours and glow as
 * they stand at the call. The highlight entries borrow their nodes, so the list must be rebuilt
 * before use once a node is gone.
 */
#include "platform/animation/EffectDrawList.h"

#include "platform/animation/EffectRegistry.h"
#include "platform/animation/Highlight.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/World.h"
#include "platform/scene/Node.h"

namespace Engine {
namespace {

void AddQuads(const EffectRegistry& registry, ParticleBlend blend, std::vector<ParticleQuad>& quads) {
    for (const ParticleSystem* system : registry.Systems()) {
        if (system->settings.blend != blend || !system->node()->ActiveInHierarchy()) continue;
        for (const Particle& p : system->Particles()) quads.push_back({p.position, system->SizeOf(p), system->ColorOf(p), blend});
    }
}

}  // namespace

void EffectDrawList::Build(World& world) {
    const EffectRegistry& registry = EffectRegistry::Of(world);
    quads.clear();
    AddQuads(registry, ParticleBlend::Alpha, quads);
    // Taken between the two passes: 30 alpha quads make it 30, the index of the first additive
    // one, or the list's size if there are none.
    firstAdditive = quads.size();
    AddQuads(registry, ParticleBlend::Additive, quads);
    highlights.clear();
    for (const Highlight* h : registry.Highlights())
        if (h->IsVisible())
            highlights.push_back({h->node(), h->outlineColor, h->outlineWidth, h->glowColor, h->GlowIntensity()});
}

}  // namespace Engine
