/*
 * Drives one configured tween forwards or backwards, with a second handle, wait, timing the
 * delayed reverse. The tween isn't killed on finishing, so it can still be reversed.
 */
#include "screens/popup/UIAnimationConfig.h"

namespace Corvan::Framework {

void UIAnimationConfig::Build() {
    tween.Kill();
    const TweenAnimation& a = tweenAnimation;
    tween = Engine::Tween::Value(a.from, a.to, a.duration, [this](glm::vec3 v) { Apply(v); })
                .SetEase(a.ease)
                .SetDelay(a.delay)
                .SetUpdate(true)
                .SetAutoKill(false)
                .SetTarget(node());
}

void UIAnimationConfig::Restart() {
    wait.Kill();
    Build();
    // Shows the start value at once, even while the delay runs.
    Apply(tweenAnimation.from);
}

void UIAnimationConfig::PlayBackwardsAfter(float seconds) {
    wait.Kill();
    // With no tween to reverse, one is built and completed first, so the reverse starts from the
    // end value.
    if (!tween.IsActive()) {
        Build();
        tween.Complete();
    }
    tween.Pause();
    wait = Engine::Tween::DelayedCall(seconds, [this] { tween.PlayBackwards(); }, true);
}

void UIAnimationConfig::OnDestroy() {
    tween.Kill();
    wait.Kill();
}

}  // namespace Corvan::Framework
