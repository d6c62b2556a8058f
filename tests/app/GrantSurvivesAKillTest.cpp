// A grant is in the records, and so in the store, at the end of the frame it is made: a game killed half
// a second later starts again with the goods there, exactly once.
#include <unistd.h>

#include <sstream>

#include <gtest/gtest.h>

#include "app/GameStartup.h"
#include "app/ScratchDataDir.h"
#include "headless/ScriptReader.h"
#include "headless/ScriptRun.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/storage/KillLoop.h"
#include "playerdata/data/DataManager.h"
#include "support/BoardHarness.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

std::vector<ScriptAction> GrantScript(const std::string& line) {
    std::istringstream in(line);
    auto script = ReadScript(in, "grant.txt");
    return script ? *script : std::vector<ScriptAction>{};
}

class GrantSurvivesAKill : public ::testing::Test {
protected:
    GameStartOptions Options() const { return OneBusGame(data.Path()); }
    ScratchDataDir data;
};

TEST_F(GrantSurvivesAKill, TheGoodsAreThereExactlyOnceAfterARestart) {
    const auto killedAt = KillLoop::KillOnReport([&](int report) {
        Engine::Log::SetConsoleEnabled(false);
        Engine::World world;
        std::string error;
        if (!StartGame(world, Options(), error)) ::_exit(1);
        const std::vector<ScriptAction> script = GrantScript("2 grant Coin 500 win\n2 grant Sort 2 shop_coin\n");
        if (script.size() != 2) ::_exit(1);
        ScriptRun run(script, "grant.txt", nullptr);
        for (int frame = 0; frame < 2 + 30; ++frame) {  // half a second after the grant
            run.BeforeFrame(world, frame);
            world.Step(Frame);
        }
        KillLoop::Report(report, DataManager::Instance()->GameCurrencyPrefs().coin);
        for (;;) ::pause();
    }, std::chrono::minutes(1));
    ASSERT_EQ(killedAt, 500) << "the child reports its balance half a second after the grant";

    Engine::World world;
    std::string error;
    ASSERT_TRUE(StartGame(world, Options(), error)) << error;
    for (int frame = 0; frame < 180; ++frame) world.Step(Frame);  // past any flight that could still credit
    EXPECT_EQ(DataManager::Instance()->GameCurrencyPrefs().coin, 500);
    EXPECT_EQ(DataManager::Instance()->GameCurrencyPrefs().sort, 2);
    QuitGame();
}

}  // namespace
