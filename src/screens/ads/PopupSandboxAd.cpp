/*
 * Shows the sandbox's current ad as a popup that keeps no clock of its own. Show stores the ad
 * kind, Init picks the title from it, and every Update reads the remaining time and the watched
 * state from the sandbox again. The close button goes to the sandbox first.
 */
#include "screens/ads/PopupSandboxAd.h"

#include <cmath>

#include "platform/core/World.h"
#include "platform/services/AdSandbox.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/popup/PopupBinder.h"

namespace {

Engine::AdSandbox* Sandbox() { return Engine::AdSandbox::Find(Engine::World::Current()); }

void CloseAd() {
    // The popup dismisses itself only when there is no sandbox or its Close returns false, so the
    // button still works without an ad to end.
    if (Engine::AdSandbox* sandbox = Sandbox(); !sandbox || !sandbox->Close()) PopupSandboxAd::Dismiss();
}

}  // namespace

void PopupSandboxAd::Show(Engine::AdKind kind) {
    Open([kind](PopupSandboxAd& popup) { popup.kind = kind; });
}

void PopupSandboxAd::Bind(Corvan::Framework::PopupBinder& binder) {
    binder.Bind("Card/txtKind", txtKind);
    binder.Bind("Card/txtCountdown", txtCountdown);
    binder.Bind("Card/txtMessage", txtMessage);
    binder.Bind("Card/Bar/Fill", barFill);
    binder.Bind("ButtonClose", ButtonClose);
    if (!binder.Ok()) return;
    ButtonClose->onClick.AddListener(&CloseAd);
}

void PopupSandboxAd::Init() {
    BasePopup::Init();
    // No countdown from 0 upwards equals -1, so the Refresh below writes the texts even if an
    // earlier ad left the same values.
    shownSeconds = -1;
    txtKind->SetText(Engine::Localize(kind == Engine::AdKind::Rewarded ? "Ads/txt_rewarded" : "Ads/txt_interstitial"));
    Refresh();
}

void PopupSandboxAd::Update() { Refresh(); }

void PopupSandboxAd::Refresh() {
    const Engine::AdSandbox* sandbox = Sandbox();
    if (!sandbox || !sandbox->Current()) return;
    const Engine::AdSandbox::Showing& ad = *sandbox->Current();
    const double left = sandbox->SecondsLeft();
    // Rounding up shows 4.2 seconds as 5, and 0 only when no time is left.
    const int whole = static_cast<int>(std::ceil(left));
    // With 4 of 10 seconds left the bar is 0.6 full. An ad of zero length gets a full bar instead
    // of a division by zero.
    barFill->anchorMax.x = ad.seconds > 0 ? static_cast<float>(1.0 - left / ad.seconds) : 1.0f;
    // The texts change once a second: they are written only then.
    if (whole == shownSeconds && ad.watched == shownWatched) return;
    shownSeconds = whole;
    shownWatched = ad.watched;
    txtCountdown->SetText(std::to_string(whole));
    const bool rewarded = kind == Engine::AdKind::Rewarded;
    if (ad.watched) txtMessage->SetText(Engine::Localize(rewarded ? "Ads/txt_reward_earned" : "Ads/txt_can_close"));
    else txtMessage->SetText(Engine::Localize(rewarded ? "Ads/txt_reward_in" : "Ads/txt_ends_in", whole));
}
