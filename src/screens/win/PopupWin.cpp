/*
 * Runs the dialog that follows a won level, from its opening to the hand-back. Show stores the
 * level and the callback, Bind connects the template's nodes, and Init resets the view and starts
 * two coroutines side by side: DriveIn brings in the trumpets and the bus and may show an
 * interstitial, while Opening counts up the rewards, presents the season pass and then shows the
 * buttons. The button presses and the video's reward meet in Claim, which ends by calling
 * onNextLevel. The claimed flag, cleared by Init, lets one claim through per opening, and stage
 * records the current phase.
 */
#include "screens/win/PopupWin.h"

#include <string>

#include "monetisation/UserPackageManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Node.h"
#include "platform/text/Localization.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTween.h"
#include "playerdata/data/DataManager.h"
#include "screens/flight/FlightPath.h"
#include "screens/popup/PopupBinder.h"
#include "screens/popup/PopupBlockOperation.h"
#include "screens/popup/ScreenSound.h"
#include "screens/shell/Manager.h"
#include "screens/shell/SceneKeys.h"
#include "screens/win/WinRewards.h"

namespace {

using Engine::Ease;
namespace Tween = Engine::Tween;
using Corvan::Framework::PopupBlockOperation;

constexpr int UnlockLevel = LevelUnlockBusPassEvent;
constexpr float FeatureSeconds = 0.7f;
constexpr float FeatureBeat = 0.5f;
constexpr float TextSwapSeconds = 0.25f;
constexpr float DarkAlpha = 0.7f;
// One full turn of the rays takes 360 / 24 = 15 seconds.
constexpr float RaysDegreesPerSecond = 24.0f;
constexpr float ButtonsGap = 215.0f;  // each button's centre from the middle when both show

std::string Plus(int value) { return "+" + std::to_string(value); }

Engine::RectTransform* RectOf(Engine::Node* node) { return node->GetComponent<Engine::RectTransform>(); }

// The Feature nodes serve as position markers. Anchored positions are relative to parent and
// anchors, so a marker has to share both with the node that is moved to it.
glm::vec2 PlaceOf(Engine::Node* point) { return RectOf(point)->anchoredPosition; }

// Awaits the tween, or nothing once its node is gone.
Engine::TweenHandle MoveTo(Engine::Node* node, Engine::Node* point, float seconds) {
    // The handle is returned so that a caller can add a delay or await the move. NewFeature lets
    // the move to the middle run unawaited and awaits the one to the end.
    return Engine::UiTween::AnchorMove(RectOf(node), PlaceOf(point), seconds).SetUpdate(false);
}

}  // namespace

void PopupWin::Show(int level, NextLevel onNextLevel) {
    // The lambda captures the parameters by reference, so it is valid only while Show is running.
    // The level has to be in place before Init, which chooses the texts and buttons from it.
    Open([&](PopupWin& popup) {
        popup.level = level;
        popup.onNextLevel = std::move(onNextLevel);
    });
}

void PopupWin::Bind(Corvan::Framework::PopupBinder& binder) {
    binder.Bind("Panel/Ribbon/txtTitle", txtTitle);
    binder.Bind("Panel/Ribbon/TrumpetLeft", trumpetLeft);
    binder.Bind("Panel/Ribbon/TrumpetRight", trumpetRight);
    binder.Bind("Panel/Car", car);
    binder.Bind("Panel/Rewards/Coin/Rays", rays);
    binder.Bind("Panel/Rewards/Coin/Icon", coinPoint);
    binder.Bind("Panel/Rewards/Coin/txtReward", txtReward);
    binder.Bind("Panel/Rewards/Pumpkin", objPumpkin);
    binder.Bind("Panel/Rewards/Pumpkin/txtPumpkinReward", txtPumpkinReward);
    binder.Bind("Panel/Buttons", objButtonGroup);
    binder.Bind("Panel/Buttons/ButtonVideo", objVideo);
    binder.Bind("Panel/Buttons/ButtonNext", objNext);
    binder.Bind("Panel/Buttons/ButtonContinue", objContinue);
    binder.Bind("BgDark", bgDark);
    binder.Bind("FeatureStart", objNewFeatureStart);
    binder.Bind("FeatureMiddle", objNewFeatureMiddle);
    binder.Bind("FeatureEnd", objNewFeatureEnd);
    binder.Bind("NewFeature", objNewFeature);
    binder.Bind("NewFeature/txtNewFeature", objNewFeatureText);
    // The same node is bound twice: as a Node to scale it away in the unveiling, and on the next
    // line as a Text to write the level into it.
    binder.Bind("NewFeature/txtUnlockAtLevel", objTxtUnlockAtLevel);
    binder.Bind("NewFeature/txtUnlockAtLevel", txtUnlockAtLevel);
    binder.Bind("NewFeature/txtBusPass", objBusPassText);
    binder.Bind("NewFeature/Lock", objLock);
    binder.Bind("NewFeature/LockBreak", animLockBreak);
    // With a binding missing, the pointers used below could be null, so neither the parked
    // position nor the listeners are set up.
    if (!binder.Ok()) return;
    // Read here, before DriveIn first moves the bus, so that each opening drives to the template's
    // position and not to wherever the last run left it.
    carParked = RectOf(car)->anchoredPosition;
    objNext->onClick.AddListener([this] { ButtonNextLevel(); });
    objContinue->onClick.AddListener([this] { ButtonNextLevel(); });
    objVideo->onClick.AddListener([this] { ButtonX2Reward(); });
}

bool PopupWin::IsBackToHome() const { return WinRewards::IsBackToHome(level); }

// Puts back everything an earlier opening may have changed, then starts the coroutines last,
// because they read what is set here: Opening uses coin and the pumpkin row's active flag, and
// ShowButtons uses the video button's.
void PopupWin::Init() {
    BasePopup::Init();
    stage = Stage::Counting;
    claimed = false;
    coin = WinRewards::WinCoins();
    shownCoins = shownPumpkins = 0;
    objPumpkin->SetActive(WinRewards::ShowsPumpkin(level));
    objNewFeatureText->localScale = glm::vec3(1.0f);
    objTxtUnlockAtLevel->localScale = glm::vec3(1.0f);
    // The pass text stays active but has no size until NewFeature swaps it with the two texts
    // above.
    objBusPassText->localScale = glm::vec3(0.0f);
    bgDark->color.a = 0.0f;
    bgDark->raycastTarget = false;
    animLockBreak->SetActive(false);
    objLock->SetActive(true);
    objButtonGroup->SetActive(false);
    objNewFeature->SetActive(false);
    txtTitle->SetText(Engine::Localize("Win/txt_title", level));
    txtUnlockAtLevel->SetText(Engine::Localize("BusPass/txt_unlock_at_level", UnlockLevel));
    txtReward->SetText(Plus(0));
    txtPumpkinReward->SetText(Plus(0));
    // Exactly one of Next and Continue is active, as the two conditions are opposites. With an
    // unlock level of 6, levels up to 4 show Next and level 5 onwards shows Continue.
    objNext->node()->SetActive(level < UnlockLevel - 1);
    objContinue->node()->SetActive(level >= UnlockLevel - 1);
    objVideo->node()->SetActive(WinRewards::OffersDouble(level));
    StartCoroutine(Opening());
    StartCoroutine(DriveIn());
}

void PopupWin::Update() {
    // The angle comes from the unscaled clock and not from a running sum, so the speed does not
    // depend on the frame rate and the rays keep turning when game time is slowed or stopped.
    if (rays) rays->SetLocalEulerAngles({0.0f, 0.0f, Engine::Time::unscaledTime() * RaysDegreesPerSecond});
}

Engine::Task PopupWin::DriveIn() {
    for (Engine::Node* trumpet : {trumpetLeft, trumpetRight}) {
        trumpet->localScale = glm::vec3(0.0f);
        Tween::Sequence()
            .Append(Tween::Scale(trumpet, 1.0f, 0.4f).SetEase(Ease::OutBack))
            .Append(Tween::Scale(trumpet, 1.12f, 0.15f).SetLoops(4, Engine::LoopType::Yoyo));
        Corvan::Framework::PlayScreenSound("Trumpets");
    }
    Engine::RectTransform* carRect = RectOf(car);
    // The bob started below loops without end, so one left from an earlier opening has to stop
    // before the scale is reset, or it would go on writing over it.
    Tween::Kill(car);
    car->localScale = glm::vec3(1.0f);
    carRect->anchoredPosition = carParked - glm::vec2(1100.0f, 0.0f);
    co_await Engine::UiTween::AnchorMove(carRect, carParked, CarShowSeconds).SetEase(Ease::OutCubic).SetUpdate(false)
        .WaitForCompletion();
    // The car's loop: a gentle bob while the dialog stays.
    Tween::Scale(car, glm::vec3(1.03f, 0.97f, 1.0f), 0.35f).SetEase(Ease::InOutSine).SetLoops(-1, Engine::LoopType::Yoyo);
    Corvan::Framework::PlayScreenSound("WinReward");
    // The rule reads the level won; the stored level already counts the advance.
    GameData asWon = DataManager::Instance()->GameData();
    asWon.GameInfoPrefs.level = level - 1;
    if (asWon.UserInfoPrefs.IsShowInterstitial_Position(asWon, IntersititialPos::Win, true))
        Manager::Instance()->ShowInterstitialAd(InterPoint::win, "", {});
}

// Tweens the number and writes each step to both the label and shown. The tween keeps a pointer to
// shown, which must therefore outlive the CountSeconds it runs; the calls here pass members of the
// popup.
void PopupWin::CountUp(int& shown, Engine::Text* text, int from, int to) {
    Tween::Value<int>(from, to, CountSeconds, [shownAt = &shown, text](int value) {
        *shownAt = value;
        text->SetText(Plus(value));
    });
}

void PopupWin::Pulse(Engine::Node* node) {
    Tween::Sequence()
        .Append(Tween::Scale(node, PulseScale, PulseUpSeconds))
        .Append(Tween::Scale(node, 1.0f, PulseDownSeconds));
}

// The timeline in game time: figures start at 2.0 seconds and the feature stage at 2.0 + 0.45 +
// 0.1 = 2.55. Without a presentation, as on level 1, the buttons follow ButtonsDelay later, at
// about 3.55.
Engine::Task PopupWin::Opening() {
    co_await Engine::Seconds(CountDelay);
    CountUp(shownCoins, txtReward, 0, coin);
    Pulse(txtReward->node());
    if (objPumpkin->ActiveSelf()) {
        CountUp(shownPumpkins, txtPumpkinReward, 0, pumkinReward);
        Pulse(txtPumpkinReward->node());
    }
    // The pulse's 0.55 seconds also cover the count's 0.5, so the figures have reached their
    // totals before the stage changes.
    co_await Engine::Seconds(PulseUpSeconds + PulseDownSeconds);
    stage = Stage::Feature;
    co_await NewFeature();
    co_await Engine::Seconds(ButtonsDelay);
    // Showing the buttons after a claim would turn stage from Claiming back to Buttons.
    if (!claimed) ShowButtons();
}

void PopupWin::ShowButtons() {
    stage = Stage::Buttons;
    objButtonGroup->SetActive(true);
    // Init decided whether the video is offered. With it, the pair sits at -215 and 215; without
    // it, the remaining button is centred at 0.
    const bool both = objVideo->node()->ActiveSelf();
    RectOf(objVideo->node())->anchoredPosition.x = -ButtonsGap;
    // Both are placed without asking which is active, since only one of them shows.
    for (Engine::Button* next : {objNext, objContinue}) RectOf(next->node())->anchoredPosition.x = both ? ButtonsGap : 0.0f;
    objButtonGroup->localScale = glm::vec3(0.6f);
    Tween::Scale(objButtonGroup, 1.0f, 0.35f).SetEase(Ease::OutBack);
}

// Presents the pass in one of two ways, or returns at once. With an unlock level of 6, level 5
// unveils it, levels 2 to 4 tease it, and level 1 and levels from 6 on show nothing.
Engine::Task PopupWin::NewFeature() {
    const bool unveil = level == UnlockLevel - 1;
    const bool tease = level >= 2 && level < UnlockLevel - 1;
    if (!unveil && !tease) co_return;
    objNewFeature->SetActive(true);
    RectOf(objNewFeature)->anchoredPosition = PlaceOf(objNewFeatureStart);
    objNewFeature->localScale = glm::vec3(0.0f);
    if (unveil) {
        Engine::UiTween::Fade(bgDark, DarkAlpha, FeatureSeconds).SetUpdate(false);
        // The move and the fade run alongside the scaling. All three last FeatureSeconds, so
        // awaiting the scaling covers them.
        MoveTo(objNewFeature, objNewFeatureMiddle, FeatureSeconds);
        co_await Tween::Scale(objNewFeature, 1.5f, FeatureSeconds).SetEase(Ease::OutBack).WaitForCompletion();
        co_await Engine::Seconds(FeatureBeat);
        // The closed lock gives way to the breaking one, which grows as it fades out.
        objLock->SetActive(false);
        animLockBreak->SetActive(true);
        animLockBreak->localScale = glm::vec3(1.0f);
        Tween::Scale(animLockBreak, 1.8f, 0.5f).SetEase(Ease::OutQuad);
        Engine::UiTween::Fade(animLockBreak->GetComponent<Engine::Image>(), 0.0f, 0.5f).SetUpdate(false);
        co_await Engine::Seconds(FeatureBeat);
        Tween::Scale(objTxtUnlockAtLevel, 0.0f, TextSwapSeconds).SetEase(Ease::InBack);
        Tween::Scale(objNewFeatureText, 0.0f, TextSwapSeconds).SetEase(Ease::InBack);
        Tween::Scale(objBusPassText, 1.0f, TextSwapSeconds).SetEase(Ease::OutBack);
        // Not awaited: the fade takes 0.7 seconds and the closing move below 0.5 + 0.7 = 1.2, so
        // the screen is bright again before the presentation ends.
        Engine::UiTween::Fade(bgDark, 0.0f, FeatureSeconds).SetUpdate(false);
    } else {
        // The teaser grows at its start point, without darkening the screen or breaking the lock.
        co_await Tween::Scale(objNewFeature, 1.5f, FeatureSeconds).SetEase(Ease::OutBack).WaitForCompletion();
    }
    Tween::Scale(objNewFeature, 1.0f, FeatureSeconds).SetDelay(FeatureBeat);
    co_await MoveTo(objNewFeature, objNewFeatureEnd, FeatureSeconds).SetDelay(FeatureBeat).WaitForCompletion();
}

void PopupWin::PayCoins() { Manager::Instance()->ClaimWinRewards(CurrencyType::Coin, FlightPath::ScreenCentre(*coinPoint)); }

void PopupWin::ButtonNextLevel() {
    if (claimed) return;
    // Set before anything is paid, so a second press, or a video reward that arrives later,
    // returns early and cannot pay again.
    claimed = true;
    // From the level before the unlock on, the coins stay in the queue for the main menu to pay.
    if (!IsBackToHome()) PayCoins();
    StartCoroutine(Claim(1));
}

void PopupWin::ButtonX2Reward() {
    if (claimed) return;
    // The ad can outlast the dialog, so the callback holds a handle and asks it for the popup
    // instead of keeping a raw pointer. The claim is not marked here: a video that ends without a
    // reward leaves Next and Continue usable.
    Engine::Handle<PopupWin> self = this;
    Manager::Instance()->ShowRewardedAd(RewardPoint::win_reward, Manager::GetRoadPercent(), "", [self] {
        if (PopupWin* popup = self.Get()) popup->OnDoubleRewardEarned();
    });
}

void PopupWin::OnDoubleRewardEarned() {
    if (claimed || !node()->ActiveInHierarchy()) {
        Engine::Log::Info("Win dialog: a video reward came after the claim; nothing more is paid");
        return;
    }
    claimed = true;
    // The doubling is the earnings once more, queued (and so stored) before it is paid.
    WinRewards::QueueEarned(level);
    StartCoroutine(Claim(2));
}

// Plays out the claim and hands back. A multiplier of 1 means the caller has already paid whatever
// is due here; with 2, the coins are paid inside, once the figures have doubled.
Engine::Task PopupWin::Claim(int multiplier) {
    stage = Stage::Claiming;
    objVideo->node()->SetActive(false);
    objNext->node()->SetActive(false);
    objContinue->node()->SetActive(false);
    // Nothing is animated or paid here in this case, so the hand-back comes without the wait or
    // the input block.
    if (multiplier == 1 && IsBackToHome()) {
        if (onNextLevel) onNextLevel(true);
        co_return;
    }
    PopupBlockOperation::Show(0);
    if (multiplier > 1) {
        // With 20 coins the label runs on from 20 to 40.
        CountUp(shownCoins, txtReward, coin, coin * multiplier);
        Pulse(txtReward->node());
        if (objPumpkin->ActiveSelf()) {
            CountUp(shownPumpkins, txtPumpkinReward, pumkinReward, pumkinReward * multiplier);
            Pulse(txtPumpkinReward->node());
        }
        // ExtraWorkSeconds equals CountSeconds, so the coins leave as the figure reaches its
        // doubled value. The second wait takes the remaining 2.0 seconds, which keeps the total at
        // ClaimSeconds on both paths.
        co_await Engine::RealSeconds(ExtraWorkSeconds);
        if (!IsBackToHome()) PayCoins();
        co_await Engine::RealSeconds(ClaimSeconds - ExtraWorkSeconds);
    } else {
        co_await Engine::RealSeconds(ClaimSeconds);
    }
    // Every path that called Show on the block has to reach this line, and it comes before the
    // callback, which may change the scene.
    PopupBlockOperation::Dismiss();
    if (onNextLevel) onNextLevel(IsBackToHome());
}
