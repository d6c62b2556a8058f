// A lost level from a player's seat: the game run headless from start-up, the loss dialogs read from
// the state dump and pressed by script lines, and the built-in player taking a revival it can pay.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/HeadlessGame.h"
#include "board/level/LevelListSo.h"
#include "board/level/SaveLoadUtility.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "support/BoardHarness.h"

namespace {

// Four taps park the four wrong buses at once: the line wants colour 0, whose bus is left on the lot.
constexpr const char* Lose = "2 tap-bus 0\n3 tap-bus 1\n4 tap-bus 2\n5 tap-bus 3\n";

class LoseScript : public ::testing::Test {
protected:
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                (std::string("busyard-lose-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        WriteList({1, 2, 3, 4, 0}, {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4});
    }
    // A list of one level: a row of buses of these colours across the lot, and the line.
    void WriteList(const std::vector<int>& colors, const std::vector<int>& passengers) {
        std::vector<CarSaveData> buses;
        for (size_t i = 0; i < colors.size(); ++i) buses.push_back(BusEntry(0, colors[i], -6.0f + 3.0f * static_cast<float>(i), 0));
        WriteList(buses, passengers);
    }
    void WriteList(const std::vector<CarSaveData>& buses, const std::vector<int>& passengers) {
        LevelListSo list;
        const auto text = SaveLoadUtility::EncodeLevel(MakeLevel(buses, passengers), false);
        ASSERT_TRUE(text) << text.error;
        list.WapperList.push_back({*text});
        ASSERT_TRUE(list.Save(dir / "list.json"));
    }
    HeadlessGameOptions Options(const std::string& script) {
        std::ofstream(dir / "moves.txt") << script;
        HeadlessGameOptions options;
        options.dataDir = dir;
        options.level = 2;
        options.levelList = dir / "list.json";
        options.script = dir / "moves.txt";
        options.dumpState = dir / "state.json";
        return options;
    }
    int Play(const HeadlessGameOptions& options) {
        Engine::World world;
        return PlayHeadless(world, options);
    }
    nlohmann::json Dump() { return nlohmann::json::parse(std::ifstream(dir / "state.json")); }
};

TEST_F(LoseScript, TheDumpShowsTheOfferAndItsFiguresAndAScriptPaysWithCoins) {
    HeadlessGameOptions options = Options(std::string("2 grant Coin 300 win\n") + Lose);
    options.untilPopup = "PopupRevival";
    ASSERT_EQ(Play(options), 0);
    nlohmann::json state = Dump();
    EXPECT_EQ(state["result"], "lost");
    EXPECT_EQ(state["dialog"]["key"], "PopupRevival");
    EXPECT_EQ(state["dialog"]["price"], 250);
    EXPECT_EQ(state["dialog"]["video"], false) << "the coins pay the price";

    options = Options(std::string("2 grant Coin 300 win\n") + Lose + "5 wait-popup PopupRevival\n40 tap-ui PopupRevival/Panel/ButtonCoin\n");
    options.frames = 500;
    options.dataDir = dir / "paid";  // a player new to the game again
    std::filesystem::create_directories(*options.dataDir);
    ASSERT_EQ(Play(options), 0);
    state = Dump();
    EXPECT_EQ(state["result"], "playing") << "revived";
    EXPECT_EQ(state["player"]["coins"], 50);
    EXPECT_EQ(state["dialog"], nullptr);
    EXPECT_EQ(state["bays"][4]["locked"], false) << "the first Ads bay opened";
}

// Short of coins the built-in player declines both offers and tries again; the same level comes back
// and it wins it. Its first look at the board comes after the script has filled the bays.
TEST_F(LoseScript, TheBuiltInPlayerTriesAgainWhenItCannotPayAndWinsTheSameLevel) {
    HeadlessGameOptions options = Options(Lose);
    options.autoplay = true;
    options.untilPopup = "PopupFailed";
    ASSERT_EQ(Play(options), 0);
    EXPECT_EQ(Dump()["dialog"]["text"], "Level 2 ran out of space.\nGive it another go!");

    options.untilPopup.reset();
    options.frames = 1500;  // --until-end would stop at the loss
    const Engine::Log::Capture log;
    ASSERT_EQ(Play(options), 0);
    const auto first = [&log](const std::string& text) {
        return std::find_if(log.lines.begin(), log.lines.end(), [&text](const auto& l) { return l.text.find(text) != std::string::npos; });
    };
    ASSERT_NE(first("Level 2 won"), log.lines.end()) << "the same level, played again";
    EXPECT_LT(first("Level 2 lost"), first("Level 2 won"));
}

// The video pays for a revival as often as the table's row allows on one board: the second offer by
// video sorts the line, four more wrong buses fill the bays again, and the next offer has no video.
TEST_F(LoseScript, AVideoRevivesUpToTheTablesLimitOnOneBoard) {
    std::vector<CarSaveData> buses;
    for (int i = 0; i < 5; ++i) buses.push_back(BusEntry(0, i < 4 ? i + 1 : 0, -6.0f + 3.0f * static_cast<float>(i), 2));
    for (int i = 0; i < 4; ++i) buses.push_back(BusEntry(0, 5 + i, -4.5f + 3.0f * static_cast<float>(i), -3, 180));
    std::vector<int> line;
    for (int color = 0; color <= 8; ++color) line.insert(line.end(), 4, color);
    WriteList(buses, line);
    HeadlessGameOptions options = Options(std::string(Lose) +
                                          "5 wait-popup PopupRevival\n40 tap-ui PopupRevival/Panel/ButtonClose\n"
                                          "40 wait-popup PopupRevival_2\n40 tap-ui PopupRevival_2/Panel/ButtonVideo\n"
                                          "40 wait-popup PopupSandboxAd\n20 ad reward\n"
                                          "20 wait-board\n0 tap-bus 5\n1 tap-bus 6\n2 tap-bus 7\n3 tap-bus 8\n"
                                          "3 wait-popup PopupRevival\n");
    options.frames = 2400;
    const Engine::Log::Capture log;
    ASSERT_EQ(Play(options), 0);
    EXPECT_TRUE(log.Contains("Level 2 revived (video)"));
    const nlohmann::json state = Dump();
    EXPECT_EQ(state["result"], "lost") << "lost again on the same board";
    EXPECT_EQ(state["dialog"]["key"], "PopupRevival");
    EXPECT_EQ(state["dialog"]["used_by_video"], 1);
    EXPECT_EQ(state["dialog"]["video_limit"], 1);
    EXPECT_EQ(state["dialog"]["video"], false) << "the row's one video revival is used";
    EXPECT_EQ(state["player"]["coins"], 0);
}

}  // namespace
