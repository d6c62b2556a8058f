// The effects as the drawer sees them this frame: one camera-facing quad per live particle (alpha-blended
// ones first, then additive ones, each in system order) and one entry per visible highlight. Build it
// after the frame's updates; the list keeps its storage, so steady effects build it without allocating.
#pragma once

#include <span>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/animation/ParticleSettings.h"

namespace Engine {

class Node;
class World;

struct ParticleQuad {
    glm::vec3 center{0.0f};  // world metres
    float size = 0;          // metres across
    glm::vec4 color{1.0f};
    ParticleBlend blend = ParticleBlend::Alpha;
};

struct HighlightItem {
    const Node* node = nullptr;  // the meshes at and under it get the outline and glow
    glm::vec4 outlineColor{1.0f};
    float outlineWidth = 0;      // screen pixels
    glm::vec4 glowColor{1.0f};
    float glow = 0;              // 0..1
};

class EffectDrawList {
public:
    void Build(World& world);
    std::span<const ParticleQuad> Quads() const { return quads; }
    // The additive quads start here; those before it blend by alpha.
    std::size_t FirstAdditive() const { return firstAdditive; }
    std::span<const HighlightItem> Highlights() const { return highlights; }

private:
    std::vector<ParticleQuad> quads;
    std::size_t firstAdditive = 0;
    std::vector<HighlightItem> highlights;
};

}  // namespace Engine
