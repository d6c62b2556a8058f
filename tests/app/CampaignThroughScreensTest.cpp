// The whole shipped campaign, played by the built-in player from a new player's first start through
// every screen a player meets: the boards, each win dialog (Next, or Continue from level 5), the stage
// curtain, the main menu that pays the queued rewards and its play button, the loading screen. Every
// level is won once, and every win row is paid (or, for the last one, queued) exactly once.
#include <chrono>
#include <iostream>

#include <gtest/gtest.h>

#include "app/GameScreens.h"
#include "app/GameStartup.h"
#include "app/ScratchDataDir.h"
#include "board/gameplay/Gameplay.h"
#include "headless/AutoPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "playerdata/data/DataManager.h"
#include "support/BoardHarness.h"
#include "tables/DataConnector.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

TEST(CampaignThroughScreens, TheBuiltInPlayerWinsEveryShippedLevelThroughTheScreens) {
    const int levels = static_cast<int>(ShippedLevelNumbers().size());
    ASSERT_GT(levels, 0);
    ScratchDataDir data;
    Engine::Log::SetConsoleEnabled(false);
    Engine::World world;
    GameStartOptions options;
    options.dataDir = data.Path();
    options.mute = true;
    std::string error;
    ASSERT_TRUE(StartGame(world, options, error)) << error;
    const GameScreens screens(world);
    AutoPlayer player(&screens);
    const auto stored = [] { return DataManager::Instance()->GameInfoPrefs().level; };
    int losses = 0;
    BoardResult last = BoardResult::Playing;
    const auto started = std::chrono::steady_clock::now();
    long frames = 0;
    // A level takes well under two minutes of game time with its screens.
    for (const long cap = 7200L * levels; frames < cap && stored() < levels; ++frames) {
        player.Frame(world);
        world.Step(Frame);
        const Gameplay* board = Gameplay::Instance();
        const BoardResult now = board ? board->result : BoardResult::Playing;
        if (now == BoardResult::Lost && last != BoardResult::Lost) ++losses;
        last = now;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    Engine::Log::SetConsoleEnabled(true);
    std::cout << "Campaign of " << levels << " levels: " << frames << " frames in " << seconds << " s, "
              << static_cast<long>(frames / seconds) << " frames per second, " << losses << " losses\n";
    EXPECT_EQ(stored(), levels) << "the campaign stopped at level " << stored() + 1;
    // The last win's dialog still waits for its button: its reward is queued, the others paid.
    int queued = 0;
    for (const WinReward& reward : DataManager::Instance()->GameInfoPrefs().lstWinReward)
        if (reward.rewardInfo.rewardType == CurrencyType::Coin) queued += reward.rewardInfo.number;
    const int winCoins = DataConnector::Instance()->GetDB_PopupConfig_Model(PopupConfigType::Win)->coin;
    EXPECT_EQ(queued, winCoins);
    EXPECT_EQ(DataManager::Instance()->GameCurrencyPrefs().coin + queued, winCoins * levels) << "every win row once";
    QuitGame();
}

}  // namespace
