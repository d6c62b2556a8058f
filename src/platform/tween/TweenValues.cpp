// Start values of each kind of tween.
#include "platform/tween/TweenValues.h"

namespace Engine {
namespace {

// The same angle within 180 degrees either side of zero.
float ShortAngle(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}

void KeepShortWay(TweenRecord& r) {
    if (!r.shortestRotation) return;
    for (int i = 0; i < 3; ++i) r.to[i] = r.from[i] + ShortAngle(r.to[i] - r.from[i]);
}

}  // namespace

void CaptureStart(TweenRecord& r, TweenExtras* extras, Node* node) {
    const float w = r.from.w;
    switch (r.kind) {
        case TweenKind::Value:
            if (extras && extras->getter) r.from = extras->getter();
            return;
        case TweenKind::Move: r.from = glm::vec4(node->Position(), 0.0f); break;
        case TweenKind::LocalMove: r.from = glm::vec4(node->localPosition, 0.0f); break;
        case TweenKind::Rotate:
            r.from = glm::vec4(node->EulerAngles(), 0.0f);
            KeepShortWay(r);
            break;
        case TweenKind::LocalRotate:
            r.from = glm::vec4(node->LocalEulerAngles(), 0.0f);
            KeepShortWay(r);
            break;
        case TweenKind::RotateQuaternion: r.from = TweenValues::Pack(node->Rotation()); return;
        case TweenKind::LocalRotateQuaternion: r.from = TweenValues::Pack(node->localRotation); return;
        case TweenKind::Scale: r.from = glm::vec4(node->localScale, 0.0f); break;
        case TweenKind::Jump: r.from = glm::vec4(node->Position(), w); return;
        case TweenKind::LocalJump: r.from = glm::vec4(node->localPosition, w); return;
        case TweenKind::Interval:
        case TweenKind::Sequence:
        case TweenKind::Callback: return;
    }
}

}  // namespace Engine
