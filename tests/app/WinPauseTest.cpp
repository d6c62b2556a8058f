// A won level is kept from the moment the last passenger sits down: killed in the pause before the next
// board opens, the game starts again on the next level; and whatever ends the pause (the next action,
// pressed again, the win dialog's, a replay) lands on that level, never one further.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/GameStartup.h"
#include "app/ScratchDataDir.h"
#include "board/gameplay/Gameplay.h"
#include "headless/AutoPlayer.h"
#include "passengers/queue/NumberDisplayBoard.h"
#include "platform/core/World.h"
#include "playerdata/data/DataManager.h"
#include "screens/win/PopupWin.h"
#include "support/BoardHarness.h"

namespace {

constexpr float Delta = 1.0f / 60.0f;
constexpr int FrameCap = 3000;

// Notes the frame in which the last passenger sat down: the moment the win is decided.
struct WinMoment {
    const Engine::World& world;
    int frame = -1;
    void OnCleared() { frame = world.time.frameCount; }
};

class WinPause : public ::testing::Test {
protected:
    GameStartOptions Options() const {
        GameStartOptions options;
        options.dataDir = data.Path();
        options.levelList = list;
        return options;
    }
    // Opens the game on `world` and lets the built-in player play until the win is decided.
    static bool PlayToTheWin(Engine::World& world, const GameStartOptions& options) {
        std::string error;
        if (!StartGame(world, options, error)) return false;
        WinMoment win{world};
        NumberDisplayBoard::OnStickmanCleared.AddListener({&win, &WinMoment::OnCleared});
        AutoPlayer player;
        for (int frame = 0; frame < FrameCap && win.frame < 0; ++frame) {
            player.Frame(world);
            world.Step(Delta);
        }
        return win.frame >= 0;
    }
    static int StoredIndex() { return DataManager::Instance()->GameInfoPrefs().level; }

    ScratchDataDir data;
    std::filesystem::path list = WriteOneBusList(data.Path() / "list.json");
};

TEST_F(WinPause, KilledInThePauseTheNextStartIsOnTheNextLevelOnce) {
    GameStartOptions first = Options();
    first.level = 1;
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Engine::World world;
        if (!PlayToTheWin(world, first)) ::_exit(3);
        world.Step(Delta);  // the frame after the win, well inside the pause
        ::kill(::getpid(), SIGKILL);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game did not reach the win (status " << status << ")";

    Engine::World world;
    std::string error;
    ASSERT_TRUE(StartGame(world, Options(), error)) << error;
    // Through the boot scene and the first loading bar.
    for (int frame = 0; frame < FrameCap && !Gameplay::Instance(); ++frame) world.Step(Delta);
    world.Step(Delta);  // the board's first frame
    ASSERT_NE(Gameplay::Instance(), nullptr);
    EXPECT_EQ(Gameplay::Instance()->playingLevel, 2) << "the next start is on the level after the won one";
    EXPECT_EQ(StoredIndex(), 1) << "the win advanced the level exactly once";
}

struct PauseEnding {
    const char* name;
    std::function<void(Gameplay&)> act;  // what ends the pause before the win dialog's Next does
};

class WinPauseEndings : public WinPause, public ::testing::WithParamInterface<PauseEnding> {};

TEST_P(WinPauseEndings, LandOnTheNextLevelExactly) {
    Engine::World world;
    GameStartOptions options = Options();
    options.level = 1;
    ASSERT_TRUE(PlayToTheWin(world, options));
    const Engine::Handle<Gameplay> won(Gameplay::Instance());
    EXPECT_EQ(StoredIndex(), 1) << "stored when the win was decided";
    GetParam().act(*won.Get());
    // Past the win dialog's claim, should it still show: nothing may advance the level again.
    for (int frame = 0; frame < 900; ++frame) {
        if (PopupWin* win = PopupWin::Instance(); win && win->stage == PopupWin::Stage::Buttons) win->ButtonNextLevel();
        world.Step(Delta);
    }
    ASSERT_NE(Gameplay::Instance(), nullptr);
    EXPECT_NE(Engine::Handle<Gameplay>(Gameplay::Instance()), won) << "a new board opened";
    EXPECT_EQ(Gameplay::Instance()->playingLevel, 2);
    EXPECT_EQ(StoredIndex(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, WinPauseEndings,
                         ::testing::Values(PauseEnding{"TheDialogsNext", [](Gameplay&) {}},
                                           PauseEnding{"NextPressedTwice",
                                                       [](Gameplay& board) {
                                                           board.OnNextButton(false);
                                                           board.OnNextButton(false);
                                                       }},
                                           PauseEnding{"Replay", [](Gameplay& board) { board.ReplayTransition(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
