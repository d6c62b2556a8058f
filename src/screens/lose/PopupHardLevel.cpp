/*
 * Plays the hard-level warning as one timed coroutine. Bind creates the clip player and leaves the
 * warning node inactive; Init starts Warn, which shows the backdrop, plays the clip and then
 * dismisses the popup. While the clip runs, its events come back through OnAnimationEvent and fade
 * the image in and out.
 */
#include "screens/lose/PopupHardLevel.h"

#include "framework/audio/AudioManager.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTween.h"
#include "screens/lose/NoticeClips.h"
#include "screens/popup/PopupBinder.h"

PopupHardLevel* PopupHardLevel::Show() {
    return Open([](PopupHardLevel&) {});
}

void PopupHardLevel::Bind(Corvan::Framework::PopupBinder& binder) {
    Engine::Node* warning = binder.Find("Warning");
    binder.Bind("Warning/imgHard", imgHard);
    binder.Bind("shieldBg", shieldBg);
    if (!binder.Ok()) return;
    skeletonGraphic = warning->AddComponent<Engine::ClipPlayer>();
    skeletonGraphic->AddClip(NoticeClips::HardLevel(animation, on, off));
    skeletonGraphic->onEvent = [this](std::string_view, std::string_view event) { OnAnimationEvent(event); };
    warning->SetActive(false);
}

void PopupHardLevel::Init() {
    BasePopup::Init();
    // Stops a Warn left from an earlier opening, which could otherwise dismiss the popup in the
    // middle of the new warning.
    StopAllCoroutines();
    StartCoroutine(Warn());
}

Engine::Task PopupHardLevel::Warn() {
    shieldBg->SetActive(true);
    co_await Engine::Seconds(BackdropSeconds);
    // The image starts transparent because the clip's on event, 0.3 s in, is what fades it up.
    imgHard->color = {1.0f, 1.0f, 1.0f, 0.0f};
    skeletonGraphic->node()->SetActive(true);
    skeletonGraphic->Play(animation);
    DelayCallbackRealTime(SoundDelaySeconds, [] { Corvan::Framework::AudioManager::Play("HardLevel"); });
    // Waits by the same constant that sets the clip's length, so changing HardLevelSeconds moves
    // both together.
    co_await Engine::Seconds(NoticeClips::HardLevelSeconds);
    shieldBg->SetActive(false);
    // Listeners hear of the end before the popup is dismissed.
    OnHardAnimationComplete.Dispatch();
    skeletonGraphic->node()->SetActive(false);
    Dismiss();
}

void PopupHardLevel::OnAnimationEvent(std::string_view event) {
    if (event == on)
        Engine::UiTween::Fade(imgHard, 1.0f, FadeSeconds);
    else if (event == off)
        Engine::UiTween::Fade(imgHard, 0.0f, FadeSeconds);
}
