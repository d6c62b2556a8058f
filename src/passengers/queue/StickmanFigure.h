// The look of a passenger: a stick figure of a ball and capsules hung on joint nodes (hips, shoulders,
// neck) that its motions swing. Looks only: no colliders, and the passenger's node keeps its place.
#pragma once

#include <string_view>

class Stickman;

namespace Engine {
class Node;
}

namespace StickmanFigure {

// Paths of the moving nodes from the figure's root (the node the motions play on).
inline constexpr std::string_view HipsPath = "Hips";
inline constexpr std::string_view TorsoPath = "Hips/Torso";
inline constexpr std::string_view HeadPath = "Hips/Torso/Head";
inline constexpr std::string_view LegLeftPath = "Hips/LegL";
inline constexpr std::string_view LegRightPath = "Hips/LegR";
inline constexpr std::string_view ArmLeftPath = "Hips/Torso/ArmL";
inline constexpr std::string_view ArmRightPath = "Hips/Torso/ArmR";

// Heights of the standing figure, metres above its feet.
inline constexpr float HipHeight = 0.36f;
inline constexpr float HeadTopHeight = 1.0f;

// Builds the figure of `stickman` under `root`, standing on its origin and facing +z, with its motions
// and their driver, and hands the passenger its coloured parts and head top. `poolIndex`, the how-many-th
// passenger its pool made, sets where its idle starts, so a line does not breathe in step.
void Build(Stickman& stickman, Engine::Node* root, int poolIndex);

}  // namespace StickmanFigure
