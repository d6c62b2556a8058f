// Colour-blind marks: one white symbol with a dark outline per colour index, the same for a bus, its
// garage and its passengers, laid flat on bus roofs, garage signs and passengers' heads.
#pragma once

#include <memory>

#include <glm/vec3.hpp>

namespace Engine {
class MeshRenderer;
class Node;
struct MeshData;
}

namespace ColourMarks {

// Colour indices with a symbol of their own (passengers have the most colours); others take index 0's,
// as their colour does.
inline constexpr int Count = 12;

// Whether marks show: the player's stored setting, or this run's command line.
bool Shown();
// The flat symbol of `colourIndex`, one metre across, facing up; shared.
std::shared_ptr<const Engine::MeshData> Symbol(int colourIndex);
// A mark `size` metres across lying at `at` on `parent`, hidden until Apply shows it.
Engine::MeshRenderer* Attach(Engine::Node* parent, glm::vec3 at, float size);
// Shows colour `colourIndex`'s symbol on `mark`, or hides the mark while marks are off.
void Apply(Engine::MeshRenderer* mark, int colourIndex);

}  // namespace ColourMarks
