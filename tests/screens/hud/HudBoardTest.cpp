// The HUD over a live board: its hit test against the board's taps, its pack buttons and banner slot,
// its one package handler, its fades, the toasts of the bay row and the replay shield.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "app/GameScreens.h"
#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "framework/events/Server.h"
#include "headless/BoardTaps.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "playerdata/data/DataManager.h"
#include "playerdata/events/PlayerEvents.h"
#include "screens/hud/BannerSlot.h"
#include "screens/hud/HudHooks.h"
#include "screens/hud/PopupGamePlay.h"
#include "screens/hud/PopupGameplayToast.h"
#include "screens/hud/StageUI.h"
#include "screens/hud/ToastElement.h"
#include "screens/hud/UIReplay.h"
#include "support/BoardHarness.h"

namespace {

using Corvan::Framework::Server;

class HudBoard : public BoardHarness {
protected:
    void SetUp() override {
        WithHud();
    }
    void TearDown() override {
        BannerSlot::Current() = {};
    }
    // One bus at the centre of the lot, its four passengers waiting.
    void BootOneBus() {
        Boot(MakeLevel({BusEntry(0, 0, 0, 0)}, {0, 0, 0, 0}));
        Step();  // the HUD shows as the board starts
        ASSERT_NE(PopupGamePlay::Instance(), nullptr);
    }
    PopupGamePlay& Hud() const { return *PopupGamePlay::Instance(); }
    Engine::Node* HudNode(std::string_view path) const {
        Engine::Node* node = Hud().node();
        for (size_t from = 0; node && from <= path.size();) {
            const size_t slash = std::min(path.find('/', from), path.size());
            node = node->Find(path.substr(from, slash - from));
            from = slash + 1;
        }
        return node;
    }
    // Presses a HUD node as the script line tap-ui does.
    void TapUi(const std::string& path) {
        const auto point = screens.TapPoint("PopupGamePlay/" + path);
        ASSERT_TRUE(point) << point.error;
        TapScreen(*point);
    }
    int PackageHandlers() const {
        const auto& handlers = Server::Get<OnPackageChanged>()._callback;
        return static_cast<int>(std::count(handlers.begin(), handlers.end(),
                                           OnPackageChanged::Handler{&Hud(), &PopupGamePlay::PackageReaction}));
    }
    void ShowAgain() { HudHooks::ShowFor(Board()); }
    void StepSeconds(float seconds) { Step(static_cast<int>(std::ceil(seconds / kDelta)) + 1); }

    GameScreens screens{world};
};

// The root of the HUD spans the screen but draws nothing there: a tap on the lot reaches the bus. Put a
// HUD button over the bus and the same tap only presses the button.
TEST_F(HudBoard, ATapOnAHudButtonNeverReachesTheBoardAndOneOnItsEmptyPartDoes) {
    BootOneBus();
    const glm::vec2 bus = *BoardTaps::ScreenPointOf(Bus(0));
    ASSERT_FALSE(world.input.pointerOverUI(bus)) << "the HUD covers the lot";

    Engine::Node* sort = HudNode("Safe/BtnGroup/ButtonSort");
    sort->SetParent(Hud().node(), false);
    auto* rect = sort->GetComponent<Engine::RectTransform>();
    rect->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    rect->anchoredPosition = bus / Hud().node()->GetComponentInParent<Engine::Canvas>()->ScaleFactor();
    const Engine::Log::Capture log;
    TapBus(0);
    EXPECT_TRUE(log.Contains("Sort pressed"));
    Step(10);
    EXPECT_EQ(Bus(0).State(), CarState::Idle) << "the tap on the button reached the bus under it";

    sort->SetActive(false);
    TapBus(0);
    Step(10);
    EXPECT_NE(Bus(0).State(), CarState::Idle) << "the tap on the HUD's empty part did not reach the bus";
}

// Shown again and again, the HUD keeps one package handler; after a scene change the old HUD's is gone,
// so a package bought then reaches only the new HUD.
TEST_F(HudBoard, ShowingTheHudAgainKeepsOnePackageHandler) {
    BootOneBus();
    ShowAgain();
    ShowAgain();
    EXPECT_EQ(PackageHandlers(), 1) << "after three shows";
    PopupGamePlay::Dismiss();
    StepSeconds(1.0f);
    const auto& handlers = Server::Get<OnPackageChanged>()._callback;
    EXPECT_EQ(std::count_if(handlers.begin(), handlers.end(),
                            [](const OnPackageChanged::Handler& h) {
                                return h == OnPackageChanged::Handler{PopupGamePlay::Instance(), &PopupGamePlay::PackageReaction};
                            }),
              0);
    ShowAgain();
    EXPECT_EQ(PackageHandlers(), 1) << "shown again after a dismiss";

    const size_t before = handlers.size();
    Board().ReplayTransition();
    Step(3);
    ASSERT_NE(PopupGamePlay::Instance(), nullptr);
    EXPECT_EQ(handlers.size(), before) << "the old HUD left a handler behind";
    DataManager::Instance()->GamePackagePrefs().Unlock_NoAdsPack();
    EXPECT_FALSE(Hud().objButtonNoAdsPack->ActiveSelf());
}

TEST_F(HudBoard, ThePackButtonsFollowThePacksOwned) {
    BootOneBus();
    GamePackagePrefs& packs = DataManager::Instance()->GamePackagePrefs();
    EXPECT_TRUE(Hud().objButtonStarterEnjoyPack->ActiveSelf());
    EXPECT_TRUE(Hud().objButtonVIPSlotPack->ActiveSelf());
    packs.Unlock_StarterPack();
    EXPECT_TRUE(Hud().objButtonStarterEnjoyPack->ActiveSelf()) << "the Enjoy pack is still to buy";
    packs.Unlock_EnjoyPack();
    EXPECT_FALSE(Hud().objButtonStarterEnjoyPack->ActiveSelf());
    packs.Unlock_VIPSlotPack();
    packs.Unlock_NoAdsPack();
    EXPECT_FALSE(Hud().objButtonVIPSlotPack->ActiveSelf());
    EXPECT_FALSE(Hud().objButtonNoAdsPack->ActiveSelf());
    ShowAgain();
    EXPECT_FALSE(Hud().objButtonStarterEnjoyPack->ActiveSelf()) << "both packs owned: hidden after any change";
}

// With a banner service, remote banners on and banners accepted, the bottom group stands above the
// banner; buying No-Ads moves it down and hides the banner.
TEST_F(HudBoard, BuyingNoAdsMovesTheButtonsToTheNoBannerPlaceAndHidesTheBanner) {
    std::vector<bool> banner;
    BannerSlot::Current() = {[] { return true; }, [&](bool shown) { banner.push_back(shown); }};
    BootOneBus();
    DataManager* data = DataManager::Instance();
    data->RemotePrefs().enable_banner = true;
    data->GameInfoPrefs().SetAcceptShowBanner();
    Server::Get<OnAcceptShowBannerChanged>().Dispatch();
    EXPECT_EQ(Hud().rectBtnGroup->anchoredPosition, Hud().rectBottons_UseBanner->anchoredPosition);
    ASSERT_FALSE(banner.empty());
    EXPECT_TRUE(banner.back());
    data->GamePackagePrefs().Unlock_NoAdsPack();
    EXPECT_EQ(Hud().rectBtnGroup->anchoredPosition, Hud().rectBottons_NotUseBanner->anchoredPosition);
    EXPECT_FALSE(banner.back());
}

// The HUD's banner reaches the camera fit in the next frame, though the board's camera was fitted first.
TEST_F(HudBoard, TheBannerTheHudShowsWidensThe3By4BoardViewAndNoAdsNarrowsItAgain) {
    BannerSlot::Current() = {[] { return true; }, [](bool) {}};
    world.screen = {1200, 1600};
    BootOneBus();
    const float plain = Engine::Camera::main()->fieldOfView;
    DataManager* data = DataManager::Instance();
    data->RemotePrefs().enable_banner = true;
    data->GameInfoPrefs().SetAcceptShowBanner();
    Server::Get<OnAcceptShowBannerChanged>().Dispatch();
    Step();
    EXPECT_FLOAT_EQ(Engine::Camera::main()->fieldOfView, plain + 2.5f);
    data->GamePackagePrefs().Unlock_NoAdsPack();
    Step();
    EXPECT_FLOAT_EQ(Engine::Camera::main()->fieldOfView, plain);
}

TEST_F(HudBoard, WithoutABannerServiceTheButtonsStandAtTheBottom) {
    BootOneBus();
    DataManager::Instance()->RemotePrefs().enable_banner = true;
    DataManager::Instance()->GameInfoPrefs().SetAcceptShowBanner();
    ShowAgain();
    EXPECT_EQ(Hud().rectBtnGroup->anchoredPosition, Hud().rectBottons_NotUseBanner->anchoredPosition);
}

TEST_F(HudBoard, LevelStageAndStocksShow) {
    PopupGamePlay::SetLevel(3);  // no HUD yet: nothing happens
    PopupGamePlay::SetStage(1);
    PopupGamePlay::AlphaFadeOut();
    DataManager::Instance()->GameCurrencyPrefs().coin = 250;
    DataManager::Instance()->GameCurrencyPrefs().sort = 2;
    BootOneBus();
    EXPECT_EQ(Hud().levelText->text, "Level 1");
    EXPECT_EQ(Hud().coinText->text, "250");
    EXPECT_EQ(Hud().boosterCounts[0]->text, "2");
    EXPECT_EQ(Hud().boosterCounts[1]->text, "+") << "none in stock";
    PopupGamePlay::SetLevel(12);
    EXPECT_EQ(Hud().levelText->text, "Level 12");
    EXPECT_FALSE(Hud().stageUI->hardOn->ActiveSelf());
    PopupGamePlay::SetStage(1);
    EXPECT_TRUE(Hud().stageUI->easyOn->ActiveSelf());
    EXPECT_TRUE(Hud().stageUI->hardOn->ActiveSelf());
    PopupGamePlay::SetStage(0);
    EXPECT_FALSE(Hud().stageUI->hardOn->ActiveSelf());
}

// The fades run on real time: with the game clock stopped the controls still fade, and faded out they
// take no tap.
TEST_F(HudBoard, FadingOutTakesTheControlsAwayAndFadingInGivesThemBack) {
    BootOneBus();
    Engine::Time::SetTimeScale(0);
    PopupGamePlay::AlphaFadeOut();
    StepSeconds(PopupGamePlay::FadeSeconds);
    EXPECT_EQ(Hud().fadeCanvas->alpha, 0.0f);
    const auto refused = screens.TapPoint("PopupGamePlay/Safe/BtnGroup/ButtonSort");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error, "the node is hidden (faded out)");
    PopupGamePlay::AlphaFadeIn();
    StepSeconds(PopupGamePlay::FadeSeconds);
    EXPECT_EQ(Hud().fadeCanvas->alpha, 1.0f);
    EXPECT_TRUE(screens.TapPoint("PopupGamePlay/Safe/BtnGroup/ButtonSort"));

    PopupGamePlay::HideForTutorial();
    EXPECT_EQ(Hud().fadeCanvas->alpha, 0.0f);
    EXPECT_FALSE(Hud().fadeCanvas->blocksRaycasts);
    PopupGamePlay::ActiveForNoTutorial();
    EXPECT_EQ(Hud().fadeCanvas->alpha, 1.0f);
    EXPECT_TRUE(Hud().fadeCanvas->interactable);
    Engine::Time::SetTimeScale(1);
}

TEST_F(HudBoard, TheHardBadgeScalesAndFadesIn) {
    BootOneBus();
    EXPECT_FALSE(Hud().hardIcon->ActiveSelf());
    PopupGamePlay::ShowHardIcon();
    EXPECT_TRUE(Hud().hardIcon->ActiveSelf());
    EXPECT_EQ(Hud().hardIcon->localScale.x, 0.0f);
    StepSeconds(PopupGamePlay::HardIconSeconds);
    EXPECT_EQ(Hud().hardIcon->localScale, glm::vec3(1.0f));
    EXPECT_EQ(Hud().hardIcon->GetComponent<Engine::CanvasGroup>()->alpha, 1.0f);
}

// The confirmed replay waits for the shield to be opaque (half a second of real time), then loads the
// board again.
TEST_F(HudBoard, TheReplayFadesTheShieldInThenReloadsTheBoard) {
    BootOneBus();
    const Engine::Log::Capture log;
    TapUi("Safe/Top/ButtonReplay");
    Step(30);  // the confirmation's show
    const auto yes = screens.TapPoint("PopupReplay/Panel/ButtonYes");
    ASSERT_TRUE(yes) << yes.error;
    TapScreen(*yes);
    Engine::CanvasGroup* shield = UIReplay::Instance()->shieldCanvas;
    EXPECT_TRUE(shield->node()->ActiveInHierarchy());
    StepSeconds(UIReplay::FadeSeconds * 0.5f);
    EXPECT_GT(shield->alpha, 0.0f);
    EXPECT_LT(shield->alpha, 1.0f);
    EXPECT_FALSE(log.Contains("Load scene GamePlay")) << "the board went before the shield was opaque";
    EXPECT_TRUE(world.input.pointerOverUI(*BoardTaps::ScreenPointOf(Bus(0)))) << "the shield leaves the board open to taps";
    StepSeconds(UIReplay::FadeSeconds);
    EXPECT_TRUE(log.Contains("Load scene GamePlay"));
    EXPECT_NE(PopupGamePlay::Instance(), nullptr) << "the new board has its HUD";
}

// Five buses, four open bays and a line that none of them takes: the third to set off leaves one space,
// the fifth finds none. Each toast goes two seconds after its own message.
TEST_F(HudBoard, TheBayRowsToastsShowAndEachGoesTwoSecondsAfterItsOwn) {
    Boot(MakeLevel({BusEntry(0, 1, -4, 0), BusEntry(0, 2, -2, 0), BusEntry(0, 3, 0, 0), BusEntry(0, 4, 2, 0), BusEntry(0, 5, 4, 0)},
                   {0, 0, 0, 0}));
    Step();
    TapBus(0);
    TapBus(1);
    EXPECT_TRUE(PopupGameplayToast::ShownTexts().empty());
    TapBus(2);
    const double oneLeftAt = world.time.time;
    EXPECT_EQ(PopupGameplayToast::ShownTexts(), std::vector<std::string>{"Only one space left!"});
    TapBus(3);
    Step(30);
    TapBus(4);
    const double fullAt = world.time.time;
    EXPECT_EQ(screens.Toasts(), (std::vector<std::string>{"Parking space is full!", "Only one space left!"}));
    ASSERT_TRUE(StepUntil([&] { return PopupGameplayToast::ShownTexts().size() == 1; }));
    EXPECT_NEAR(world.time.time - oneLeftAt, ToastElement::DisableSeconds, 2 * kDelta);
    EXPECT_EQ(PopupGameplayToast::ShownTexts(), std::vector<std::string>{"Parking space is full!"});
    ASSERT_TRUE(StepUntil([&] { return PopupGameplayToast::ShownTexts().empty(); }));
    EXPECT_NEAR(world.time.time - fullAt, ToastElement::DisableSeconds, 2 * kDelta);
}

}  // namespace
