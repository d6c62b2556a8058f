// The ad stand-in on its own: fills spread evenly by the fill rate, knobs that cannot be used keep
// their defaults, and the account key never reaches the log.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/World.h"
#include "platform/services/AdSandbox.h"

namespace {

// Drives the ad sandbox through its public calls and checks its fills, its knobs and what it logs.
// Loads() gives a sandbox a world of its own and a Recorder, which turns the load callbacks into a
// list of hits and misses in the order they arrive. Answers come while the world steps, so a test
// has to step it before it looks at a result.
struct Recorder : Engine::AdListener {
    std::vector<bool> fills;
    void OnAdLoaded(Engine::AdKind, const std::string&) override { fills.push_back(true); }
    void OnAdLoadFailed(Engine::AdKind, const std::string&, const std::string&) override { fills.push_back(false); }
};

Engine::AdSandboxKnobs Knobs(const nlohmann::ordered_json& ads) {
    return Engine::AdSandboxKnobs::From(Engine::Settings().Overlaid({{"ads", ads}}));
}

// With no load delay and one world step after each load, the answer to a load is in before the
// next is asked, so entry i of the list belongs to load i.
std::vector<bool> Loads(double fillRate, int count) {
    Engine::World world;
    Engine::AdSandboxKnobs knobs;
    knobs.fillRate = fillRate;
    knobs.loadSeconds = 0;
    Engine::AdSandbox sandbox(world, knobs);
    Recorder recorder;
    sandbox.SetListener(&recorder);
    for (int i = 0; i < count; ++i) {
        sandbox.Load(Engine::AdKind::Rewarded, "unit");
        world.Step(1.0f / 60);
    }
    return recorder.fills;
}

TEST(AdSandboxFill, TheRateSpreadsFillsEvenlyOverTheLoads) {
    EXPECT_EQ(Loads(1, 3), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(Loads(0, 3), (std::vector<bool>{false, false, false}));
    // Load n fills when n times the rate reaches a new whole number: at 0.5 the products are 0.5,
    // 1, 1.5 and 2, so loads 2 and 4 fill.
    EXPECT_EQ(Loads(0.5, 4), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(Loads(0.25, 8), (std::vector<bool>{false, false, false, true, false, false, false, true}));
}

TEST(AdSandboxKnobs, ValuesThatCannotBeUsedKeepTheirDefaultsWithAWarning) {
    Engine::Log::Capture log;
    const Engine::AdSandboxKnobs knobs =
        Knobs({{"fillRate", 1.5}, {"loadSeconds", -2}, {"adSeconds", "long"}, {"reward", "sometimes"}});
    const Engine::AdSandboxKnobs defaults;
    EXPECT_EQ(knobs.fillRate, defaults.fillRate);
    EXPECT_EQ(knobs.loadSeconds, defaults.loadSeconds);
    EXPECT_EQ(knobs.adSeconds, defaults.adSeconds);
    EXPECT_EQ(knobs.reward, defaults.reward);
    // At least one warning for each of the four refused values: above 1, negative, text for a
    // number, and an unknown word.
    EXPECT_GE(log.Count(Engine::Log::Level::Warning), 4);
    const Engine::AdSandboxKnobs set = Knobs({{"fillRate", 0.5}, {"reward", "after"}, {"adSeconds", 2}});
    EXPECT_EQ(set.fillRate, 0.5);
    EXPECT_EQ(set.reward, Engine::AdSandboxKnobs::RewardNotice::AfterClose);
    EXPECT_EQ(set.adSeconds, 2);
}

TEST(AdSandboxKey, TheAccountKeyIsNeverLogged) {
    Engine::World world;
    Engine::AdSandbox sandbox(world, {});
    Engine::Log::Capture log;
    const std::string key = "dObiMWnm06aBAUhwYKk8YlL9r_V22WzAfYGOVUX03Gv_51hnbwmW-CbgeQ6E4gNxQW9C1xReMlPHbGGUC7LN36";
    sandbox.Initialise(key);
    world.Step(1.0f / 60);
    EXPECT_TRUE(sandbox.IsInitialised());
    // Searching for the first 12 characters also catches a key that was logged shortened.
    for (const auto& line : log.lines) EXPECT_EQ(line.text.find(key.substr(0, 12)), std::string::npos) << line.text;
}

}  // namespace
