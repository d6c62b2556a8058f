// Scripts against the screens: taps on popup nodes, waits for popups, and the errors that stop a run.
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "headless/ScreenProbe.h"
#include "headless/ScriptRun.h"
#include "platform/core/World.h"

namespace {

// Screens as a test sets them: which popups are open and where each tappable node is.
class FakeScreens : public ScreenProbe {
public:
    // The transparent comparator lets count and find below take a string_view directly, without
    // building a std::string for each lookup.
    std::set<std::string, std::less<>> open;
    std::map<std::string, glm::vec2, std::less<>> nodes;

    std::string SceneName() const override { return "GamePlay"; }
    std::vector<std::string> OpenPopups() const override { return {open.begin(), open.end()}; }
    std::vector<std::string> Toasts() const override { return {}; }
    bool IsPopupOpen(std::string_view key) const override { return open.count(key) > 0; }
    Engine::Outcome<glm::vec2> TapPoint(std::string_view path) const override {
        const auto node = nodes.find(path);
        // A path missing from nodes is refused with this fixed reason, and the tests match it word
        // for word at the end of the stop message.
        if (node == nodes.end()) return Engine::Outcome<glm::vec2>::Fail("the node is covered by Mask");
        return Engine::Outcome<glm::vec2>::Ok(node->second);
    }
    std::optional<std::string> PressTowardsBoard() const override { return std::nullopt; }
};

// A script that does not parse fails the test through EXPECT and yields an empty list, since
// ASSERT cannot be used in a function that returns a value; the test body still runs on.
std::vector<ScriptAction> Read(const std::string& text) {
    std::istringstream in(text);
    auto script = ReadScript(in, "s");
    EXPECT_TRUE(script) << script.error;
    return script ? *script : std::vector<ScriptAction>{};
}

class ScriptRunTest : public ::testing::Test {
protected:
    // Runs the script's actions due before `frame` and applies them as the frame's input would.
    std::optional<std::string> Before(ScriptRun& run, int frame) {
        // BeforeFrame has to come first: BeginFrame then turns what the script did into the input
        // state the tests read right after this call. The stop message is kept across it, and
        // nullopt means the script goes on.
        auto stopped = run.BeforeFrame(world, frame);
        world.input.BeginFrame();
        return stopped;
    }
    Engine::World world;
    FakeScreens screens;
};

TEST_F(ScriptRunTest, LinesAfterAWaitCountFromTheFrameThePopupIsOpen) {
    screens.nodes["PopupSetting/Panel/ButtonClose"] = {100.0f, 200.0f};
    // Frame numbers start again at zero in the frame the wait is met. The popup opens at frame 25,
    // before that frame's script step, so the line marked 3 falls on 25 + 3 = 28, not on 3 or 26.
    const auto script = Read("2 wait-popup PopupSetting\n3 tap-ui PopupSetting/Panel/ButtonClose\n");
    ScriptRun run(script, "s", &screens);
    for (int frame = 0; frame < 40; ++frame) {
        if (frame == 25) screens.open.insert("PopupSetting");
        ASSERT_EQ(Before(run, frame), std::nullopt);
        // Equality also checks the release: the tap holds the input down in frame 28 alone, and it
        // is up again in frame 29.
        EXPECT_EQ(world.input.down, frame == 28) << "frame " << frame;
    }
    EXPECT_EQ(world.input.position, glm::vec2(100.0f, 200.0f));
    EXPECT_EQ(run.Unfinished(40), std::nullopt);
}

TEST_F(ScriptRunTest, ARefusedTapUiStopsTheScriptNamingTheLineAndTheReason) {
    screens.open.insert("PopupGamePlay");
    const auto script = Read("# taps\n1 tap 10 10\n4 tap-ui PopupGamePlay/Bottom/ButtonSort\n9 tap 20 20\n");
    ScriptRun run(script, "moves.txt", &screens);
    for (int frame = 0; frame < 4; ++frame) ASSERT_EQ(Before(run, frame), std::nullopt);
    EXPECT_EQ(Before(run, 4),
              "moves.txt:3: tap-ui PopupGamePlay/Bottom/ButtonSort refused at frame 4: the node is covered by Mask");

    // Without screens a plain tap still works, as it needs no node, so the run passes frame 1 and
    // stops only at the tap-ui.
    ScriptRun blind(script, "moves.txt", nullptr);
    for (int frame = 0; frame < 4; ++frame) ASSERT_EQ(Before(blind, frame), std::nullopt);
    EXPECT_EQ(Before(blind, 4),
              "moves.txt:3: tap-ui PopupGamePlay/Bottom/ButtonSort refused at frame 4: no screens are open");
}

TEST_F(ScriptRunTest, AWaitForAPopupThatNeverOpensIsAnErrorAtTheEnd) {
    // The last line may name frame 0 after a line naming 5, because its count starts at the wait.
    // As the popup never opens, that tap must stay unmade.
    const auto script = Read("1 tap 10 10\n5 wait-popup PopupWin\n0 tap 20 20\n");
    ScriptRun run(script, "s", &screens);
    for (int frame = 0; frame < 5; ++frame) ASSERT_EQ(Before(run, frame), std::nullopt);
    // Frames 0 to 4 have run and the wait is due at 5, so it has not begun and is no error yet.
    EXPECT_EQ(run.Unfinished(5), std::nullopt) << "the run ended before the wait's frame";
    for (int frame = 5; frame < 50; ++frame) ASSERT_EQ(Before(run, frame), std::nullopt);
    // Plain taps are scaled by half on each axis here, so 10 10 lands on (5, 5); the held-back tap
    // would have left (10, 10). Points from TapPoint are used unscaled.
    EXPECT_EQ(world.input.position, glm::vec2(10.0f, 10.0f) * glm::vec2(540.0f / 1080.0f, 960.0f / 1920.0f))
        << "the tap after the wait was never made";
    EXPECT_EQ(run.Unfinished(50), "s:2: popup PopupWin never opened (the run ended at frame 50)");
}

TEST_F(ScriptRunTest, AWaitForABoardThatNeverStandsStillIsAnErrorAtTheEnd) {
    // No board is open, so none ever stands still.
    const auto script = Read("0 wait-board\n0 tap 10 10\n");
    ScriptRun run(script, "s", &screens);
    for (int frame = 0; frame < 10; ++frame) {
        ASSERT_EQ(Before(run, frame), std::nullopt);
        EXPECT_FALSE(world.input.down) << "frame " << frame;
    }
    EXPECT_EQ(run.Unfinished(10), "s:1: the board never stood still (the run ended at frame 10)");
}

TEST_F(ScriptRunTest, ALineFarPastAWaitNeverComesEarly) {
    // The last frame a line may name, counted from a popup that opened late in the run.
    screens.open.insert("PopupGamePlay");
    screens.nodes["PopupGamePlay/Top/ButtonSetting"] = {100.0f, 200.0f};
    // The wait ends at frame 30, so the next lines are due at 30 + 2147483647, which does not fit
    // a 32-bit int. A sum that wrapped would turn negative and look long overdue, making the tap
    // come at once.
    const auto script = Read("30 wait-popup PopupGamePlay\n2147483647 tap-ui PopupGamePlay/Top/ButtonSetting\n"
                             "2147483647 wait-popup PopupWin\n");
    ScriptRun run(script, "s", &screens);
    for (int frame = 0; frame < 60; ++frame) {
        ASSERT_EQ(Before(run, frame), std::nullopt);
        EXPECT_FALSE(world.input.down) << "frame " << frame;
    }
    EXPECT_EQ(run.Unfinished(60), std::nullopt) << "the run ended long before the line's frame";
}

TEST_F(ScriptRunTest, MessagesQuoteTheScriptsWordsShortAndPrintable) {
    screens.open.insert("PopupGamePlay");
    const std::string longName(300, 'A');
    // The quoted path is cut after 60 characters: "PopupGamePlay/" takes 14, which leaves 46 of
    // the 300 letters before the dots.
    const auto script = Read("1 tap-ui PopupGamePlay/" + longName + "\n");
    ScriptRun run(script, "s", &screens);
    ASSERT_EQ(Before(run, 0), std::nullopt);
    const auto refused = Before(run, 1);
    ASSERT_TRUE(refused);
    EXPECT_EQ(*refused, "s:1: tap-ui PopupGamePlay/" + std::string(46, 'A') +
                            "... refused at frame 1: the node is covered by Mask");

    // The escape byte must come out as the four printable characters \x1B, so a terminal showing
    // the message does not act on it as a colour code.
    const auto waiting = Read("1 wait-popup Popup\x1b[31mWin\n");
    ScriptRun waits(waiting, "s", &screens);
    for (int frame = 0; frame < 5; ++frame) ASSERT_EQ(Before(waits, frame), std::nullopt);
    EXPECT_EQ(waits.Unfinished(5), "s:1: popup Popup\\x1B[31mWin never opened (the run ended at frame 5)");
}

}  // namespace
