// What one particle emitter does: when and how many it emits, how they fly, grow and fade.
#pragma once

#include <array>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

enum class ParticleBlend : unsigned char { Alpha, Additive };

struct ParticleSettings {
    int maxParticles = 64;    // alive at once; storage is made once for this many
    float duration = 1;       // seconds the emitter runs per pass
    bool loop = false;        // run again after each pass (smoke trailing a bus)
    int burst = 0;            // emitted at the start of each pass
    float rate = 0;           // emitted per second while it runs
    float lifetimeMin = 1, lifetimeMax = 1;
    float speedMin = 1, speedMax = 1;
    glm::vec3 direction{0, 1, 0};  // in the node's space; particles leave within `spreadDegrees` of it
    float spreadDegrees = 30;      // 180: every way
    float radius = 0;              // emitted from a ball of this radius round the node
    glm::vec3 gravity{0.0f};       // world metres per second squared
    float drag = 0;                // share of the speed lost per second
    float startSize = 0.2f, endSize = 0.2f;  // metres across, over the particle's life
    std::array<glm::vec4, 4> colors{glm::vec4(1.0f)};  // each particle takes one at random
    int colorCount = 1;
    glm::vec4 endTint{1, 1, 1, 0};  // multiplies the colour at the end of life (alpha 0 fades out)
    ParticleBlend blend = ParticleBlend::Alpha;
};

}  // namespace Engine
