/*
 * Drives one popup from show to hide. Init cancels a hide in progress, plays the intro, scales the
 * background up with an alpha fade and announces the popup to its manager. Hide plays the outro
 * and ends, at once or through a tween, in CompleteHide, which deactivates the node and lets the
 * manager restack. The hiding flag links both paths: a show during a hide clears it, so the popup
 * is not deactivated afterwards.
 */
#include "screens/popup/BasePopup.h"

#include "screens/popup/PopupManager.h"
#include "screens/popup/UIAnimationConfig.h"

namespace Corvan::Framework {
namespace {

// Both parameters are taken by value, so the coroutine's own frame keeps them alive across the
// wait.
Engine::Task WaitThen(Engine::WaitAwaiter wait, std::function<void()> callback) {
    co_await wait;
    if (callback) callback();
}

}  // namespace

// The stored owner wins, then a manager among the ancestors, then the scene's current one. The
// result can still be null, so callers test it.
PopupManager* BasePopup::Manager() const {
    if (PopupManager* own = manager.Get()) return own;
    if (PopupManager* above = node()->GetComponentInParent<PopupManager>()) return above;
    return PopupManager::Instance();
}

void BasePopup::SetManager(PopupManager* owner) { manager = owner; }

void BasePopup::Awake() {
    // Must precede AddCanvasGroup: a null bgScale is what turns off the canvas group, the scale
    // tweens and the fade.
    if (!isScaleBG) bgScale = nullptr;
    AddCanvasGroup();
}

void BasePopup::Start() {
    // Lets OnDestroy skip RemoveListener for a popup destroyed before Start subscribed anything.
    listening = true;
    AddListener();
}

void BasePopup::OnDestroy() {
    // Both may hold callbacks on this popup; neither is a tween of a node that goes with it.
    tween.Kill();
    fadeTween.Kill();
    if (listening) RemoveListener();
    listening = false;
}

void BasePopup::OnEnable() {
    if (ignoreMaskClose) return;
    if (PopupManager* m = Manager()) m->ShowMaskClose(node());
}

void BasePopup::Init() {
    CancelHide();
    tween.Kill();
    PlayIntro();
    PopupScaleShow();
    CallWhenActivePopup();
}

void BasePopup::CancelHide() {
    if (!hiding) return;
    hiding = false;
    // The hide's completion would have lowered the mask; killing its tweens skips it, so lower it here.
    tween.Kill();
    fadeTween.Kill();
    if (PopupManager* m = Manager()) m->LowerMask();
}

void BasePopup::PlayIntro() {
    if (!isIntro) return;
    for (UIAnimationConfig* config : Intro_Animations)
        if (config) config->Restart();
}

void BasePopup::PlayOutro() {
    if (!isOutro) return;
    for (UIAnimationConfig* config : Outro_Animations) {
        if (!config) continue;
        if (config->isPlayBackwards)
            config->PlayBackwardsAfter(config->outro_TimeDelay > 0 ? config->outro_TimeDelay : config->Delay());
        else
            config->Restart();
    }
}

void BasePopup::PopupScaleShow() {
    if (!bgScale) return;
    // Restarts from the small size even when a hide was cut short halfway: with the defaults the
    // scale runs from 0.25 to 1 in 0.75 seconds.
    bgScale->localScale = customScale;
    tween.Kill();
    tween = Engine::Tween::Scale(bgScale, glm::vec3(1.0f), animDuration).SetEase(animShow).SetUpdate(true);
    if (!canvasGroup) return;
    SetAlpha(0);
    FadeAlpha(1, animShow);
}

void BasePopup::Hide() {
    hiding = true;
    PlayOutro();
    PopupScaleHide();
}

void BasePopup::PopupScaleHide() {
    PopupManager* m = Manager();
    if (bgScale) {
        tween.Kill();
        // Raises the mask over the popup for as long as the animation runs; HidePopupComplete or
        // CancelHide lowers it again.
        if (m) m->OnHidePopup(*this);
        tween = Engine::Tween::Scale(bgScale, glm::vec3(0.0f), animDuration)
                    .SetEase(animHide)
                    .SetUpdate(true)
                    .OnComplete([this] { CompleteHide(true); });
        if (canvasGroup) {
            SetAlpha(1);
            FadeAlpha(0, animShow);
        }
    } else if (!isOutro) {
        // With nothing to wait for, the hide completes inside this call and the mask is never
        // raised.
        CompleteHide(false);
    } else {
        tween.Kill();
        if (m) m->OnHidePopup(*this);
        tween = Engine::Tween::Interval(outroDuration).SetUpdate(true).OnComplete([this] { CompleteHide(false); });
    }
}

void BasePopup::CompleteHide(bool deactivateFirst) {
    PopupManager* m = Manager();
    if (deactivateFirst) {
        // Here the flag and the node are settled before the manager's step, so a listener that
        // shows the popup again in that step leaves it active.
        hiding = false;
        node()->SetActive(false);
        if (m) m->HidePopupComplete(*this);
        return;
    }
    if (m) m->HidePopupComplete(*this);
    // A listener of the manager may have shown this popup again; then it stays.
    if (!hiding) return;
    hiding = false;
    node()->SetActive(false);
}

void BasePopup::FadeAlpha(float to, Engine::Ease ease) {
    fadeTween.Kill();
    fadeTween = Engine::Tween::To([this] { return alphaValue; }, [this](float a) { SetAlpha(a); }, to, animDuration)
                    .SetEase(ease)
                    .SetUpdate(true);
}

void BasePopup::CallWhenActivePopup() {
    if (PopupManager* m = Manager()) m->CallWhenActivePopup(this);
}

Engine::CoroutineHandle BasePopup::DelayCallback(float seconds, std::function<void()> callback) {
    return StartCoroutine(WaitThen(Engine::Seconds(seconds), std::move(callback)));
}

Engine::CoroutineHandle BasePopup::DelayCallbackRealTime(float seconds, std::function<void()> callback) {
    return StartCoroutine(WaitThen(Engine::RealSeconds(seconds), std::move(callback)));
}

Engine::CoroutineHandle BasePopup::DelayCallbackEndOfFrame(std::function<void()> callback) {
    return StartCoroutine(WaitThen(Engine::EndOfFrame(), std::move(callback)));
}

}  // namespace Corvan::Framework
