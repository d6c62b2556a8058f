// Start values of each kind of tween, and the costly kinds' steps.
#include "platform/tween/TweenValues.h"

namespace Engine {
namespace {

// The same angle within 180 degrees either side of zero.
float ShortAngle(float degrees) {
    // fmod keeps the sign of its input and leaves a value strictly between -360 and 360, so one
    // correction of a full turn is enough: 350 becomes -10 and -190 becomes 170. Exactly 180 or
    // -180 stays as it is.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}

// Rewrites the end angles relative to the start, so `from` must be captured first. From 350 to 10
// the difference of -340 becomes 20 and `to` becomes 370, so a plain Lerp turns 20 degrees forward
// instead of 340 back.
void KeepShortWay(TweenRecord& r) {
    if (!r.shortestRotation) return;
    glm::vec4& to = r.track.to;
    for (int i = 0; i < 3; ++i) to[i] = r.track.from[i] + ShortAngle(to[i] - r.track.from[i]);
}

}  // namespace

void CaptureStart(TweenRecord& r, TweenExtras* extras, Node* node) {
    glm::vec4& from = r.track.from;
    // JumpPoint reads the number of jumps from `from.w`, so the jump cases put this saved value
    // back when they overwrite the position.
    const float w = from.w;
    switch (r.kind) {
        case TweenKind::Value:
            // A value tween without a getter keeps the start value already in its track.
            if (extras && extras->getter) from = extras->getter();
            return;
        case TweenKind::Move: from = glm::vec4(node->Position(), 0.0f); break;
        case TweenKind::LocalMove: from = glm::vec4(node->localPosition, 0.0f); break;
        case TweenKind::Rotate:
            from = glm::vec4(node->EulerAngles(), 0.0f);
            KeepShortWay(r);
            break;
        case TweenKind::LocalRotate:
            from = glm::vec4(node->LocalEulerAngles(), 0.0f);
            KeepShortWay(r);
            break;
        case TweenKind::RotateQuaternion: from = TweenValues::Pack(node->Rotation()); return;
        case TweenKind::LocalRotateQuaternion: from = TweenValues::Pack(node->localRotation); return;
        case TweenKind::Scale: from = glm::vec4(node->localScale, 0.0f); break;
        case TweenKind::Jump: from = glm::vec4(node->Position(), w); return;
        case TweenKind::LocalJump: from = glm::vec4(node->localPosition, w); return;
        case TweenKind::Interval:
        case TweenKind::Sequence:
        case TweenKind::Callback: return;
    }
}

void ApplyTurnOrJump(TweenKind kind, const TweenTrack& t, Node* node, float p) {
    using namespace TweenValues;
    switch (kind) {
        case TweenKind::Rotate: node->SetEulerAngles(Lerp(t, p)); return;
        case TweenKind::LocalRotate: node->SetLocalEulerAngles(Lerp(t, p)); return;
        // glm::slerp takes the shorter arc by itself, which is why CaptureStart leaves quaternion
        // ends unadjusted.
        case TweenKind::RotateQuaternion: node->SetRotation(glm::slerp(Unpack(t.from), Unpack(t.to), p)); return;
        case TweenKind::LocalRotateQuaternion:
            node->localRotation = glm::slerp(Unpack(t.from), Unpack(t.to), p);
            return;
        // With two jumps, p = 0.25 is halfway through the first arc and adds the full height held
        // in `to.w`.
        case TweenKind::Jump: node->SetPosition(JumpPoint(t, p)); return;
        case TweenKind::LocalJump: node->localPosition = JumpPoint(t, p); return;
        case TweenKind::Value:
        case TweenKind::Move:
        case TweenKind::LocalMove:
        case TweenKind::Scale:
        case TweenKind::Interval:
        case TweenKind::Sequence:
        case TweenKind::Callback: return;  // applied inline
    }
}

}  // namespace Engine
