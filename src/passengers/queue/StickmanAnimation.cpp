/*
 * Turns calls about walking, sitting and anger into triggers and a speed value for the Animator.
 * currentAnimation remembers whether locomotion or anger was asked for last, so that repeated
 * calls do not fire the same trigger again. Without an animator the calls merely keep that record.
 */
#include "passengers/queue/StickmanAnimation.h"

#include "passengers/queue/StickmanMotions.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/scene/Node.h"

namespace {
// The angry clips the state machine knows: "Angry0" only, so the drawn suffix is always 0.
constexpr int angryClipCount = 1;
// A further clip needs both a higher count and its trigger here; a missing entry would be an empty
// name.
constexpr std::string_view angryTriggers[angryClipCount] = {StickmanMotions::AngryTrigger};
}  // namespace

void StickmanAnimation::UpdateLocomotion(float value) {
    if (currentAnimation != locomotionAni) {
        if (animator) animator->SetTrigger(StickmanMotions::LocomotionTrigger);
        currentAnimation = locomotionAni;
    }
    // Sent on every call, unlike the trigger, so the speed can change while the passenger keeps
    // walking.
    if (animator) animator->SetFloat(StickmanMotions::SpeedParameter, value);
}

// Leaves currentAnimation as it was, so a later UpdateLocomotion fires its trigger only if anger
// came before.
void StickmanAnimation::Sit() {
    if (animator) animator->SetTrigger(StickmanMotions::SitTrigger);
}

void StickmanAnimation::Angry() {
    if (currentAnimation == angryAni) return;
    const std::string_view trigger = angryTriggers[Engine::Random::Range(0, angryClipCount)];
    if (animator) animator->SetTrigger(trigger);
    currentAnimation = angryAni;
}

void StickmanAnimation::OnEnable() {
    node()->localScale = glm::vec3(1.0f);
    if (animator) {
        animator->speed = 1.0f;
        // Triggers left pending from an earlier use could otherwise pull the animator out of idle.
        for (const std::string_view trigger :
             {StickmanMotions::LocomotionTrigger, StickmanMotions::SitTrigger, StickmanMotions::AngryTrigger})
            animator->ResetTrigger(trigger);
        animator->Play(StickmanMotions::IdleState);
    }
    // Comes after the resets, which would wipe the locomotion trigger that this call fires if the
    // passenger was last angry.
    UpdateLocomotion(0.0f);
}
