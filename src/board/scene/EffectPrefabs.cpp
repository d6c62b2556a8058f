/*
 * Pairs particle presets with node names in two ways. The two bus effects are returned as
 * templates for a pool to instantiate, while the carried ones are instantiated here under their
 * parent and left inactive. PlayEffect and StopEffect then drive any such node, and both ignore
 * null.
 */
#include "board/scene/EffectPrefabs.h"

#include "platform/animation/ParticlePresets.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/scene/Node.h"

namespace {

using namespace Engine::ParticlePresets;

// An effect node carried by a board object, asleep until the object shows it.
Engine::Node* Carried(Engine::Node* parent, const char* name, const Engine::ParticleSettings& settings,
                      glm::vec3 offset) {
    Engine::Node* node = EffectPrefab(name, settings)(parent);
    node->localPosition = offset;
    node->SetActive(false);
    return node;
}

}  // namespace

Engine::Prefab CarImpactPrefab() { return EffectPrefab("CarImpact", ImpactSparks()); }

Engine::Prefab CarCollectFxPrefab() { return EffectPrefab("CarCollectFx", CollectSparkle()); }

Engine::Node* ExhaustSmoke(Engine::Node* bus, glm::vec3 offset) { return Carried(bus, "Smoke", Smoke(), offset); }

Engine::Node* UnlockBurst(Engine::Node* bay, glm::vec3 offset) {
    // The preset shares this function's name; the qualification tells the two apart.
    return Carried(bay, "UnlockBurst", Engine::ParticlePresets::UnlockBurst(), offset);
}

Engine::Node* WinConfetti(Engine::Node* parent, glm::vec3 position) {
    return Carried(parent, "WinConfetti", Confetti(), position);
}

void PlayEffect(Engine::Node* effect) {
    if (!effect) return;
    if (!effect->ActiveSelf()) {
        effect->SetActive(true);  // plays in its first frame, where it stands by then
        return;
    }
    // Activating a node that is already active would change nothing, so a running effect is
    // restarted through its particle system.
    if (auto* system = effect->GetComponent<Engine::ParticleSystem>()) system->Play();
}

void StopEffect(Engine::Node* effect) {
    if (!effect) return;
    if (auto* system = effect->GetComponent<Engine::ParticleSystem>()) system->Stop();
}
