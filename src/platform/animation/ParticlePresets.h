// The game's particle looks, and a pool template that plays one and goes back to its pool when done.
#pragma once

#include <string>

#include "platform/animation/ParticleSettings.h"
#include "platform/scene/Prefab.h"

namespace Engine::ParticlePresets {

ParticleSettings Smoke();          // grey puffs rising and spreading behind a full bus as it leaves
ParticleSettings UnlockBurst();    // a bright ring of sparks as a bay unlocks
ParticleSettings Confetti();       // coloured flakes falling at the win
ParticleSettings CollectSparkle(); // a few quick glints where a passenger is collected
ParticleSettings ImpactSparks();   // a short spray of sparks where a bus bumps into another

// A template for a pool: a node named `name` with a system of `settings` that plays in the first frame
// after it is spawned (where it was placed by then) and deactivates itself, free again, once its last
// particle has died.
Prefab EffectPrefab(std::string name, ParticleSettings settings);

}  // namespace Engine::ParticlePresets
