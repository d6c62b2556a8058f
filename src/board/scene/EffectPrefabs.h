// The board's particle effects: the pool templates of the two short bus effects (the bump sparks and the
// boarding sparkle), and the effect nodes the bus, the bays and the board carry (exhaust, unlock burst,
// win confetti). Each plays in the first frame it is shown and hides itself once its last particle died.
#pragma once

#include <glm/vec3.hpp>

#include "platform/scene/Prefab.h"

Engine::Prefab CarImpactPrefab();
Engine::Prefab CarCollectFxPrefab();

// Exhaust puffs trailing from `offset` behind a bus for a second each time it is shown.
Engine::Node* ExhaustSmoke(Engine::Node* bus, glm::vec3 offset);
// A ring of sparks over a bay as it unlocks.
Engine::Node* UnlockBurst(Engine::Node* bay, glm::vec3 offset);
// Confetti thrown up over the lot at the win from `position`; hidden until shown.
Engine::Node* WinConfetti(Engine::Node* parent, glm::vec3 position);

// Shows an effect node from its start: one still playing begins a new pass.
void PlayEffect(Engine::Node* effect);
// Emits no more: the particles in the air fly out, then the node hides itself.
void StopEffect(Engine::Node* effect);
