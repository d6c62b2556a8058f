// The small vocabulary shared by the tween engine and its API: ids, loop and rotation modes, events and
// the in-place callable types that tweens store.
#pragma once

#include <cstdint>

#include <glm/vec4.hpp>

#include "platform/core/InplaceFunction.h"

namespace Engine {

// Names one tween of one engine; a stale id (its tween ended and the slot was reused) is inert.
struct TweenId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 never names a tween
    friend bool operator==(TweenId, TweenId) = default;
};

enum class LoopType : std::uint8_t {
    Restart,  // each loop starts again from the start values
    Yoyo,     // every second loop plays backwards
};

enum class RotateMode : std::uint8_t {
    Fast,           // each Euler angle takes the short way round (never more than 180 degrees)
    FastBeyond360,  // the angles move by exactly target − start, so 360 turns once fully
};

enum class TweenKind : std::uint8_t {
    Value,                  // through a setter
    Move, LocalMove,        // node position (world or local), all axes or one
    Rotate, LocalRotate,    // node rotation to Euler degrees
    RotateQuaternion, LocalRotateQuaternion,
    Scale,                  // node local scale
    Jump, LocalJump,        // arcs up the world y axis on the way to a position
    Interval,               // nothing moves: delayed calls and waits
    Sequence,               // drives the tweens on its timeline
    Callback,               // a call at one moment of a sequence
};

enum class TweenEvent : std::uint8_t {
    Start,         // once, when the delay is over and the start values are taken
    Update,        // after every step that moved the tween
    StepComplete,  // at the end of every loop
    Complete,      // at the end of the last loop
    Kill,          // when the tween ends for any reason (after Complete)
};

// Stored callables; the capacities bound what a lambda may capture (a few pointers and values).
using TweenCallback = InplaceFunction<void(), 48>;
using ValueSetter = InplaceFunction<void(const glm::vec4&), 24>;
using ValueGetter = InplaceFunction<glm::vec4(), 32>;

}  // namespace Engine
