/*
 * Holds fixed settings for each effect and wraps such settings in a prefab that builds a node with
 * a particle system. Fields left out keep the defaults of ParticleSettings, among them the upward
 * direction and the fade to alpha 0. An emitter never goes beyond maxParticles, so a burst has to
 * fit within it.
 */
#include "platform/animation/ParticlePresets.h"

#include "platform/animation/ParticleSystem.h"
#include "platform/scene/Node.h"

namespace Engine::ParticlePresets {

// The burst of 6 and 28 a second for one second make about 34 particles, which stays under the
// limit of 48.
ParticleSettings Smoke() {
    return {.maxParticles = 48, .duration = 1.0f, .burst = 6, .rate = 28,
            .lifetimeMin = 0.8f, .lifetimeMax = 1.4f, .speedMin = 0.4f, .speedMax = 0.9f,
            .direction = {0, 1, -1},  // up and out behind the bus
            .spreadDegrees = 25, .radius = 0.15f,
            .gravity = {0, 0.6f, 0},  // warm smoke rises
            .drag = 0.8f, .startSize = 0.35f, .endSize = 1.2f,
            .colors = {glm::vec4(0.55f, 0.55f, 0.58f, 0.7f), glm::vec4(0.42f, 0.42f, 0.45f, 0.7f)},
            .colorCount = 2, .endTint = {1.2f, 1.2f, 1.2f, 0}};
}

// The rate is left at zero, so all 48 sparks come from the burst.
ParticleSettings UnlockBurst() {
    return {.maxParticles = 48, .duration = 0.1f, .burst = 48,
            .lifetimeMin = 0.35f, .lifetimeMax = 0.6f, .speedMin = 3, .speedMax = 5,
            .spreadDegrees = 85,  // nearly flat: a ring over the bay
            .gravity = {0, -6, 0}, .drag = 2, .startSize = 0.4f, .endSize = 0.1f,
            .colors = {glm::vec4(1, 0.9f, 0.45f, 1), glm::vec4(1, 1, 0.85f, 1)},
            .colorCount = 2, .endTint = {1, 0.6f, 0.3f, 0}, .blend = ParticleBlend::Additive};
}

// Gravity 5 against drag 1.5 levels the fall off near 3.3 metres a second. All four colours are
// used, so colorCount has to match the list.
ParticleSettings Confetti() {
    return {.maxParticles = 160, .duration = 0.1f, .burst = 160,
            .lifetimeMin = 2, .lifetimeMax = 3, .speedMin = 8, .speedMax = 14,
            .spreadDegrees = 50, .radius = 2.5f, .gravity = {0, -5, 0},
            .drag = 1.5f,  // flakes float down
            .startSize = 0.34f, .endSize = 0.3f,
            .colors = {glm::vec4(0.95f, 0.3f, 0.35f, 1), glm::vec4(0.3f, 0.7f, 0.95f, 1),
                       glm::vec4(1, 0.85f, 0.25f, 1), glm::vec4(0.45f, 0.85f, 0.4f, 1)},
            .colorCount = 4};
}

// No gravity is set, so the glints only slow down through drag.
ParticleSettings CollectSparkle() {
    return {.maxParticles = 14, .duration = 0.1f, .burst = 14,
            .lifetimeMin = 0.25f, .lifetimeMax = 0.45f, .speedMin = 1.5f, .speedMax = 3,
            .spreadDegrees = 60, .drag = 3, .startSize = 0.32f, .endSize = 0.05f,
            .colors = {glm::vec4(1, 1, 0.8f, 1)}, .endTint = {1, 0.9f, 0.5f, 0}, .blend = ParticleBlend::Additive};
}

ParticleSettings ImpactSparks() {
    return {.maxParticles = 16, .duration = 0.1f, .burst = 16,
            .lifetimeMin = 0.2f, .lifetimeMax = 0.4f, .speedMin = 2.5f, .speedMax = 4.5f,
            .spreadDegrees = 70, .gravity = {0, -9, 0}, .drag = 2.5f, .startSize = 0.3f, .endSize = 0.06f,
            .colors = {glm::vec4(1, 0.85f, 0.4f, 1), glm::vec4(1, 1, 0.9f, 1)},
            .colorCount = 2, .endTint = {1, 0.5f, 0.2f, 0}, .blend = ParticleBlend::Additive};
}

// The name and settings are captured by value, so the prefab can outlive the caller's copies.
// Setting them after AddComponent is in time, because enabling only marks the play as pending and
// the settings are read in a later Update.
Prefab EffectPrefab(std::string name, ParticleSettings settings) {
    return [name = std::move(name), settings](Node* parent) {
        Node* root = Node::Create(name, parent);
        auto* system = root->AddComponent<ParticleSystem>();
        system->settings = settings;
        system->deactivateWhenDone = true;
        return root;
    };
}

}  // namespace Engine::ParticlePresets
