// The sandbox stand-ins of attribution, the network country and remote configuration: what their
// knobs make them answer, when, and what they keep.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Settings.h"
#include "platform/core/World.h"
#include "platform/services/SandboxAttribution.h"
#include "platform/services/SandboxNetworkCountry.h"
#include "platform/services/SandboxRemoteConfig.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

Engine::Settings Knobs(const char* json) { return Engine::Settings().Overlaid(nlohmann::ordered_json::parse(json)); }

class SandboxServices : public ::testing::Test {
protected:
    // The folder carries the test's name, so two tests of this fixture do not meet in the same
    // files.
    std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) /
                                (std::string("busyard-sandbox-") +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        // A run that was cut short may have left files here, and an old analytics or remote file
        // would change the results.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    // The cast drops a part frame, and Frame as a float is slightly above 1/60, so whole products
    // lose a frame: 1.9 s gives 113 steps, not 114, and 0.2 s gives 11. Leave a margin around a
    // deadline: 113 + 11 = 124 frames is about 2.07 s, just past a delay of 2 s.
    void StepSeconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Frame); ++i) world.Step(Frame);
    }
    std::shared_ptr<Engine::AnalyticsLog> Log() {
        return std::make_shared<Engine::AnalyticsLog>(dir / "analytics.jsonl", "s1");
    }
    std::vector<nlohmann::json> Lines() {
        std::vector<nlohmann::json> lines;
        std::ifstream in(dir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    Engine::World world;
};

TEST_F(SandboxServices, ConversionDataArrivesAfterItsDelayAlsoForALateListenerAndIsRecorded) {
    Engine::SandboxAttribution attribution(
        world, Knobs(R"({"attribution": {"campaign": "spring_cpa", "userId": "u-7", "delaySeconds": 2}})"), Log());
    std::vector<std::string> heard;
    attribution.AddConversionListener([&](const Engine::ConversionData& d) { heard.push_back(d.campaign + "/" + d.userId); });
    // Removed before the data is due, so a "removed" entry in the list would mean that the removal
    // did not take effect.
    const auto removed = attribution.AddConversionListener([&](const Engine::ConversionData&) { heard.push_back("removed"); });
    attribution.RemoveConversionListener(removed);
    StepSeconds(1.9);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(attribution.UserId(), "");
    StepSeconds(0.2);
    EXPECT_EQ(heard, std::vector<std::string>{"spring_cpa/u-7"});
    EXPECT_EQ(attribution.UserId(), "u-7");

    // The data has already arrived here; a listener added now still gets it, but one frame later.
    attribution.AddConversionListener([&](const Engine::ConversionData& d) { heard.push_back("late " + d.campaign); });
    EXPECT_EQ(heard.size(), 1u) << "never inside the asking call";
    world.Step(Frame);
    EXPECT_EQ(heard.back(), "late spring_cpa");

    attribution.LogAdRevenue({"ad_mediation", "USD", 0.5, {{"ad_format", "unit"}}});
    attribution.LogEvent("purchase", {{"currency", "EUR"}, {"revenue", "2.99"}});
    const std::vector<nlohmann::json> lines = Lines();
    // One conversion line, one revenue line and one event line: serving the late listener did not
    // record the conversion a second time.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["attribution"], "conversion_data");
    EXPECT_EQ(lines[0]["params"], (nlohmann::json{{"campaign", "spring_cpa"}, {"user_id", "u-7"}}));
    EXPECT_EQ(lines[1]["params"]["revenue"], 0.5);
    EXPECT_EQ(lines[2]["attribution"], "purchase");
    EXPECT_EQ(lines[2]["session"], "s1");
}

TEST_F(SandboxServices, AnEventLineKeepsEachParameterValueItsType) {
    // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold; passing through
    // one would turn it into 9007199254740992.
    Log()->Event("reward_show", {{"point", std::string("sort")}, {"complete_rate", std::int64_t{9007199254740993}},
                                 {"value", 0.125}});
    const std::vector<nlohmann::json> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    const nlohmann::json& params = lines[0]["params"];
    EXPECT_TRUE(params["point"].is_string());
    EXPECT_EQ(params["complete_rate"].get<std::int64_t>(), 9007199254740993) << "64-bit, not squeezed through a double";
    EXPECT_TRUE(params["value"].is_number_float());
    EXPECT_EQ(lines[0]["event"], "reward_show");
    EXPECT_TRUE(std::string(lines[0]["time"]).ends_with("Z"));
}

TEST_F(SandboxServices, ConversionDataThatNeverComesCallsNoOne) {
    Engine::SandboxAttribution attribution(world, Knobs(R"({"attribution": {"deliver": false}})"), Log());
    int heard = 0;
    attribution.AddConversionListener([&](const Engine::ConversionData&) { ++heard; });
    StepSeconds(60);
    EXPECT_EQ(heard, 0);
}

TEST_F(SandboxServices, TheCountryComesFromItsKnobsOrTheEnvironmentOrIsAbsentOrFails) {
    struct Case {
        const char* knobs;
        const char* environment;  // BUSYARD_COUNTRY, or null for unset
        bool ok;
        const char* answer;  // the code, or the failure
    };
    // The rows fix the precedence: a mode of "absent" or "fail" wins over a code, a code wins over
    // the environment, and with neither the call succeeds with an empty string. The environment's
    // "jp" comes back in the case it was given.
    const Case cases[] = {
        {R"({"country": {"code": "DE"}})", "jp", true, "DE"},
        {"{}", "jp", true, "jp"},
        {"{}", nullptr, true, ""},
        {R"({"country": {"code": "DE", "mode": "absent"}})", "jp", true, ""},
        {R"({"country": {"mode": "fail", "error": "no SIM"}})", "jp", false, "no SIM"},
    };
    for (const Case& c : cases) {
        if (c.environment) setenv("BUSYARD_COUNTRY", c.environment, 1);
        else unsetenv("BUSYARD_COUNTRY");
        // Built anew for each case, after the variable is set, so it does not matter whether the
        // variable is read on construction or on the call.
        Engine::SandboxNetworkCountry country(Knobs(c.knobs));
        const Engine::Outcome<std::string> code = country.CountryCode();
        EXPECT_EQ(static_cast<bool>(code), c.ok) << c.knobs;
        EXPECT_EQ(code ? *code : code.error, c.answer) << c.knobs;
    }
    // The environment belongs to the whole process, so a value left here would reach later tests.
    unsetenv("BUSYARD_COUNTRY");
}

TEST_F(SandboxServices, RemoteValuesActivatedOnceStayActiveForALaterRunWhoseFetchFails) {
    const std::filesystem::path kept = dir / "remote_config.json";
    {
        // The inner scope ends the first run: what the second instance knows can come only from
        // the kept file.
        Engine::SandboxRemoteConfig remote(Knobs(R"({"remote": {"delaySeconds": 1}})"),
                                           Engine::RemoteValues{{"enable_banner", "true"}}, kept);
        std::optional<bool> done;
        remote.Fetch(0, [&](bool ok) { done = ok; });
        StepSeconds(0.9);
        EXPECT_FALSE(done);
        StepSeconds(0.2);
        ASSERT_EQ(done, true);
        EXPECT_EQ(remote.GetValue("enable_banner"), std::nullopt) << "fetched, not yet active";
        remote.Activate();
        EXPECT_EQ(remote.GetValue("enable_banner"), "true");
    }
    Engine::SandboxRemoteConfig later(Knobs(R"({"remote": {"fetch": "fail"}})"), std::nullopt, kept);
    // The activated values are there before this run has fetched anything.
    EXPECT_EQ(later.GetValue("enable_banner"), "true");
    std::optional<bool> done;
    later.Fetch(0, [&](bool ok) { done = ok; });
    world.Step(Frame);
    EXPECT_EQ(done, false);
    // Activating after a failed fetch must not replace the kept values with nothing.
    later.Activate();
    EXPECT_EQ(later.ActiveValues(), (Engine::RemoteValues{{"enable_banner", "true"}}));
}

TEST_F(SandboxServices, AWaitingFetchEndsOnlyWhenTheScriptAnswers) {
    Engine::SandboxRemoteConfig remote(Knobs(R"({"remote": {"fetch": "wait"}})"), Engine::RemoteValues{{"k", "v"}},
                                       dir / "remote_config.json");
    std::optional<bool> done;
    remote.Fetch(0, [&](bool ok) { done = ok; });
    // Five seconds without an answer shows that "wait" is not merely a long default delay.
    StepSeconds(5);
    EXPECT_FALSE(done);
    EXPECT_TRUE(remote.FetchWaiting());
    remote.Answer(false);
    EXPECT_FALSE(done) << "the answer comes at the next frame boundary";
    world.Step(Frame);
    EXPECT_EQ(done, false);
}

// A second start-up on the same world installs new stand-ins while the old ones' answers still wait.
TEST_F(SandboxServices, AStandInReplacedBeforeItsAnswerIsDueAnswersNothing) {
    int answers = 0;
    auto remote = std::make_unique<Engine::SandboxRemoteConfig>(Knobs(R"({"remote": {"delaySeconds": 1}})"),
                                                                Engine::RemoteValues{}, dir / "remote_config.json");
    remote->Fetch(0, [&](bool) { ++answers; });
    Engine::RemoteConfigService::Install(world, std::move(remote));
    auto attribution = std::make_unique<Engine::SandboxAttribution>(world, Knobs(R"({"attribution": {"delaySeconds": 1}})"), Log());
    attribution->AddConversionListener([&](const Engine::ConversionData&) { ++answers; });
    Engine::AttributionService::Install(world, std::move(attribution));

    // The replacements give no answers of their own: this one is not asked to fetch and the
    // attribution one has "deliver" off. So a count above zero could come only from the old pair.
    Engine::RemoteConfigService::Install(world, std::make_unique<Engine::SandboxRemoteConfig>(
                                                    Knobs("{}"), std::nullopt, dir / "remote_config.json"));
    Engine::AttributionService::Install(world, std::make_unique<Engine::SandboxAttribution>(
                                                   world, Knobs(R"({"attribution": {"deliver": false}})"), Log()));
    StepSeconds(2);
    EXPECT_EQ(answers, 0);
}

}  // namespace
