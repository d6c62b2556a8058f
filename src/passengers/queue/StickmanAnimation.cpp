#include "passengers/queue/StickmanAnimation.h"

#include "platform/core/Random.h"
#include "platform/scene/Node.h"

namespace {
// The angry clips the state machine knows: "Angry0" only, so the drawn suffix is always 0.
constexpr int angryClipCount = 1;
constexpr std::string_view angryTriggers[angryClipCount] = {"Angry0"};
}  // namespace

void StickmanAnimation::UpdateLocomotion(float value) {
    if (currentAnimation != locomotionAni) {
        lastTrigger = locomotionAni;
        currentAnimation = locomotionAni;
    }
    speed = value;
}

void StickmanAnimation::Sit() { lastTrigger = "Sit"; }

void StickmanAnimation::Angry() {
    if (currentAnimation == angryAni) return;
    lastTrigger = angryTriggers[Engine::Random::Range(0, angryClipCount)];
    currentAnimation = angryAni;
}

void StickmanAnimation::OnEnable() {
    node()->localScale = glm::vec3(1.0f);
    UpdateLocomotion(0.0f);
}
