// Colour-blind marks: one white symbol with a dark outline per colour index, the same for a bus, its
// garage and its passengers, laid flat on bus roofs, garage signs and passengers' heads.
#pragma once

#include <memory>

namespace Engine {
class MeshRenderer;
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
// Shows colour `colourIndex`'s symbol on `mark`, or hides the mark while marks are off.
void Apply(Engine::MeshRenderer* mark, int colourIndex);

}  // namespace ColourMarks
