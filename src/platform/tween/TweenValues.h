// What each kind of tween reads as it starts and writes at every step. Internal to the tween engine;
// the writing runs for every tween in every frame, so it is inline for the cheap, common kinds.
#pragma once

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Node.h"
#include "platform/tween/TweenRecord.h"

namespace Engine {

// Takes the start values of a tween as it begins: the node's current state for node tweens (`node` is
// live), the getter's value for value tweens that have one.
void CaptureStart(TweenRecord& record, TweenExtras* extras, Node* node);

namespace TweenValues {

inline glm::vec4 Pack(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat Unpack(glm::vec4 v) { return glm::quat(v.w, v.x, v.y, v.z); }

inline glm::vec3 Lerp(const TweenTrack& t, float p) {
    return glm::vec3(t.from) + (glm::vec3(t.to) - glm::vec3(t.from)) * p;
}

// A single-axis move leaves the other axes to whoever else moves them.
inline glm::vec3 OnAxis(std::uint8_t axis, glm::vec3 current, glm::vec3 value) {
    current[axis] = value[axis];
    return current;
}

inline glm::vec3 JumpPoint(const TweenTrack& t, float p) {
    glm::vec3 point = Lerp(t, p);
    const float jumps = t.from.w;
    const float arcs = std::fmin(std::fmax(p, 0.0f), 1.0f) * jumps;
    const float u = arcs >= jumps ? 0.0f : arcs - std::floor(arcs);
    point.y += t.to.w * 4.0f * u * (1.0f - u);  // each arc a parabola peaking at the jump height
    return point;
}

}  // namespace TweenValues

// ApplyProgress for rotations and jumps, the costly kinds, out of line.
void ApplyTurnOrJump(TweenKind kind, const TweenTrack& t, Node* node, float p);

// Sets the tweened property to its state at eased progress `p` (0 start, 1 end): through `setter` for
// value tweens, on `node` (live) for node tweens.
[[gnu::always_inline]] inline void ApplyProgress(TweenKind kind, std::uint8_t axis, const TweenTrack& t,
                                                 const ValueSetter* setter, Node* node, float p) {
    using namespace TweenValues;
    const bool allAxes = axis == kAllAxes;
    switch (kind) {
        case TweenKind::Value: (*setter)(t.from + (t.to - t.from) * p); return;
        case TweenKind::Move:  // a root's world position is its local one, set here without a call
            if (allAxes && !node->Parent()) node->localPosition = Lerp(t, p);
            else node->SetPosition(allAxes ? Lerp(t, p) : OnAxis(axis, node->Position(), Lerp(t, p)));
            return;
        case TweenKind::LocalMove:
            node->localPosition = allAxes ? Lerp(t, p) : OnAxis(axis, node->localPosition, Lerp(t, p));
            return;
        case TweenKind::Scale: node->localScale = Lerp(t, p); return;
        case TweenKind::Rotate:
        case TweenKind::LocalRotate:
        case TweenKind::RotateQuaternion:
        case TweenKind::LocalRotateQuaternion:
        case TweenKind::Jump:
        case TweenKind::LocalJump: ApplyTurnOrJump(kind, t, node, p); return;
        case TweenKind::Interval:
        case TweenKind::Sequence:
        case TweenKind::Callback: return;
    }
}

}  // namespace Engine
