// The HUD from a player's seat: the game run headless from start-up, its buttons pressed by script
// lines through the real hit test, and what each press did read from the log and the state dump.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/HeadlessGame.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "support/AnalyticsLines.h"
#include "support/BoardHarness.h"

namespace {

// Runs the game headless from a script file and judges it by what the run leaves behind: the exit
// code, the log, the error output and the files in a temporary folder. Play writes the script and
// a one-bus level list, then runs a world of its own that is gone when it returns, so no test can
// look at live nodes. A log or error capture therefore has to be opened before Play, and Dump()
// read after it.
class HudScript : public ::testing::Test {
protected:
    // The test's name is part of the path, so tests running side by side do not share save data or
    // scripts.
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                (std::string("busyard-hud-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        // Clears what an earlier run left, so neither old player data nor an old state dump can
        // affect the result.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    // Plays level 1 of a one-bus list with `script`, for `frames` frames; the exit code.
    int Play(const std::string& script, int frames) {
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before the game reads it. Opening it truncates the file, which lets one test call Play
        // several times.
        std::ofstream(dir / "moves.txt") << script;
        HeadlessGameOptions options;
        options.dataDir = dir;
        options.level = 1;
        options.levelList = WriteOneBusList(dir / "list.json");
        options.script = dir / "moves.txt";
        options.frames = frames;
        options.dumpState = dir / "state.json";
        Engine::World world;
        return PlayHeadless(world, options);
    }
    nlohmann::json Dump() { return nlohmann::json::parse(std::ifstream(dir / "state.json")); }
};

// Each press, in the order the HUD takes its actions, then the replay (it reloads the board).
TEST_F(HudScript, EachOfTheNineActionsRunsItsBoardEntry) {
    // The second of each pair is a part of the expected log line, not the whole of it.
    const std::pair<const char*, const char*> presses[] = {
        {"Safe/BtnGroup/ButtonSort", "Sort pressed"},
        {"Safe/BtnGroup/ButtonShuffle", "Shuffle pressed"},
        {"Safe/BtnGroup/ButtonVipSlot", "VIP parking pressed"},
        {"Safe/Top/ButtonShop", "Shop pressed"},
        {"Safe/Top/ButtonSetting", "Settings pressed"},
        {"Safe/Side/ButtonVIP", "VIP slot pack offer (click)"},
        {"Safe/Side/ButtonStarter", "Starter pack offer (click)"},
        {"Safe/Side/ButtonNoAds", "No-Ads pack offer (click)"},
        {"Safe/Top/ButtonReplay", "Replay confirmed"},
    };
    std::string script = "2 wait-popup PopupGamePlay\n";
    // Nine presses five frames apart fall on 5, 10 and so on to 45, which leaves 50 for the wait
    // on the replay confirmation.
    int frame = 5;
    for (const auto& [path, said] : presses) {
        script += std::to_string(frame) + " tap-ui PopupGamePlay/" + path + "\n";
        frame += 5;
    }
    // The replay asks first.
    script += std::to_string(frame) + " wait-popup PopupReplay\n30 tap-ui PopupReplay/Panel/ButtonYes\n";
    const Engine::Log::Capture log;
    ASSERT_EQ(Play(script, 160), 0);
    // Each search starts just after the line found for the press before, so the loop proves the
    // order as well as the presence of the lines.
    size_t from = 0;
    for (const auto& [path, said] : presses) {
        const auto line = std::find_if(log.lines.begin() + static_cast<std::ptrdiff_t>(from), log.lines.end(),
                                       [said = std::string(said)](const auto& l) { return l.text.find(said) != std::string::npos; });
        // Has to be fatal: going on from end() would put the next search's start past the end of
        // the log.
        ASSERT_NE(line, log.lines.end()) << path << " did not say \"" << said << "\" after the press before it";
        from = static_cast<size_t>(line - log.lines.begin()) + 1;
    }
    // One load for the start of the run and one for the replay. The text is compared whole here,
    // so a longer line that merely contains it is not counted.
    const auto loads = std::count_if(log.lines.begin(), log.lines.end(), [](const auto& l) { return l.text == "Load scene GamePlay"; });
    EXPECT_EQ(loads, 2) << "the replay loads the board again once its shield is opaque";
    const nlohmann::json state = Dump();
    EXPECT_EQ(state["scene"], "GamePlay");
    // The array comparison is ordered and exact: the toast page comes first, and a confirmation
    // still open would fail it.
    EXPECT_EQ(state["popups"], (nlohmann::json::array({{{"key", "PopupGameplayToast"}}, {{"key", "PopupGamePlay"}}})));
}

TEST_F(HudScript, TheCoinCounterOpensTheShopToo) {
    const Engine::Log::Capture log;
    ASSERT_EQ(Play("2 wait-popup PopupGamePlay\n3 tap-ui PopupGamePlay/Safe/Top/ButtonCoin\n", 10), 0);
    EXPECT_TRUE(log.Contains("Shop pressed"));
    // The log line is the same one the shop button gives; the analytics event tells that the coin
    // counter was the way in.
    const std::vector<std::string> events = AnalyticsEventNames(dir);
    EXPECT_NE(std::ranges::find(events, "shop_coin_click"), events.end());
}

// A missing, hidden or covered node is refused with the line and the reason; the run stops there with
// exit 1.
TEST_F(HudScript, ATapOnAMissingHiddenOrCoveredNodeStopsTheScript) {
    struct Refusal {
        const char* path;
        const char* shown;  // as the message writes it: short and printable
        const char* reason;
    };
    // One case for each way to be refused. The icon is covered by its own parent button, which is
    // what the hit test finds there. The last path holds a raw escape byte, which the message must
    // write out as the four characters \x1B instead of sending it to the terminal.
    const Refusal refusals[] = {
        {"Safe/Top/NoSuchButton", "Safe/Top/NoSuchButton", "no node Safe/Top/NoSuchButton in PopupGamePlay"},
        {"Safe/Top/LevelPill/HardIcon", "Safe/Top/LevelPill/HardIcon", "the node is hidden (inactive)"},
        {"Safe/BtnGroup/ButtonSort/Icon", "Safe/BtnGroup/ButtonSort/Icon",
         "the node is covered at its centre by PopupGamePlay/Safe/BtnGroup/ButtonSort"},
        {"Safe/\x1b[2J", "Safe/\\x1B[2J", "no node Safe/\\x1B[2J in PopupGamePlay"},
    };
    for (const auto& [path, shown, reason] : refusals) {
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Play(std::string("2 wait-popup PopupGamePlay\n3 tap-ui PopupGamePlay/") + path + "\n", 10), 1) << path;
        const std::string said = ::testing::internal::GetCapturedStderr();
        // The tap is the second line of the script, hence moves.txt:2.
        EXPECT_NE(said.find("moves.txt:2: tap-ui PopupGamePlay/" + std::string(shown) + " refused at frame"), std::string::npos) << said;
        EXPECT_NE(said.find(reason), std::string::npos) << said;
    }
}

TEST_F(HudScript, AWaitForAPopupThatNeverOpensFailsAtTheEnd) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Play("3 wait-popup PopupWin\n0 tap 1 1\n", 20), 1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("moves.txt:1: popup PopupWin never opened (the run ended at frame 20)"),
              std::string::npos);
}

}  // namespace
