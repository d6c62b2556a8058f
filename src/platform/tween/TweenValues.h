// What each kind of tween reads as it starts and writes at every step. Internal to the tween engine;
// the writing runs for every tween in every frame, so it is inline.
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

inline glm::vec3 Lerp(const TweenRecord& r, float p) {
    return glm::vec3(r.from) + (glm::vec3(r.to) - glm::vec3(r.from)) * p;
}

// A single-axis move leaves the other axes to whoever else moves them.
inline glm::vec3 OnAxis(const TweenRecord& r, glm::vec3 current, glm::vec3 value) {
    current[r.axis] = value[r.axis];
    return current;
}

inline glm::vec3 JumpPoint(const TweenRecord& r, float p) {
    glm::vec3 point = Lerp(r, p);
    const float jumps = r.from.w;
    const float arcs = std::fmin(std::fmax(p, 0.0f), 1.0f) * jumps;
    const float u = arcs >= jumps ? 0.0f : arcs - std::floor(arcs);
    point.y += r.to.w * 4.0f * u * (1.0f - u);  // each arc a parabola peaking at the jump height
    return point;
}

}  // namespace TweenValues

// Sets the tweened property to its state at eased progress `progress` (0 start, 1 end).
inline void ApplyProgress(TweenRecord& r, Node* node, float p) {
    using namespace TweenValues;
    const bool allAxes = r.axis == kAllAxes;
    switch (r.kind) {
        case TweenKind::Value: r.setter(r.from + (r.to - r.from) * p); return;
        case TweenKind::Move:
            node->SetPosition(allAxes ? Lerp(r, p) : OnAxis(r, node->Position(), Lerp(r, p)));
            return;
        case TweenKind::LocalMove:
            node->localPosition = allAxes ? Lerp(r, p) : OnAxis(r, node->localPosition, Lerp(r, p));
            return;
        case TweenKind::Rotate: node->SetEulerAngles(Lerp(r, p)); return;
        case TweenKind::LocalRotate: node->SetLocalEulerAngles(Lerp(r, p)); return;
        case TweenKind::RotateQuaternion: node->SetRotation(glm::slerp(Unpack(r.from), Unpack(r.to), p)); return;
        case TweenKind::LocalRotateQuaternion:
            node->localRotation = glm::slerp(Unpack(r.from), Unpack(r.to), p);
            return;
        case TweenKind::Scale: node->localScale = Lerp(r, p); return;
        case TweenKind::Jump: node->SetPosition(JumpPoint(r, p)); return;
        case TweenKind::LocalJump: node->localPosition = JumpPoint(r, p); return;
        case TweenKind::Interval:
        case TweenKind::Sequence:
        case TweenKind::Callback: return;
    }
}

}  // namespace Engine
