// Taps as a finger makes them: pointer events injected into the world's input, read by the board in
// the next frame through the same path as a real touch.
#pragma once

#include <optional>

#include <glm/vec2.hpp>

class Car;

namespace Engine {
class World;
}

namespace BoardTaps {

inline constexpr glm::vec2 ReferenceScreen{1080.0f, 1920.0f};

// A point of the 1080 × 1920 reference screen in pixels of the world's screen.
glm::vec2 FromReferenceScreen(const Engine::World& world, glm::vec2 referencePoint);
// Where the bus shows on screen (its roof, through the main camera); nothing without a camera.
std::optional<glm::vec2> ScreenPointOf(const Car& car);
// A press and release at the screen point.
void Tap(Engine::World& world, glm::vec2 screenPoint);
// Taps the bus where it shows; false when there is no camera or the bus is not on the board.
bool TapBus(Engine::World& world, const Car& car);

}  // namespace BoardTaps
