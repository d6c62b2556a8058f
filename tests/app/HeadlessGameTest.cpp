// The headless game: the script format, the state dump, scripted and automatic play from start-up on.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tables/DataConnector.h"
#include "app/HeadlessGame.h"
#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "headless/ScriptReader.h"
#include "headless/StateDump.h"
#include "platform/audio/AudioClip.h"
#include "platform/text/Excerpt.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "playerdata/data/DataManager.h"
#include "support/RunFolder.h"
#include "support/BoardHarness.h"

namespace {

// One line the script reader must refuse, with a piece of the message it must give. The reason is
// looked up as a substring, so a case may name just the telling word ("frame") or quote the whole
// complaint.
struct MalformedLine {
    const char* text;
    const char* reason;
};

class BoardScriptLines : public ::testing::TestWithParam<MalformedLine> {};

TEST_P(BoardScriptLines, AreRefusedWithFileLineAndReason) {
    std::istringstream in(std::string("# a comment\n10 tap 540 960\n\n") + GetParam().text + "\n");
    auto script = ReadScript(in, "moves.txt");
    ASSERT_FALSE(script);
    // A search from the end limited to position 0 can match only at the very start, so this asks
    // whether the error begins with the file and line.
    EXPECT_EQ(script.error.rfind("moves.txt:4: ", 0), 0u) << script.error;
    EXPECT_NE(script.error.find(GetParam().reason), std::string::npos) << script.error;
}

// Number limits are probed just past the edge: 2147483648 is one more than an int holds, 3601,
// 86401 and 3155760001 are each one more than the limit their message names. Cases with a dot,
// such as "3.x" and ".1", check that the bus entry and the garage bus are judged and reported
// separately.
INSTANTIATE_TEST_SUITE_P(Cases, BoardScriptLines,
                         ::testing::Values(MalformedLine{"x tap 1 2", "frame"}, MalformedLine{"-3 tap 1 2", "frame"},
                                           MalformedLine{"5", "action"}, MalformedLine{"5 tap 1", "two numbers"},
                                           MalformedLine{"5 tap 1 y", "not two numbers"},
                                           MalformedLine{"5 tap-bus", "one bus"},
                                           MalformedLine{"5 tap-bus -1", "entry"},
                                           MalformedLine{"5 tap-bus 3.x", "garage bus \"x\" is not a whole number"},
                                           MalformedLine{"5 tap-bus .1", "bus entry \"\" is not a whole number"},
                                           MalformedLine{"99999999999 tap 1 2", "frame \"99999999999\" is too large: at most 2147483647"},
                                           MalformedLine{"5 tap-bus 2147483648", "entry \"2147483648\" is too large: at most 2147483647"},
                                           MalformedLine{"5 swipe 1 2", "unknown action"},
                                           MalformedLine{"5 clock", "clock takes how far it moves ahead"},
                                           MalformedLine{"5 clock 60", "clock takes how far it moves ahead"},
                                           MalformedLine{"5 remote", "remote takes how the fetch ends: ok or fail"},
                                           MalformedLine{"5 remote later", "remote takes how the fetch ends: ok or fail"},
                                           MalformedLine{"5 store", "store takes success, cancel, error"},
                                           MalformedLine{"5 store late", "store takes success, cancel, error"},
                                           MalformedLine{"5 store late soon", "store late seconds \"soon\" is not a whole number"},
                                           MalformedLine{"5 store late 3601", "are too many: at most 3600"},
                                           MalformedLine{"5 store restore all", "is not ledger, none, noads, vipslot, both or error"},
                                           MalformedLine{"5 buy Coin7 shop", "buy product \"Coin7\" is not a product"},
                                           MalformedLine{"5 buy Coin1 kiosk", "buy point \"kiosk\" is not a selling point"},
                                           MalformedLine{"5 buy Coin1", "buy takes a product and a point"},
                                           MalformedLine{"5 restore now", "restore takes nothing"},
                                           MalformedLine{"5 clock +-60", "clock seconds \"-60\" is not a whole number"},
                                           MalformedLine{"5 clock +3155760001", "are too many: at most +3155760000"},
                                           MalformedLine{"5 tap-ui", "tap-ui takes one node"},
                                           MalformedLine{"5 tap-ui PopupGamePlay", "is not <Key>/<node path>"},
                                           MalformedLine{"5 tap-ui PopupGamePlay/", "is not <Key>/<node path>"},
                                           MalformedLine{"5 tap-ui /Bottom/ButtonSort", "is not <Key>/<node path>"},
                                           MalformedLine{"5 tap-ui A//ButtonSort", "is not <Key>/<node path>"},
                                           MalformedLine{"5 tap-ui A/B C", "tap-ui takes one node"},
                                           MalformedLine{"5 wait-popup", "wait-popup takes one popup key"},
                                           MalformedLine{"5 wait-popup A/B", "is a key, not a node path"},
                                           MalformedLine{"9 wait-popup PopupGamePlay", "wait-popup at frame 9 comes before line 2 at frame 10"},
                                           MalformedLine{"5 wait-board now", "wait-board takes nothing"},
                                           MalformedLine{"9 wait-board", "wait-board at frame 9 comes before line 2 at frame 10"},
                                           MalformedLine{"5 grant Coin 500", "grant takes a currency, an amount and a point"},
                                           MalformedLine{"5 grant Gold 500 win", "grant currency \"Gold\" is not a currency"},
                                           MalformedLine{"5 grant Coin -500 win", "grant amount \"-500\" is not a whole number of 0 or more"},
                                           MalformedLine{"5 grant Coin 500 lottery", "grant point \"lottery\" is not a coin source"},
                                           MalformedLine{"5 ad", "ad takes one of fill, nofill, late <seconds>"},
                                           MalformedLine{"5 ad watch", "ad takes one of fill, nofill, late <seconds>"},
                                           MalformedLine{"5 ad fill now", "ad takes one of fill, nofill, late <seconds>"},
                                           MalformedLine{"5 ad late soon", "ad late seconds \"soon\" is not a whole number"},
                                           MalformedLine{"5 ad late 86401", "are too many: at most 86400"}));

TEST(BoardScript, QuotesAShortEscapedPrefixOfAHugeOrBinaryWord) {
    // 1 << 20 makes 1,048,576 sevens, and the x at the end is what stops the word from being a
    // number. The message must hold only the first ExcerptBytes of them and then "...", so a huge
    // word cannot flood the error text.
    std::istringstream huge("5 tap-bus " + std::string(1 << 20, '7') + "x\n");
    auto script = ReadScript(huge, "s");
    ASSERT_FALSE(script);
    EXPECT_EQ(script.error, "s:1: bus entry \"" + std::string(Engine::Strings::ExcerptBytes, '7') + "...\" is not a whole number of 0 or more");
    // The word holds bytes 0x01, 0xFF and 0x1B followed by the plain characters [2J. Printed raw,
    // the last four would clear a terminal, so the message must show the unprintable bytes as
    // escapes and leave the printable ones as they are.
    std::istringstream binary("5 \x01\xff\x1b[2J 1 2\n");
    script = ReadScript(binary, "s");
    ASSERT_FALSE(script);
    // The raw string keeps its backslashes, so it matches the escaped text character by character.
    // It also lists every action the reader names, in order: a new script action has to be added
    // here too.
    EXPECT_EQ(script.error, R"(s:1: unknown action "\x01\xFF\x1B[2J" (expected tap, tap-bus, tap-ui, wait-popup, wait-board, grant, clock, remote, store, buy, restore or ad))");
}

TEST(BoardScript, ReadsTapsAndBusTapsInFrameOrder) {
    // The lines are out of order on purpose, and two share frame 10: the tap was written before
    // the bus tap and must stay before it. The first line also carries a trailing comment, which
    // must not be taken for part of its entry.
    std::istringstream in("30 tap-bus 2   # the garage-side bus\n10 tap 540.5 960\n10 tap-bus 0\n40 tap-bus 4.12\n");
    auto script = ReadScript(in, "s");
    ASSERT_TRUE(script) << script.error;
    ASSERT_EQ(script->size(), 4u);
    EXPECT_EQ((*script)[0].frame, 10);
    EXPECT_EQ((*script)[0].kind, ScriptAction::Kind::Tap);
    EXPECT_EQ((*script)[0].point, glm::vec2(540.5f, 960.0f));
    EXPECT_EQ((*script)[1].kind, ScriptAction::Kind::TapBus);
    EXPECT_EQ((*script)[2].entry, 2);
    // With no dot after the entry, released stays at -1, which tells "the bus on the lot" apart
    // from garage bus 0.
    EXPECT_EQ((*script)[2].released, -1);
    EXPECT_EQ((*script)[3].entry, 4);
    // The dot separates two whole numbers and is no decimal point: 4.12 is entry 4 and garage bus
    // 12, not 1.2 or 0.12.
    EXPECT_EQ((*script)[3].released, 12);
}

// Lines are sorted by frame between waits; a wait stays where it stands and the lines after it count
// from it, so their frames may be smaller than those before it.
TEST(BoardScript, KeepsEachWaitInPlaceAndSortsTheLinesBetweenWaits) {
    std::istringstream in("20 tap-ui PopupGamePlay/Bottom/ButtonSort\n10 tap 1 2\n30 wait-popup PopupSetting\n"
                          "5 tap-ui PopupSetting/Panel/ButtonClose\n8 wait-popup PopupGamePlay\n3 tap-bus 1\n1 tap-bus 0\n");
    auto script = ReadScript(in, "s");
    ASSERT_TRUE(script) << script.error;
    std::vector<std::pair<int, int>> lineAndFrame;
    for (const ScriptAction& action : *script) lineAndFrame.emplace_back(action.line, action.frame);
    EXPECT_EQ(lineAndFrame, (std::vector<std::pair<int, int>>{{2, 10}, {1, 20}, {3, 30}, {4, 5}, {5, 8}, {7, 1}, {6, 3}}));
    EXPECT_EQ((*script)[1].kind, ScriptAction::Kind::TapUi);
    EXPECT_EQ((*script)[1].target, "PopupGamePlay/Bottom/ButtonSort");
    EXPECT_EQ((*script)[2].kind, ScriptAction::Kind::WaitPopup);
    EXPECT_EQ((*script)[2].target, "PopupSetting");
}

// Plays whole games from one folder that holds the player's data, the scripts, the level list and
// the dump. Two runs in one test therefore share a player unless the test changes dataDir or asks
// for a reset; several tests rely on that to see what a run left behind.
class BoardHeadlessRun : public RunFolder {
protected:
    // Scripts count their frames from the board: they open it directly.
    HeadlessGameOptions Options() {
        HeadlessGameOptions options;
        options.level = 1;
        options.dataDir = dir;
        options.dumpState = dir / "state.json";
        return options;
    }
    // Reads the file again on each call, so it gives the dump of the last run that wrote one. If
    // there is none, the parser throws and the test fails there.
    nlohmann::json Dump() { return nlohmann::json::parse(std::ifstream(dir / "state.json")); }
    std::filesystem::path OneBusList() { return WriteOneBusList(dir / "list.json"); }
    // A one-bus level won by a scripted tap of its bus; the dump at its end.
    nlohmann::json PlayOneScriptedBusTap() {
        // The exit code is checked with EXPECT because an ASSERT can only be used in a function
        // returning void, and this one returns the dump.
        HeadlessGameOptions options = Options();
        options.levelList = OneBusList();
        options.script = Write("moves.txt", "5 tap-bus 0\n");
        options.untilEnd = true;
        Engine::World world;
        EXPECT_EQ(PlayHeadless(world, options), 0);
        // Copied out because the world ends with this function, while a test may still want to
        // compare the dump's frame with it.
        endFrame = world.time.frameCount;
        return Dump();
    }
    int endFrame = 0;  // the world's frame count when the last run ended
};

TEST_F(BoardHeadlessRun, AScriptedBusTapWinsAndTheDumpTellsIt) {
    const nlohmann::json state = PlayOneScriptedBusTap();
    EXPECT_EQ(state["result"], "won");
    EXPECT_EQ(state["scene"], "GamePlay");
    EXPECT_EQ(state["level"], 1);
    // The two levels differ here: "level" at the top is the board that was played, still 1, and
    // the one under "player" is what the next start would open.
    EXPECT_EQ(state["player"]["level"], 2) << "the win stored the next level at once";
    EXPECT_EQ(state["state"], "Playing");
    EXPECT_EQ(state["buses_on_lot"], 0);
    EXPECT_EQ(state["passengers_left"], 0);
    EXPECT_TRUE(state["queue"].empty());
    ASSERT_GE(state["bays"].size(), 4u);
    // Bay 0 took the bus and is empty again, so the dump must show a null bus there and not the
    // one that has driven off.
    EXPECT_EQ(state["bays"][0], (nlohmann::json{{"type", "Normal"}, {"locked", false}, {"bus", nullptr}}));
    EXPECT_EQ(state["frame"].get<int>(), endFrame);
}

TEST_F(BoardHeadlessRun, TheDumpShowsTheBayReservedForATappedBus) {
    HeadlessGameOptions options = Options();
    options.levelList = OneBusList();
    options.script = Write("moves.txt", "5 tap-bus 0\n");
    // The tap comes at frame 5 and the run stops at frame 30, so the dump catches the bus 25
    // frames after its tap, when it has its bay but nobody has sat down yet. A much longer run
    // would find passengers aboard or the bay empty again.
    options.frames = 30;
    Engine::World world;
    ASSERT_EQ(PlayHeadless(world, options), 0);
    const nlohmann::json state = Dump();
    EXPECT_EQ(state["frame"], 30);
    EXPECT_EQ(state["result"], "playing");
    const nlohmann::json& bus = state["bays"][0]["bus"];
    // Checked with ASSERT before the fields are read: looking up a key in a null value throws, and
    // the printed dump would be lost with it.
    ASSERT_TRUE(bus.is_object()) << state.dump();
    EXPECT_EQ(bus["color"], 0);
    EXPECT_EQ(bus["seats"], 4);
    EXPECT_EQ(bus["seated"], 0);
}

TEST_F(BoardHeadlessRun, AMalformedScriptOrAnUnloadableLevelRefusesTheRun) {
    HeadlessGameOptions options = Options();
    options.levelList = OneBusList();
    // A tap with a single number is refused while the script is read, so this run fails although
    // its level list is good.
    options.script = Write("bad.txt", "1 tap 2\n");
    Engine::World world;
    EXPECT_EQ(PlayHeadless(world, options), 1);

    HeadlessGameOptions broken = Options();
    // The list itself is valid JSON, and only the level text inside it is cut short. The refusal
    // must therefore come from loading the level, not from reading the list.
    broken.levelList = Write("broken.json", "{\"WapperList\": [{\"level\": \"{ no\"}], \"useQT\": false}");
    Engine::World second;
    EXPECT_EQ(PlayHeadless(second, broken), 1);
    // Both refused runs were given this same dump path, so one look covers the two of them.
    EXPECT_FALSE(std::filesystem::exists(dir / "state.json")) << "no dump for a run that never started";
}

// The dump is written as a new file put in place of the old one: a device, a pipe or a folder
// standing at its path is refused before the run and left as it is.
TEST_F(BoardHeadlessRun, ADumpPathThatIsNotARegularFileIsRefusedAndLeftAlone) {
    const std::filesystem::path pipe = dir / "pipe";
    // Opening a pipe write-only blocks until someone reads it, and nobody does here. A run that
    // opened this path to write its dump could hang instead of failing.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    std::filesystem::create_directories(dir / "folder");
    for (const std::filesystem::path& target : {pipe, dir / "folder"}) {
        HeadlessGameOptions options = Options();
        options.levelList = OneBusList();
        options.frames = 3;
        options.dumpState = target;
        Engine::World world;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(PlayHeadless(world, options), 1) << target;
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(target.string() + ": not a regular file"), std::string::npos) << said;
        // The frame count is still 0, so the path was refused before the first frame and not at
        // the end, when a long run would already have been spent.
        EXPECT_EQ(world.time.frameCount, 0) << "refused before the run";
    }
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
}

// Four steps on one player: win level 1 and press on to the next board, start again without a
// level, then start with a reset. The script's 220 frames count from the moment the win dialog is
// found; at 60 frames a second that is about 3.67 s, just after the buttons show at 3.55 s. A
// slower dialog needs a larger number here.
TEST_F(BoardHeadlessRun, WinningStoresTheNextLevelWhichTheNextRunOpensAndResetForgets) {
    HeadlessGameOptions options = Options();
    options.levelList = OneBusList();
    options.level = 1;
    // The win dialog's buttons show 3.55 s after it opens (no season pass teaser on level 1).
    options.script = Write("moves.txt", "5 tap-bus 0\n6 wait-popup PopupWin\n220 tap-ui PopupWin/Panel/Buttons/ButtonNext\n");
    options.frames = 900;  // the win, the dialog, its 2.5 s claim, the curtain and the next board
    int winCoins = 0;
    {
        // Each run's world lives in a block of its own, so one game has ended before the next one
        // starts from the stored data.
        Engine::World world;
        ASSERT_EQ(PlayHeadless(world, options), 0);
        winCoins = DataConnector::Instance()->GetDB_PopupConfig_Model(PopupConfigType::Win)->coin;
    }
    // With a row worth 0 coins the comparisons below would hold even if nothing had been paid.
    ASSERT_GT(winCoins, 0);
    nlohmann::json state = Dump();
    EXPECT_EQ(state["player"]["level"], 2);
    EXPECT_EQ(state["level"], 2) << "the next board is open";
    EXPECT_EQ(state["result"], "playing");
    EXPECT_EQ(state["player"]["coins"], winCoins) << "the win row's coins, paid once";

    HeadlessGameOptions again = Options();
    // An empty level makes the run open the one stored for the player. The options taken from
    // Options() ask for level 1, which would hide what was stored.
    again.level.reset();
    again.levelList = options.levelList;
    again.frames = 5;
    {
        Engine::World world;
        ASSERT_EQ(PlayHeadless(world, again), 0);
    }
    EXPECT_EQ(Dump()["level"], 2) << "without --level the player's own level opens";
    EXPECT_EQ(Dump()["player"]["coins"], winCoins) << "nothing paid twice";

    // The level is still left empty, so opening level 1 this time can only come from the stored
    // progress being gone.
    again.resetData = true;
    {
        Engine::World world;
        ASSERT_EQ(PlayHeadless(world, again), 0);
    }
    state = Dump();
    EXPECT_EQ(state["level"], 1);
    EXPECT_FALSE(std::filesystem::is_empty(dir / "backups")) << "the old data was backed up before the reset";
}

TEST_F(BoardHeadlessRun, ColourMarksAskedOnTheCommandLineShowForThatRunAndAreNotStored) {
    // Also false when there is no board or no bus on the lot. It looks at the running game, so it
    // has to be called before the world's block ends.
    const auto busMarkShows = [] {
        const Gameplay* board = Gameplay::Instance();
        return board && !board->lstCar.empty() && board->lstCar.front()->colourMark->node()->ActiveInHierarchy();
    };
    HeadlessGameOptions options = Options();
    options.levelList = OneBusList();
    options.frames = 30;
    options.colourMarks = true;
    {
        Engine::World world;
        ASSERT_EQ(PlayHeadless(world, options), 0);
        EXPECT_TRUE(busMarkShows());
        // The bus shows its mark while the player's own setting is still off: the option acts on
        // this run and does not write the setting.
        EXPECT_FALSE(DataManager::Instance()->GameSettingPrefs().colourMarks);
    }
    // The second run uses the same data folder, so a mark stored by the first one would show up
    // here.
    options.colourMarks = false;
    {
        Engine::World world;
        ASSERT_EQ(PlayHeadless(world, options), 0);
        EXPECT_FALSE(busMarkShows()) << "the first run's marks were left in the player's settings";
    }
}

TEST_F(BoardHeadlessRun, TheSameSeedPlaysTheSameGame) {
    HeadlessGameOptions options = Options();
    options.level = 7;
    options.autoplay = true;
    options.untilEnd = true;
    options.seed = 42;
    nlohmann::json first;
    for (int run = 0; run < 2; ++run) {
        // Each run a new player: a won run keeps its earnings for the next start.
        options.dataDir = dir / ("player" + std::to_string(run));
        // The seed is given twice, to the world when it is made and to the run through its
        // options. Both have the same value, so both games start from the same random state.
        Engine::World world({.seed = options.seed});
        ASSERT_EQ(PlayHeadless(world, options), 0);
        nlohmann::json dump = Dump();
        // The season pass counts down on the wall clock, which runs on between the two games.
        dump["bus_pass"].erase("seconds_left");
        // The second dump is compared with the first as a whole. Any field added to the dump that
        // depends on the wall clock or on the player's folder has to be erased above, as
        // seconds_left is, or this comparison fails.
        if (run == 0) first = dump;
        else EXPECT_EQ(dump, first);
    }
    // Two games that both got stuck in the same way would also be equal, so the win is asked for
    // separately.
    EXPECT_EQ(first["result"], "won") << first.dump(2);
}

// The samples of a mono 16-bit WAV file as the recording writes it (44-byte header).
std::vector<std::int16_t> WavSamples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Each sample takes two bytes, so the bytes after the header are halved. The file must hold at
    // least its 44 header bytes, because the subtraction is unsigned and would wrap round to a
    // huge size.
    std::vector<std::int16_t> samples((bytes.size() - 44) / 2);
    // The bytes are taken over as they stand. WAV stores samples with the low byte first, so this
    // reads them right on a machine that does the same.
    std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
    return samples;
}

TEST_F(BoardHeadlessRun, AnAutoplayedLevelIsRecordedByGameTimeAndAMutedRunIsSilent) {
    HeadlessGameOptions options = Options();
    options.level = 2;  // past the first level the music plays
    options.autoplay = true;
    options.frames = 600;
    options.audioOut = dir / "run.wav";
    // The loud and the muted run differ in this one option and write to the same file, which is
    // read and measured before the next run replaces it.
    for (const bool mute : {false, true}) {
        options.mute = mute;
        {
            Engine::World world;
            ASSERT_EQ(PlayHeadless(world, options), 0);
        }
        const std::vector<std::int16_t> samples = WavSamples(dir / "run.wav");
        // 600 frames at 60 a second are 10 s, and a mono file has Rate samples for each of them.
        // This must stop the test on failure, because the loops below index up to 10 * Rate - 1
        // without checking.
        ASSERT_EQ(samples.size(), 600u / 60u * Engine::AudioClip::Rate) << "600 frames make 10 s";
        int peak = 0;
        // Loudness is measured second by second. One figure for the whole recording could look
        // healthy although the music had dropped out for a while.
        for (std::size_t second = 0; second < 10; ++second) {
            double energy = 0;
            for (std::size_t i = 0; i < static_cast<std::size_t>(Engine::AudioClip::Rate); ++i) {
                const int s = samples[second * Engine::AudioClip::Rate + i];
                // Summed as double: the square of -32768 is 1,073,741,824, so two such samples
                // already overflow an int.
                energy += double(s) * s;
                peak = std::max(peak, std::abs(s));
            }
            const double rms = std::sqrt(energy / Engine::AudioClip::Rate);
            if (mute) {
                // The root mean square is exactly 0 only if every sample in that second is 0, so
                // no tolerance is needed.
                EXPECT_EQ(rms, 0.0) << "second " << second;
            } else {
                EXPECT_GT(rms, 300.0) << "second " << second;
            }
        }
        if (!mute) {
            // A 16-bit sample ends at 32767. Staying below 30000 shows that the mixed sounds keep
            // some room and are not cut off at the top.
            EXPECT_LT(peak, 30000) << "nothing clips";
        }
    }
}

TEST_F(BoardHeadlessRun, TheDumpLogsTheSoundsOfATapAndItsBoarding) {
    const nlohmann::json sounds = PlayOneScriptedBusTap()["sounds"];
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds[0]["name"], "CarChose");
    EXPECT_NEAR(sounds[0]["volume"].get<double>(), 0.6, 1e-6);
    // The tap's pitch is checked against a range and not a fixed value, unlike the seat sounds
    // below.
    EXPECT_GE(sounds[0]["pitch"].get<double>(), 0.95);
    EXPECT_LE(sounds[0]["pitch"].get<double>(), 1.1);
    std::vector<double> seats;
    for (const auto& play : sounds)
        if (play["name"] == "Seat") seats.push_back(play["pitch"].get<double>());
    // One seat sound for each of the bus's four seats. The count must hold before the loop below
    // reads four entries.
    ASSERT_EQ(seats.size(), 4u) << sounds.dump();
    // Passengers that sit down in quick succession climb like a piano run.
    const std::vector<double> run{1.0, 1.0, 1.1, 1.2};
    for (std::size_t i = 0; i < run.size(); ++i) EXPECT_NEAR(seats[i], run[i], 1e-6) << sounds.dump();
    std::vector<std::string> names;
    for (const auto& play : sounds) names.push_back(play["name"]);
    // The complete list in order: any further sound played during this short game, or a fanfare
    // moved before CarFull, fails here. The first two seats share pitch 1.0, and each later one
    // rises by 0.1.
    EXPECT_EQ(names, (std::vector<std::string>{"CarChose", "Seat", "Seat", "Seat", "Seat", "CarFull", "Trumpets", "Trumpets"}))
        << "the full bus sounds on its way out, the win with a fanfare from each trumpet";
}

}  // namespace
