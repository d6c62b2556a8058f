/*
 * Plays a notice once and then continues the caller's sequence. Init starts the clip, and the
 * player's completion callback leads to OnAnimationComplete, which dismisses the popup and runs
 * the stored callback.
 */
#include "screens/lose/PopupOutOfSpace.h"

#include <utility>

#include "platform/animation/ClipPlayer.h"
#include "screens/lose/NoticeClips.h"
#include "screens/popup/PopupBinder.h"

PopupOutOfSpace* PopupOutOfSpace::Show(std::function<void()> onComplete) {
    // The callback is moved only when the setup step runs; if Open fails before that, it is still
    // here for the fallback below.
    PopupOutOfSpace* shown = Open([&](PopupOutOfSpace& popup) { popup.onComplete = std::move(onComplete); });
    // Without its template the notice cannot play: the sequence goes on.
    if (!shown && onComplete) onComplete();
    return shown;
}

void PopupOutOfSpace::Bind(Corvan::Framework::PopupBinder& binder) {
    Engine::Node* notice = binder.Find("Notice");
    if (!binder.Ok()) return;
    skeletonGraphic = notice->AddComponent<Engine::ClipPlayer>();
    skeletonGraphic->AddClip(NoticeClips::OutOfSpace(playAnimation));
    skeletonGraphic->onComplete = [this](std::string_view) { OnAnimationComplete(); };
}

void PopupOutOfSpace::Init() {
    BasePopup::Init();
    skeletonGraphic->Play(playAnimation);
}

void PopupOutOfSpace::OnAnimationComplete() {
    Dismiss();
    // Taken out before the call, so a second completion cannot continue the sequence twice.
    std::function<void()> done = std::move(onComplete);
    onComplete = nullptr;
    if (done) done();
}
