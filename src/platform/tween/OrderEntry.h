// An entry of the tween engine's order (its top-level tweens in start order), internal to the engine.
// While its tween is hot (running, started, forwards, not a sequence, no OnUpdate) the entry also holds
// a copy of all that a step reads, so the common step runs from this dense array alone; the record is
// read again when the step sends callbacks or completes the tween, or something calls on the tween.
#pragma once

#include <cstdint>

#include "platform/core/Object.h"
#include "platform/tween/TweenRecord.h"

namespace Engine {

// Value tweens step through their setter, node tweens through their node.
union HotTarget {
    constexpr HotTarget() : setter(nullptr) {}
    const ValueSetter* setter;  // the setter in the record
    ObjectId node;
};

// Curve eases read their curve, the others their shape.
union HotEase {
    struct Shape {
        float overshoot;
        float period;
    };
    constexpr HotEase() : shape{0, 0} {}
    Shape shape;
    const AnimationCurve* curve;  // the curve in the extras
};

// Kept small (104 bytes): the frame step reads the whole array every frame. The order of the fields is
// measured: the step's loads are quickest with the times first and the flags last.
struct OrderEntry {
    // The hot copy, meaningful while `hot`. Position, loop and positioned are the tween's current ones;
    // its record's are brought up to date as it cools.
    double position = 0;
    double delay = 0;              // times in double, as the step computes them
    double duration = 0;
    TweenTrack track;
    HotTarget target;
    HotEase easing;
    float inverseDuration = 0;
    std::int32_t loop = 0;         // the loop the last step was in
    std::int32_t loops = 1;        // -1: forever
    // The entry's own.
    std::uint32_t index = 0;       // the tween's record
    std::uint32_t generation = 0;  // the record's generation when the tween was started
    // Flags of the hot copy, and `hot` itself.
    TweenKind kind = TweenKind::Interval;
    std::uint8_t axis = kAllAxes;
    Ease ease = kDefaultEase;
    bool hot = false;
    bool realTime = false;
    bool yoyo = false;
    bool positioned = false;
    bool quietLoopEnds = false;    // no OnStepComplete: a loop may end within a hot step
};

}  // namespace Engine
