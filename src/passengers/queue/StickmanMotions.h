// The passenger's motions: clips of its stick figure (idle, walk, run, sit, angry) and the state machine
// that picks one from the driver's triggers and "Speed".
#pragma once

#include <string_view>

namespace Engine {
class Animator;
class Node;
}

namespace StickmanMotions {

inline constexpr std::string_view IdleState = "Idle";
inline constexpr std::string_view WalkState = "Walk";
inline constexpr std::string_view RunState = "Run";
inline constexpr std::string_view SitState = "Sit";
inline constexpr std::string_view AngryState = "Angry";

// The driver's parameters.
inline constexpr std::string_view LocomotionTrigger = "Locomotion";
inline constexpr std::string_view SitTrigger = "Sit";
inline constexpr std::string_view AngryTrigger = "Angry0";
inline constexpr std::string_view SpeedParameter = "Speed";

// Gives the figure under `figureRoot` (built by StickmanFigure::Build) a clip player with the motions
// and an animator over them, idle first. `idlePhase` (0..1) is where in its breath the idle starts, so
// a line of passengers does not breathe in step.
Engine::Animator* Add(Engine::Node* figureRoot, float idlePhase);

}  // namespace StickmanMotions
