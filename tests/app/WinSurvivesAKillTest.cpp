// A win is worth the same whenever the game dies after it: killed with SIGKILL while the win dialog
// counts, while its coins fly, or under the stage curtain, the next start shows the next level and the
// balance the win earned, exactly once.
#include <unistd.h>

#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "app/GameScreens.h"
#include "app/GameStartup.h"
#include "app/ScratchDataDir.h"
#include "headless/ScriptReader.h"
#include "headless/ScriptRun.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/KillLoop.h"
#include "playerdata/data/DataManager.h"
#include "screens/flight/PopupCollectCoin.h"
#include "screens/win/PopupNextStage.h"
#include "screens/win/PopupWin.h"
#include "support/BoardHarness.h"
#include "tables/DataConnector.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;
constexpr int FrameCap = 3000;

// One point in the win at which the game is killed; reached is polled before each frame in the
// child.
struct KillMoment {
    const char* name;
    std::function<bool()> reached;
};

bool Counting() {
    const PopupWin* win = PopupWin::Instance();
    // The stage alone is not enough: at least one coin must show, so the kill lands inside the
    // count and not at its start.
    return win && win->stage == PopupWin::Stage::Counting && win->shownCoins > 0;
}

bool CoinsFlying() {
    const PopupCollectCoin* flight = PopupCollectCoin::Instance();
    return flight && flight->Flying() > 0;
}

bool UnderTheCurtain() { return PopupNextStage::Instance() != nullptr; }

class WinSurvivesAKill : public ::testing::TestWithParam<KillMoment> {
protected:
    // The child and the later start share this data folder, which is how the second game sees what
    // the killed one stored. The child alone sets a level; the restart goes by the stored one.
    GameStartOptions Options() const { return OneBusGame(data.Path()); }
    ScratchDataDir data;
};

TEST_P(WinSurvivesAKill, TheNextStartShowsTheLevelAndTheBalanceOnce) {
    const auto killedAt = KillLoop::KillOnReport([&](int report) {
        Engine::Log::SetConsoleEnabled(false);
        Engine::World world;
        GameStartOptions options = Options();
        options.level = 1;
        std::string error;
        // _exit ends the child without running destructors, so the fixture's copy in the child
        // cleans nothing up.
        if (!StartGame(world, options, error)) ::_exit(1);
        // Next is pressed 220 frames after the dialog opens, about 3.67 s, when its buttons show.
        // The count is reached before that; the later moments need the press.
        std::istringstream text("5 tap-bus 0\n6 wait-popup PopupWin\n220 tap-ui PopupWin/Panel/Buttons/ButtonNext\n");
        const auto script = ReadScript(text, "win.txt");
        if (!script) ::_exit(1);
        const GameScreens screens(world);
        ScriptRun run(*script, "win.txt", &screens);
        for (int frame = 0; frame < FrameCap && !GetParam().reached(); ++frame) {
            run.BeforeFrame(world, frame);
            world.Step(Frame);
        }
        // The loop also ends at the frame cap, so the moment is tested again before anything is
        // reported.
        if (!GetParam().reached()) ::_exit(2);
        // The stored level counts from zero: the game starts on level 1, stored as 0, and the win
        // makes it 1, which LevelReal gives as 2 after the restart.
        KillLoop::Report(report, DataManager::Instance()->GameInfoPrefs().level);
        // Holds the game at this moment until the kill. Returning would destroy the world in an
        // orderly way, and pause comes back after a handled signal, hence the loop.
        for (;;) ::pause();
    }, std::chrono::minutes(1));
    ASSERT_EQ(killedAt, 1) << "the child reached the moment with the advance stored";

    Engine::World world;
    std::string error;
    ASSERT_TRUE(StartGame(world, Options(), error)) << error;
    // Ten seconds of game time, with no script and no taps, so the balance below comes from the
    // restart alone.
    for (int frame = 0; frame < 600; ++frame) world.Step(Frame);  // the boot, the first bar, the board
    const int winCoins = DataConnector::Instance()->GetDB_PopupConfig_Model(PopupConfigType::Win)->coin;
    EXPECT_EQ(DataManager::Instance()->GameInfoPrefs().LevelReal(), 2);
    // The player began with no coins, so a lost reward would show as 0 and one paid twice as
    // double the row's coins.
    EXPECT_EQ(DataManager::Instance()->GameCurrencyPrefs().coin, winCoins);
    // An entry left here could be paid again later, even with the balance right now.
    EXPECT_TRUE(DataManager::Instance()->GameInfoPrefs().lstWinReward.empty());
    QuitGame();
}

// Each moment is a test of its own with a fresh fixture, so no run starts from another's saved
// data.
INSTANTIATE_TEST_SUITE_P(Moments, WinSurvivesAKill,
                         ::testing::Values(KillMoment{"DuringTheCount", &Counting},
                                           KillMoment{"DuringTheCoinFlight", &CoinsFlying},
                                           KillMoment{"UnderTheCurtain", &UnderTheCurtain}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
