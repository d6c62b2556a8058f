// What the coin and item flights share: a flyer taken from its pool into the flight's container,
// burst out around its start and scaled in, and its flight to a screen point.
#pragma once

#include <glm/vec2.hpp>

#include "platform/tween/Tween.h"

namespace Engine {
class RectTransform;
}

class Flyer;

namespace FlightPath {

inline constexpr float outerRadius = 100.0f;   // the burst around the start
inline constexpr float ScaleInSeconds = 0.5f;
inline constexpr float WaitSeconds = 0.5f;     // real time, from the spawn to the flight
inline constexpr float FlySeconds = 0.7f;
inline constexpr int SortingOrder = 90;        // the flights' layer: over the popups, under a raised counter

// Gives a flight popup's root its layer over the scene's popups.
void RaiseOverPopups(Engine::Node& root);
// A flyer of `pool` under `container` at the screen point `from` plus a random offset, scaling in.
Flyer* Spawn(const char* pool, Engine::RectTransform& container, glm::vec2 from, int id);
// Its flight to the screen point `to`.
Engine::TweenHandle FlyTo(Flyer& flyer, Engine::RectTransform& container, glm::vec2 to);
// The centre of a node's rect on screen.
glm::vec2 ScreenCentre(const Engine::Node& node);
// Every flyer still in `container` back to its pool.
void ReturnAll(Engine::RectTransform& container);

}  // namespace FlightPath
