// The game played headless through its real start-up with the sandbox services: what reaches
// analytics.jsonl for a won and a lost level, and the remote values a run fetches, keeps and falls back on.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/HeadlessGame.h"
#include "board/level/LevelListSo.h"
#include "board/level/SaveLoadUtility.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "playerdata/data/DataManager.h"
#include "support/RunFolder.h"
#include "support/AnalyticsLines.h"
#include "support/BoardHarness.h"

namespace {

// The parameter keys of the events a level sends, in order.
const std::map<std::string, std::vector<std::string>> Vocabulary = {
    {"level_start", {}}, {"level_start_1", {}}, {"level_win", {}},        {"play_time", {"p_time"}},
    {"level_lose", {"complete_rate"}},         {"load_time", {"load_time"}}, {"material_in", {"amount", "from_m"}},
};

// Plays a small level headless in the fixture's folder and then judges the files the run leaves
// there. TapTheBus writes the level list and the script and returns options, which a test may
// change, or whose script it may overwrite, before it calls PlayHeadless. AnalyticsEvents,
// AnalyticsLines and Dump read that run's output, so they come after it. Runs in one test share
// the folder, which is how the remote test passes stored values from its first run to its second.
class AnalyticsRun : public RunFolder {
protected:
    // Level 1 of `level`, its first bus tapped at frame 5, run for `frames` frames.
    HeadlessGameOptions TapTheBus(const Level& level, int frames) {
        LevelListSo list;
        auto text = SaveLoadUtility::EncodeLevel(level, false);
        EXPECT_TRUE(text) << text.error;
        list.WapperList.push_back({*text});
        EXPECT_TRUE(list.Save(dir / "list.json"));
        HeadlessGameOptions options;
        options.level = 1;
        options.dataDir = dir;
        options.levelList = dir / "list.json";
        // Tests that need other moves write moves.txt again; the name is the same, so their text
        // replaces this one and the tap must be repeated there if still wanted.
        options.script = Write("moves.txt", "5 tap-bus 0\n");
        options.frames = frames;
        options.dumpState = dir / "state.json";
        return options;
    }
    nlohmann::json Dump() { return nlohmann::json::parse(std::ifstream(dir / "state.json")); }

    // Every event is one the game's vocabulary knows, with exactly its parameter keys in order.
    void ExpectInVocabulary(const std::vector<nlohmann::json>& events) {
        for (const nlohmann::json& event : events) {
            // Only the names listed in Vocabulary have their keys checked here; whether an
            // expected event was sent at all is left to the calling test. level_start_2, for one,
            // is passed over.
            const auto known = Vocabulary.find(event["event"].get<std::string>());
            if (known == Vocabulary.end()) continue;  // other parts of the game send their own events
            std::vector<std::string> keys;
            // nlohmann::json iterates an object's keys sorted by name, so Vocabulary has to list
            // them alphabetically (amount before from_m), whatever order they were sent in.
            for (const auto& item : event["params"].items()) keys.push_back(item.key());
            EXPECT_EQ(keys, known->second) << event.dump();
            EXPECT_TRUE(event["time"].is_string() && event["session"].is_string()) << event.dump();
        }
    }
};

// Order and repeats are kept, so callers can compare a whole sequence or count one name.
std::vector<std::string> Names(const std::vector<nlohmann::json>& events) {
    std::vector<std::string> names;
    for (const nlohmann::json& event : events) names.push_back(event["event"]);
    return names;
}

TEST_F(AnalyticsRun, AWonLevelSendsItsStartPlayTimeAndWin) {
    Engine::World world;
    // The win dialog's Next, once it shows, goes on to level 2.
    HeadlessGameOptions options = TapTheBus(MakeLevel({BusEntry(0, 0, 0, 0)}, {0, 0, 0, 0}), 900);
    // 900 frames leave time for the win, its dialog and the start of level 2; a run that ended
    // sooner would lack the last two names expected below.
    options.script = Write("moves.txt", "5 tap-bus 0\n6 wait-popup PopupWin\n220 tap-ui PopupWin/Panel/Buttons/ButtonNext\n");
    ASSERT_EQ(PlayHeadless(world, options), 0);
    const std::vector<nlohmann::json> events = AnalyticsEvents(dir);
    ExpectInVocabulary(events);
    // Other events, such as load_time, may fall between these, so they are filtered out before the
    // exact sequence is compared.
    std::vector<std::string> level;
    for (const std::string& name : Names(events))
        if (name.starts_with("level_") || name == "play_time") level.push_back(name);
    // The win goes on to level 2.
    EXPECT_EQ(level, (std::vector<std::string>{"level_start", "level_start_1", "play_time", "level_win", "level_start",
                                               "level_start_2"}));
    const std::vector<nlohmann::json> lines = AnalyticsLines(dir);
    // Event lines have no "property" key: value() gives "" for them, and the && then keeps
    // l["value"] from being read on a line that may lack it.
    EXPECT_TRUE(std::ranges::any_of(lines, [](const nlohmann::json& l) { return l.value("property", "") == "level" && l["value"] == "1"; }));
    // Two levels are played, but it is one run, so every line has to carry the same session.
    std::set<std::string> sessions;
    for (const nlohmann::json& line : lines) sessions.insert(line["session"].get<std::string>());
    EXPECT_EQ(sessions.size(), 1u);
}

TEST_F(AnalyticsRun, ALostLevelSendsItsCompletionPercent) {
    Engine::World world;
    // The line wants colour 0; the four buses tapped fill the four bays and take no one.
    HeadlessGameOptions options = TapTheBus(MakeLevel({BusEntry(0, 1, -6, 0), BusEntry(0, 2, -3, 0), BusEntry(0, 3, 0, 0),
                                                       BusEntry(0, 4, 3, 0), BusEntry(0, 0, 6, 0)},
                                                      {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4}),
                                            600);
    // Bus numbers follow the level's list. Buses 0 to 3 have colours 1 to 4; bus 4, the one of
    // colour 0 that the front of the line wants, is left untapped, since it would let passengers
    // board.
    options.script = Write("moves.txt", "5 tap-bus 0\n6 tap-bus 1\n7 tap-bus 2\n8 tap-bus 3\n");
    ASSERT_EQ(PlayHeadless(world, options), 0);
    const std::vector<nlohmann::json> events = AnalyticsEvents(dir);
    ExpectInVocabulary(events);
    const auto lose = std::ranges::find_if(events, [](const nlohmann::json& e) { return e["event"] == "level_lose"; });
    // Stops the test here when there is no such event, because the next line dereferences the
    // iterator.
    ASSERT_NE(lose, events.end()) << "events: " << nlohmann::json(Names(events)).dump();
    // The rate counts the passengers left, not those carried: 20 of 20 still wait, which gives
    // "100", sent as text.
    EXPECT_EQ((*lose)["params"]["complete_rate"], "100") << "every passenger still waits";
    EXPECT_EQ(std::ranges::count(Names(events), "level_win"), 0);
}

TEST_F(AnalyticsRun, RemoteValuesAreAppliedKeptForTheNextRunAndUsedWhenItsFetchFails) {
    const auto remote = Write("remote.json", R"({"level_show_interstitial": 7, "enable_banner": true,
        "time_delay_show_interstitial": -5})");
    {
        // The inner block destroys the first world before the second is built, so the second run
        // starts from what is stored in the folder.
        Engine::World world;
        HeadlessGameOptions options = TapTheBus(MakeLevel({BusEntry(0, 0, 0, 0)}, {0, 0, 0, 0}), 60);
        options.remoteConfig = remote;
        // The fetch stays open until the script answers it at frame 40, which leaves 20 of the 60
        // frames for the values to be applied before the dump.
        options.sandbox = Write("wait.json", R"({"remote": {"fetch": "wait"}})");
        options.script = Write("moves.txt", "40 remote ok\n");
        const Engine::Log::Capture log;
        ASSERT_EQ(PlayHeadless(world, options), 0);
        EXPECT_TRUE(log.Contains("Log::: Fetch Remote Config: Completed........"));
        EXPECT_TRUE(log.Contains("Remote value refused: time_delay_show_interstitial"));
        const RemotePrefs& prefs = DataManager::Instance()->RemotePrefs();
        EXPECT_EQ(prefs.level_show_interstitial, 7);
        EXPECT_TRUE(prefs.enable_banner);
        // A refused value leaves the field as it was, here the default of a new player, while the
        // two good values beside it are still applied.
        EXPECT_EQ(prefs.time_delay_show_interstitial, RemotePrefs{}.time_delay_show_interstitial);
        EXPECT_EQ(Dump()["remote"]["level_show_interstitial"], "7");
    }
    Engine::World world;
    HeadlessGameOptions options = TapTheBus(MakeLevel({BusEntry(0, 0, 0, 0)}, {0, 0, 0, 0}), 60);
    options.sandbox = Write("fail.json", R"({"remote": {"fetch": "fail"}})");
    const Engine::Log::Capture log;
    ASSERT_EQ(PlayHeadless(world, options), 0);
    EXPECT_TRUE(log.Contains("Log::: Fetch Remote Config: Failed........"));
    // The dump holds the fetched texts as they came, so the refused -5 is there too; the refusal
    // only keeps it out of RemotePrefs.
    EXPECT_EQ(Dump()["remote"], (nlohmann::json{{"enable_banner", "true"}, {"level_show_interstitial", "7"},
                                                {"time_delay_show_interstitial", "-5"}}));
    EXPECT_EQ(DataManager::Instance()->RemotePrefs().level_show_interstitial, 7);
}

// The text is valid JSON, but its root is an array where named values are needed, and the run ends
// with 1 instead of playing on.
TEST_F(AnalyticsRun, AnUnreadableRemoteConfigStopsTheStart) {
    Engine::World world;
    HeadlessGameOptions options = TapTheBus(MakeLevel({BusEntry(0, 0, 0, 0)}, {0, 0, 0, 0}), 10);
    options.remoteConfig = Write("remote.json", "[1, 2]");
    EXPECT_EQ(PlayHeadless(world, options), 1);
}

}  // namespace
