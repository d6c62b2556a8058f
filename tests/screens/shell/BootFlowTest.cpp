// The start of the game as a player sees it: boot, the first loading bar and the scene it opens on, the
// wait for the ad service, a second scene load while one is held, and the win's return to the menu.
#include <gtest/gtest.h>

#include "app/GameScreens.h"
#include "ShellFixture.h"
#include "board/gameplay/Gameplay.h"
#include "headless/AutoPlayer.h"
#include "platform/core/Log.h"
#include "platform/services/AdServiceReadiness.h"
#include "platform/ui/Text.h"
#include "screens/shell/Manager.h"
#include "screens/shell/PopupFirstLoading.h"

namespace {

constexpr int BarFrames = 240;  // 4 s at the fixed step

class BootFlow : public ShellFixture {};

struct BootCase {
    int storedLevel;
    const char* opens;
};

class BootOpens : public BootFlow, public ::testing::WithParamInterface<BootCase> {};

TEST_P(BootOpens, TheFirstBarTakesFourSecondsThenOpensTheScene) {
    Start(GetParam().storedLevel);
    ExpectSceneCanvas();
    ASSERT_LE(FramesUntilScene("FirstScene"), 3) << "the ad service stand-in is ready at once";
    ExpectSceneCanvas();
    Step(2);
    ASSERT_NE(PopupFirstLoading::Instance(), nullptr);
    // The scene is loaded and only held: the bar goes on all the same.
    EXPECT_TRUE(world.scenes.IsLoading());
    EXPECT_LT(PopupFirstLoading::Instance()->Percent(), 5);
    const int frames = FramesUntilScene(GetParam().opens) + 2;
    EXPECT_GE(frames, BarFrames);
    EXPECT_LE(frames, BarFrames + 2);
    ExpectSceneCanvas();
    EXPECT_EQ(Manager::Instance()->fromScene, SceneType::FirstScene);
}

INSTANTIATE_TEST_SUITE_P(StoredLevels, BootOpens,
                         ::testing::Values(BootCase{1, "GamePlay"}, BootCase{5, "GamePlay"}, BootCase{6, "MainMenu"}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.storedLevel); });

TEST_F(BootFlow, TheBarCountsUpToOneHundredPercent) {
    Start(1);
    FramesUntilScene("FirstScene");
    Step(BarFrames / 2 + 1);
    ASSERT_NE(PopupFirstLoading::Instance(), nullptr);
    const int half = PopupFirstLoading::Instance()->Percent();
    EXPECT_GT(half, 0);
    EXPECT_LT(half, 100);
    std::vector<int> seen;
    std::string shown;
    while (SceneName() == "FirstScene" && seen.size() < 400) {
        seen.push_back(PopupFirstLoading::Instance()->Percent());
        shown = PopupFirstLoading::Instance()->txtPercent->text;
        Step();
    }
    EXPECT_EQ(seen.back(), 100);
    EXPECT_EQ(shown, "100%");
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

// An ad service that reports initialised after `frames` frames of being asked, or never (-1).
class SlowAdService final : public Engine::AdServiceReadiness {
public:
    explicit SlowAdService(int frames) : frames(frames) {}
    void Initialise(const std::string& sdkKey) override { key = sdkKey; }
    bool IsInitialised() const override { return frames >= 0 && ++polls > frames; }
    std::string key;

private:
    int frames;
    mutable int polls = 0;
};

TEST_F(BootFlow, AnAdServiceThatNeverAnswersHoldsTheBootForFiveSecondsOnly) {
    auto service = std::make_unique<SlowAdService>(-1);
    SlowAdService& ads = *service;
    Engine::AdServiceReadiness::Install(world, std::move(service));
    Engine::Log::Capture log;
    Start(1);
    const int frames = FramesUntilScene("FirstScene", 1000);
    EXPECT_GE(frames, 300);
    EXPECT_LE(frames, 302);
    EXPECT_EQ(ads.key.size(), 86u) << "the account key of the settings is handed over";
    EXPECT_TRUE(log.Contains("did not report initialised within 5 s: going on without ads"));
}

TEST_F(BootFlow, AnAdServiceThatAnswersLetsTheBootOnAtOnce) {
    Engine::AdServiceReadiness::Install(world, std::make_unique<SlowAdService>(60));
    Engine::Log::Capture log;
    Start(1);
    const int frames = FramesUntilScene("FirstScene", 1000);
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 63);
    EXPECT_FALSE(log.Contains("going on without ads"));
}

TEST_F(BootFlow, ASceneLoadWhileTheBarHoldsOneIsIgnored) {
    Start(1);
    FramesUntilScene("FirstScene");
    Step(10);
    Engine::Log::Capture log;
    Manager::Instance()->LoadScene(SceneKeys::MainMenu, SceneType::GamePlay, true);
    EXPECT_TRUE(log.Contains("MainMenu is not loaded: another scene is still loading"));
    EXPECT_EQ(Manager::Instance()->fromScene, SceneType::FirstScene);
    EXPECT_EQ(Manager::Instance()->currentSceneName, "");
    EXPECT_GT(FramesUntilScene("GamePlay"), 0) << "the held scene still opens";
}

// The won board's next action: the next board in place below level 5, the main menu through the
// loading scene from level 5 on.
struct WinCase {
    int level;
    const char* next;
};

class WinHandOff : public BootFlow, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinHandOff, GoesOnToTheNextBoardOrTheMenu) {
    Start(1, GetParam().level);
    const GameScreens screens(world);
    AutoPlayer player(&screens);  // it presses the win dialog's Next or Continue as a player does
    ASSERT_GT(FramesUntilScene("GamePlay"), -1);
    const Engine::Handle<Gameplay> board(Gameplay::Instance());
    ASSERT_TRUE(StepUntil([&] {
        player.Frame(world);
        return board && board->result == BoardResult::Won;
    }));
    bool loadingSeen = false;
    ASSERT_TRUE(StepUntil([&] {
        player.Frame(world);
        loadingSeen = loadingSeen || SceneName() == SceneKeys::GameLoading;
        return !board && SceneName() == GetParam().next;
    }));
    const bool toMenu = std::string(GetParam().next) == SceneKeys::MainMenu;
    EXPECT_EQ(loadingSeen, toMenu);
    if (toMenu) EXPECT_EQ(Manager::Instance()->fromScene, SceneType::GamePlay);
}

INSTANTIATE_TEST_SUITE_P(Levels, WinHandOff,
                         ::testing::Values(WinCase{4, "GamePlay"}, WinCase{5, "MainMenu"}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
