// Scripted headless runs that tap the board's locked Ads bay and steer the ad sandbox through each of
// its failure modes; the dump tells what the player got.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/HeadlessGame.h"
#include "platform/core/World.h"
#include "support/BoardHarness.h"

namespace {

// The locked Ads bay on the reference screen of a 540 × 960 run of the one-bus level.
constexpr const char* TapAdsBay = "tap 624 1240";

struct AdScriptCase {
    const char* name;
    std::string script;
    bool bayOpened;
    int completions;
    bool toast;  // "no video" on screen at the end
    int frames;  // the run's length: a toast shows for about a second
};

void PrintTo(const AdScriptCase& c, std::ostream* out) { *out << c.name; }

class AdScript : public ::testing::TestWithParam<AdScriptCase> {
protected:
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                (std::string("busyard-adscript-") + GetParam().name);
    void SetUp() override {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
};

TEST_P(AdScript, TheBayOpensOnlyWhenTheVideoIsWatched) {
    const AdScriptCase& c = GetParam();
    std::ofstream(dir / "ads.txt") << c.script;
    HeadlessGameOptions options;
    options.level = 1;
    options.dataDir = dir;
    options.levelList = WriteOneBusList(dir / "list.json");
    options.script = dir / "ads.txt";
    options.frames = c.frames;
    options.dumpState = dir / "state.json";
    Engine::World world;
    ASSERT_EQ(PlayHeadless(world, options), 0);
    const nlohmann::json state = nlohmann::json::parse(std::ifstream(dir / "state.json"));
    int opened = 0;
    for (const auto& bay : state["bays"])
        if (bay["type"] == "Ads" && !bay["locked"]) ++opened;
    EXPECT_EQ(opened, c.bayOpened ? 1 : 0) << state["bays"];
    EXPECT_EQ(state["ads"]["completions"], c.completions);
    const auto& toasts = state["toasts"];
    const bool told = std::find(toasts.begin(), toasts.end(), "No video available right now. Please try again later.") != toasts.end();
    EXPECT_EQ(told, c.toast) << toasts;
    EXPECT_EQ(state["ads"]["showing"], nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, AdScript,
    ::testing::Values(
        AdScriptCase{"Watched", std::string("90 ") + TapAdsBay + "\n100 ad reward\n", true, 1, false, 130},
        AdScriptCase{"Skipped", std::string("90 ") + TapAdsBay + "\n100 ad skip\n", false, 0, false, 130},
        // The player's own close button, through the popup's hit test: before the end, and after it.
        AdScriptCase{"CloseButtonBeforeTheEnd",
                     std::string("90 ") + TapAdsBay + "\n150 tap-ui PopupSandboxAd/ButtonClose\n", false, 0, false, 180},
        AdScriptCase{"CloseButtonAfterTheEnd",
                     std::string("90 ") + TapAdsBay + "\n420 tap-ui PopupSandboxAd/ButtonClose\n", true, 1, false, 450},
        AdScriptCase{"NoFill", std::string("0 ad nofill\n90 ") + TapAdsBay + "\n", false, 0, true, 110},
        AdScriptCase{"ShowFails", std::string("0 ad fail\n90 ") + TapAdsBay + "\n", false, 0, false, 110},
        // A load that answers 10 s late: the tap before the answer is told no, one after it plays.
        AdScriptCase{"LateBeforeTheAnswer", std::string("0 ad late 10\n90 ") + TapAdsBay + "\n", false, 0, true, 110},
        AdScriptCase{"LateAfterTheAnswer", std::string("0 ad late 10\n700 ") + TapAdsBay + "\n710 ad reward\n", true, 1,
                     false, 730},
        AdScriptCase{"NeverAnswers", std::string("0 ad never\n700 ") + TapAdsBay + "\n", false, 0, true, 720}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
