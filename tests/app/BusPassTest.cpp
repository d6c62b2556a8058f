// The season pass in the headless game: moved through its states by the clock offset and a script's
// clock line, read back from the state dump; and its countdown labels.
#include <filesystem>
#include <fstream>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/HeadlessGame.h"
#include "platform/clock/TimeSource.h"
#include "platform/core/Assets.h"
#include "platform/core/World.h"
#include "platform/scene/Node.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "playerdata/data/DataManager.h"
#include "playerdata/data/PlayerDataStore.h"
#include "seasonpass/BusPass.h"
#include "seasonpass/BusPassInfo.h"
#include "tables/DataConnector.h"
#include "seasonpass/BusPassCountdowns.h"
#include "support/BoardHarness.h"
#include "support/WorldFixture.h"

namespace {

// Moves the season pass through locked, unlocked, ended and closed by shifting a stopped clock,
// and checks the state, the seconds left and the texts shown. The headless tests start a new world
// per run and hand the player's records on through a shared folder, so the order of their runs
// matters. The widget tests build the menu's node tree by hand on one world and call Init again
// after each change of level or clock. Times are in seconds, with Day as the unit.
constexpr std::int64_t Day = 86'400;

class BusPassHeadlessRun : public ::testing::Test {
protected:
    // Named after the running test, so tests do not meet in one folder; GoogleTest builds the
    // fixture inside the running test, so current_test_info() is set by now.
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                (std::string("busyard-buspass-") +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());

    BusPassHeadlessRun() {
        // Stopped: no real time passes between runs, so every second of the offsets is exact.
        machine.wallMicros = 1'774'951'200'000'000;  // 2026-03-31 10:00 UTC
        machine.bootMicros = 3'600'000'000;
    }
    void SetUp() override {
        // Cleared once per test and not per Run: the runs of one test have to find the pass the
        // earlier ones saved.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    // A short headless run of level `level` (the one-bus board), which the player then stands on; the
    // dump's season pass at its end.
    nlohmann::json Run(int level, std::int64_t clockOffset, const std::string& script = "") {
        HeadlessGameOptions options;
        options.level = level;
        options.levelList = WriteOneBusList(dir / "list.json");
        options.dataDir = dir;
        options.dumpState = dir / "state.json";
        // Frames 0 to 2, so a script line for frame 1 takes effect before the dump is written.
        options.frames = 3;
        options.timeSource = &machine;
        // Counted from the fixed machine time and not from the previous run, so offsets do not add
        // up: 15 * Day after 15 * Day - 1 is one second later.
        options.clockOffset = clockOffset;
        if (!script.empty()) {
            // The temporary stream closes at the end of this statement, so the script is fully
            // written before the game reads it.
            std::ofstream(dir / "clock.txt") << script;
            options.script = dir / "clock.txt";
        }
        // Local to the call, so this world is gone before the next Run opens the same folder.
        Engine::World world;
        EXPECT_EQ(PlayHeadless(world, options), 0);
        return nlohmann::json::parse(std::ifstream(dir / "state.json"))["bus_pass"];
    }

    Engine::ManualTimeSource machine;
};

// Level 5 is the last one below the opening level. The 20 days are longer than the event's 15 open
// days and its closing day together, yet a locked pass has started no countdown that could run
// out.
TEST_F(BusPassHeadlessRun, BelowTheOpeningLevelItIsLockedWithNothingToCountDown) {
    EXPECT_EQ(Run(5, 20 * Day), (nlohmann::json{{"state", "Lock"}, {"level", 0}, {"pumpkins", 0}, {"seconds_left", 0}}));
    // The start-up grew the stored tracks to the shipped tables, a line per row.
    const auto rows = [](const char* table) {
        return nlohmann::json::parse(std::ifstream(Engine::Assets::Path(std::string("DB/") + table + ".json")))["dbs"].size();
    };
    // A second store on the same folder reads back what the finished run saved.
    PlayerDataStore store({.dataDir = dir, .timeSource = &machine});
    store.LoadData();
    EXPECT_EQ(store.gameData.BusPassPrefs.lstBusPassDataPrefs_Free.size(), rows("DB_BusPass_Free"));
    EXPECT_EQ(store.gameData.BusPassPrefs.lstBusPassDataPrefs_IAP.size(), rows("DB_BusPass_IAP"));
    // Without this, two empty tables would satisfy the comparisons above.
    EXPECT_GT(rows("DB_BusPass_Free"), 0u);
}

// The first row opens the pass and stores it, and the later rows measure against that opening:
// open for 15 days, ended for one more, then closed. So at 16 * Day - 30 there are 30 seconds
// left, and at 16 * Day none.
TEST_F(BusPassHeadlessRun, MovesThroughItsStatesByTheClock) {
    struct Step { std::int64_t offset; std::string script; const char* state; int secondsLeft; std::string shown; };
    const Step steps[] = {
        {0, "", "Unlocked", 15 * Day, TimeEndEvent::FormatTimer(15 * Day)},  // this run's dump opens it
        {15 * Day - 1, "", "Unlocked", 1, "00d 01h"},
        {15 * Day, "", "Ended", Day, "24h 00m"},
        {0, "1 clock +1296000\n", "Ended", Day, "24h 00m"},  // the script's line moves it the same way
        {16 * Day - 30, "", "Ended", 30, "00h 01m"},
        {16 * Day, "", "Closed", 0, ""},
        {60 * Day, "", "Closed", 0, ""},  // no next event opens: a closed pass stays closed
    };
    for (const Step& step : steps) {
        // Names the row in the failures below, those inside Run included.
        SCOPED_TRACE(testing::Message() << "offset " << step.offset << " " << step.script);
        const nlohmann::json pass = Run(6, step.offset, step.script);
        EXPECT_EQ(pass["state"], step.state);
        EXPECT_EQ(pass["seconds_left"], step.secondsLeft);
        // Each state has its own countdown format: days and hours while open, hours and minutes
        // once ended. A closed pass shows none, so its row leaves the text empty.
        if (pass["state"] == "Unlocked") EXPECT_EQ(TimeEndEvent::FormatTimer(pass["seconds_left"].get<int>()), step.shown);
        if (pass["state"] == "Ended") EXPECT_EQ(TimeCloseEvent::FormatTimer(pass["seconds_left"].get<int>()), step.shown);
    }
}

// Parts of a unit are dropped: 3 * 3600 + 125 seconds is 3 h 2 min 5 s and shows "03h 02m". The
// end and close formats raise a text that would be all zeros to one hour or one minute, but "01d
// 00h" stays, since its day is not zero.
TEST(BusPassCountdowns, FormatTheSecondsLeft) {
    struct Case { std::string shown; std::string want; };
    const Case cases[] = {
        {TimeNewEvent::FormatTimer(15 * Day), "15d:00h"},
        {TimeNewEvent::FormatTimer(Day + 3 * 3600 + 59), "01d:03h"},
        {TimeNewEvent::FormatTimer(59), "00d:00h"},
        {TimeEndEvent::FormatTimer(59 * 60), "00d 01h"},  // the last hour never reads as none
        {TimeEndEvent::FormatTimer(Day), "01d 00h"},
        {TimeEndEvent::FormatTimer(2 * Day + 7200), "02d 02h"},
        {TimeCloseEvent::FormatTimer(30), "00h 01m"},
        {TimeCloseEvent::FormatTimer(Day), "24h 00m"},
        {TimeCloseEvent::FormatTimer(3 * 3600 + 125), "03h 02m"},
        {TimeQuestRemain::FormatTimer(3725), "01:02:05"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, c.want);
}

class BusPassCountdownLabel : public WorldFixture {};

TEST_F(BusPassCountdownLabel, ShowsEachSecondInItsTextAndCompletesAtZero) {
    Engine::Node* node = Engine::Node::Create("TimeCloseEvent");
    auto* countdown = node->AddComponent<TimeCloseEvent>();
    // Set before Run, which writes the first text at once.
    countdown->txtTime = node->AddComponent<Engine::Text>();
    bool completed = false;
    countdown->Run(61, [&] { completed = true; });
    EXPECT_EQ(countdown->txtTime->text, "00h 01m");
    // Just over a second of frames, so one second is counted, 61 down to 60.
    Step(61);
    EXPECT_EQ(countdown->GetCurrentTime(), 60);
    // Starts the same countdown afresh. The first had 60 seconds to go, so the flag set below
    // comes from this one.
    countdown->Run(1, [&] { completed = true; });
    Step(61);
    EXPECT_TRUE(completed);
    EXPECT_EQ(countdown->txtTime->text, "00h 01m") << "0 left still shows the last minute";
}

// The menu's widget built as its template would have it, on a player of the game's own data whose
// machine clock stands still.
class BusPassWidget : public WorldFixture {
protected:
    BusPassWidget() {
        // The clock is static and shared by the tests, so each fixture sets it again.
        machine.wallMicros = 1'774'951'200'000'000;
        // Comes before any Init, because the widget reads the player's data and clock through
        // DataManager.
        DataManager::Configure(world, {.dataDir = dataDir.Path(), .timeSource = &machine});
        Engine::Node* bg = Engine::Node::Create("BusPassInfo");
        info = bg->AddComponent<BusPassInfo>();
        // The background is the widget's own node, so hiding it when the pass is closed hides the
        // whole widget.
        info->objBG = bg;
        info->objLock = Engine::Node::Create("Lock", bg);
        info->txtLevelUnlock = Engine::Node::Create("TxtUnlock", info->objLock)->AddComponent<Engine::Text>();
        info->objUnlocked = Engine::Node::Create("Unlocked", bg);
        info->timeEndEvent = Engine::Node::Create("TimeEnd", info->objUnlocked)->AddComponent<TimeEndEvent>();
        info->timeEndEvent->txtTime = info->timeEndEvent->node()->AddComponent<Engine::Text>();
        info->sldProgress = Engine::Node::Create("Progress", info->objUnlocked)->AddComponent<Engine::Slider>();
        info->txtLevel = Engine::Node::Create("TxtLevel", info->objUnlocked)->AddComponent<Engine::Text>();
        info->txtProgressValue = Engine::Node::Create("TxtProgress", info->objUnlocked)->AddComponent<Engine::Text>();
        info->objEnded = Engine::Node::Create("Ended", bg);
        info->timeCloseEvent = Engine::Node::Create("TimeClose", info->objEnded)->AddComponent<TimeCloseEvent>();
        info->timeCloseEvent->txtTime = info->timeCloseEvent->node()->AddComponent<Engine::Text>();
        info->txtLevel_Ended = Engine::Node::Create("TxtLevelEnded", info->objEnded)->AddComponent<Engine::Text>();
    }
    DataManager& Data() { return *DataManager::Instance(); }
    std::string Progress() const { return info->txtLevel->text + " " + info->txtProgressValue->text; }

    // The world's teardown still reads the clock (its last save), so the clock outlives every fixture.
    static inline Engine::ManualTimeSource machine;
    BusPassInfo* info = nullptr;
};

TEST_F(BusPassWidget, ShowsEachStateOfTheEvent) {
    info->Init();
    EXPECT_TRUE(info->objLock->ActiveSelf());
    EXPECT_FALSE(info->objUnlocked->ActiveSelf());
    EXPECT_EQ(info->txtLevelUnlock->text, "Unlock at level 6");

    // The stored level is one below the level being played: 5 stored means the player stands on
    // level 6, where the pass opens. The Init that follows starts the 15 days.
    Data().GameInfoPrefs().level = 5;
    info->Init();
    EXPECT_TRUE(info->objUnlocked->ActiveSelf());
    EXPECT_FALSE(info->objLock->ActiveSelf());
    EXPECT_EQ(info->timeEndEvent->txtTime->text, "15d 00h");

    // MoveClock adds to earlier moves, unlike the offsets of the headless runs: this one reaches
    // the end of the 15 days, and the Day further down reaches the 16th, where the pass closes.
    Data().MoveClock(15 * Day);
    info->Init();
    EXPECT_TRUE(info->objEnded->ActiveSelf());
    EXPECT_TRUE(info->objBG->ActiveSelf());
    EXPECT_EQ(info->timeCloseEvent->txtTime->text, "24h 00m");
    // The ended panel shows the levels completed, none here, while the open panel shows the level
    // being worked on, which starts at 1.
    EXPECT_EQ(info->txtLevel_Ended->text, "0");

    Data().MoveClock(Day);
    info->Init();
    EXPECT_FALSE(info->objBG->ActiveSelf());
}

TEST_F(BusPassWidget, FollowsThePumpkinsToTheNextLevel) {
    Data().GameInfoPrefs().level = 5;
    info->Init();
    // Read from the shipped table, so the test still holds when the table's numbers change.
    const int first = DataConnector::Instance()->DB_BusPassLevel.GetModel(1)->number;
    const int second = DataConnector::Instance()->DB_BusPassLevel.GetModel(2)->number;
    // With at least 2 needed, the single pumpkin added first cannot complete the level.
    ASSERT_GE(first, 2);
    EXPECT_EQ(Progress(), fmt::format("1 0 / {}", first));
    EXPECT_EQ(info->sldProgress->maxValue, static_cast<float>(first));

    // The text follows at once without another Init; only the bar takes time.
    BusPass::AddPumpkin(1);
    EXPECT_EQ(Progress(), fmt::format("1 1 / {}", first));
    Step(40);
    EXPECT_FLOAT_EQ(info->sldProgress->Value(), 1.0f) << "the bar grows to the pumpkins over half a second";

    // Goes one past the need. If first were 10, the total would be 11: level 1 is completed, the
    // text stops at "1 10 / 10", and the next level then starts at 0, without the extra pumpkin.
    BusPass::AddPumpkin(first);
    // The record changes at once; the widget catches up over the frames below.
    EXPECT_EQ(Data().BusPassPrefs().level, 1);
    Step(20);
    EXPECT_EQ(Progress(), fmt::format("1 {} / {}", first, first)) << "the level just completed shows full first";
    Step(100);
    EXPECT_EQ(Progress(), fmt::format("2 0 / {}", second));
    // The bar needs the new level's maximum as well as a value of 0, or its later growth would be
    // drawn to the old scale.
    EXPECT_EQ(info->sldProgress->maxValue, static_cast<float>(second));
    EXPECT_FLOAT_EQ(info->sldProgress->Value(), 0.0f);
}

}  // namespace
