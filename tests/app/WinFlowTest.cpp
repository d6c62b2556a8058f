// The win as a player meets it, through the real game headless and its scripts: the dialog's Next pays
// the win row's coins once and opens the next level; the doubled reward comes only with the video's
// reward notice, once, whenever that notice comes; from level 5 the reward waits for the main menu,
// which pays it on arrival.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/HeadlessGame.h"
#include "platform/core/World.h"
#include "support/RunFolder.h"
#include "support/BoardHarness.h"
#include "tables/DataConnector.h"

namespace {

// The win row's coins (the shipped table's, 40; from the table, so a new value needs no edit here).
int WinCoins() {
    Engine::World world;
    return DataConnector::Instance()->GetDB_PopupConfig_Model(PopupConfigType::Win)->coin;
}

class WinFlow : public RunFolder {
protected:
    // Level `level` of a one-bus list won by a tap of its bus, then `afterWin` (its frames count from the
    // frame the win dialog opened), run for `frames` frames.
    // With `untilPopup` the run stops the moment that popup opens. Each run is a new player.
    nlohmann::json Play(int level, const std::string& afterWin, int frames, const std::string& sandbox = "",
                        const char* untilPopup = nullptr) {
        HeadlessGameOptions options;
        options.level = level;
        options.dataDir = dir / ("player" + std::to_string(runs++));
        if (untilPopup) options.untilPopup = untilPopup;
        options.levelList = WriteOneBusList(dir / "list.json");
        options.dumpState = dir / "state.json";
        options.script = Write("moves.txt", "5 tap-bus 0\n6 wait-popup PopupWin\n" + afterWin);
        options.frames = frames;
        if (!sandbox.empty()) options.sandbox = Write("sandbox.json", sandbox);
        Engine::World world;
        EXPECT_EQ(PlayHeadless(world, options), 0);
        return nlohmann::json::parse(std::ifstream(dir / "state.json"));
    }
    const int coins = WinCoins();
    int runs = 0;
};

constexpr const char* Next = "PopupWin/Panel/Buttons/ButtonNext";
constexpr const char* Continue = "PopupWin/Panel/Buttons/ButtonContinue";
constexpr const char* Video = "PopupWin/Panel/Buttons/ButtonVideo";

TEST_F(WinFlow, NextOnLevelOnePaysTheWinRowOnceAndOpensLevelTwo) {
    // Level 1: no doubling, no season pass teaser; the buttons show 3.55 s after the dialog opens.
    const nlohmann::json state = Play(1, std::string("220 tap-ui ") + Next + "\n", 700);
    EXPECT_EQ(state["level"], 2);
    EXPECT_EQ(state["result"], "playing");
    EXPECT_EQ(state["player"]["level"], 2);
    EXPECT_EQ(state["player"]["coins"], coins);
    EXPECT_TRUE(state["dialog"].is_null());
}

// Level 2 offers the doubling once its buttons show: 2 s, the 0.55-s pulse, the 1.9-s teaser and 1 s.
struct DoubleCase {
    const char* name;
    const char* sandbox;   // the ad stand-in's knobs
    const char* ad;        // what the video does
    bool pressNext;        // the dialog still waits: the player presses Next
    int timesCoins;
};

class WinDouble : public WinFlow, public ::testing::WithParamInterface<DoubleCase> {};

TEST_P(WinDouble, TheDoublingComesOnlyWithTheRewardNoticeOnce) {
    const DoubleCase& c = GetParam();
    std::string afterWin = std::string("340 tap-ui ") + Video + "\n360 ad " + c.ad + "\n";
    if (c.pressNext) afterWin += std::string("420 tap-ui ") + Next + "\n";
    const nlohmann::json state = Play(2, afterWin, 1400, c.sandbox);
    EXPECT_EQ(state["level"], 3) << "the dialog went on to the next level";
    EXPECT_EQ(state["player"]["coins"], coins * c.timesCoins);
}

INSTANTIATE_TEST_SUITE_P(
    Videos, WinDouble,
    ::testing::Values(DoubleCase{"Rewards", "", "reward", false, 2},
                      DoubleCase{"IsSkipped", "", "skip", true, 1},
                      DoubleCase{"RewardsAfterTheClose", R"({"ads": {"reward": "after"}})", "reward", false, 2},
                      DoubleCase{"NeverRewards", R"({"ads": {"reward": "none"}})", "reward", true, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WinFlow, FromLevelFiveTheRewardWaitsForTheMenuWhichPaysItOnArrival) {
    // Level 5 unveils the season pass: its buttons show about 6.5 s after the dialog opens.
    const std::string afterWin = std::string("430 tap-ui ") + Continue + "\n";
    nlohmann::json state = Play(5, afterWin, 0, "", "PopupMainMenu");
    EXPECT_EQ(state["scene"], "MainMenu");
    EXPECT_EQ(state["player"]["level"], 6);
    EXPECT_EQ(state["player"]["coins"], 0) << "not paid in the dialog";

    state = Play(5, afterWin + "431 wait-popup PopupMainMenu\n", 1000);
    EXPECT_EQ(state["scene"], "MainMenu");
    EXPECT_EQ(state["player"]["coins"], coins) << "the menu paid the queued coins on arrival, once";
}

}  // namespace
