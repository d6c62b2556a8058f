// The stored state of one tween, internal to the tween engine: values, timing, sequence links and flags.
// Fields read at every step come first; callbacks, getters and curves sit apart in TweenExtras, made
// only when set.
#pragma once

#include <cstdint>
#include <limits>

#include <glm/vec4.hpp>

#include "platform/core/Object.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

namespace Engine {

class Node;

constexpr std::uint32_t kNoSlot = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint8_t kAllAxes = 3;

// The values a tween goes between. Value and node tweens go from → to, using the components their kind
// needs. Rotations by Euler angles hold degrees, rotations by quaternion hold (x, y, z, w). Jumps keep
// their number of jumps in from.w and their height in to.w.
struct TweenTrack {
    glm::vec4 from{0.0f};
    glm::vec4 to{0.0f};
};

// Aligned so that a full step reads the first two cache lines only; the third holds what building,
// killing by target and sequences use. While a tween is hot its entry in the engine's order holds a
// copy of what a step reads, and the entry's position, loop and positioned flag are the current ones.
struct alignas(64) TweenRecord {
    // Read at every full step.
    double position = 0;             // seconds played since the (re)start, delay included
    float duration = 0;              // one loop; a sequence's grows as children are added
    float inverseDuration = 0;       // 1 / duration, set as the tween starts (its duration is fixed then)
    float delay = 0;
    std::int32_t loops = 1;          // -1: forever
    std::int32_t completedLoops = 0; // also the loop the last step was in, while not complete
    std::uint32_t generation = 1;
    std::uint32_t extras = kNoSlot;
    std::uint32_t parent = kNoSlot;  // the sequence that drives this tween
    std::uint16_t seekSerial = 0;    // bumped by every seek, so an outer seek sees that a callback moved it
    TweenKind kind = TweenKind::Interval;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    std::uint8_t axis = kAllAxes;    // moves: one axis (0, 1, 2) or all
    bool alive : 1 = false;
    bool started : 1 = false;            // the delay is over, start values are taken and OnStart was sent
    bool positioned : 1 = false;         // the state at `position` is applied
    bool complete : 1 = false;
    bool paused : 1 = false;
    bool realTime : 1 = false;
    bool autoKill : 1 = true;
    bool backwards : 1 = false;
    bool shortestRotation : 1 = true;    // Euler rotations: RotateMode::Fast
    bool notifiesUpdate : 1 = false;     // has an OnUpdate callback
    bool hot : 1 = false;                // its order entry steps it (see OrderEntry)
    float overshoot = kDefaultBackOvershoot;
    float period = 0;
    TweenTrack track;
    ValueSetter setter;              // value tweens
    Handle<Node> node;               // node tweens; empty once the node is destroyed
    // Read when building, killing by target, walking sequences and cooling.
    const void* target = nullptr;    // key for kill-by-target
    std::uint32_t firstChild = kNoSlot;  // a sequence's children in start order, doubly linked
    std::uint32_t lastChild = kNoSlot;
    std::uint32_t prevSibling = kNoSlot;
    std::uint32_t nextSibling = kNoSlot;
    float sequenceStart = 0;         // a child's start on its parent's timeline
    float joinTime = 0;              // a sequence's start of its last added tween, where Join places the next
    std::uint32_t orderSlot = 0;     // where its entry is in the engine's order, while hot
};

struct TweenExtras {
    ValueGetter getter;              // value tweens that start from the current value
    TweenCallback onStart;
    TweenCallback onUpdate;
    TweenCallback onStepComplete;
    TweenCallback onComplete;        // also the call of a sequence's callback entry
    TweenCallback onKill;
    AnimationCurve curve;            // Ease::Curve; its key storage is kept for the slot's next user

    TweenCallback& Get(TweenEvent event) {
        switch (event) {
            case TweenEvent::Start: return onStart;
            case TweenEvent::Update: return onUpdate;
            case TweenEvent::StepComplete: return onStepComplete;
            case TweenEvent::Complete: return onComplete;
            case TweenEvent::Kill: break;
        }
        return onKill;
    }
    void Reset() {
        getter.Reset();
        onStart.Reset();
        onUpdate.Reset();
        onStepComplete.Reset();
        onComplete.Reset();
        onKill.Reset();
    }
};

constexpr bool IsNodeKind(TweenKind kind) { return kind >= TweenKind::Move && kind <= TweenKind::LocalJump; }

// Seconds from the start to the end, delay included; infinite with endless loops.
inline double TotalTime(const TweenRecord& r) {
    return r.loops < 0 ? std::numeric_limits<double>::infinity() : r.delay + static_cast<double>(r.duration) * r.loops;
}

}  // namespace Engine
