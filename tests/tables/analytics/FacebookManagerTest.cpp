// The social SDK started at creation: activated at once when already initialised, after its
// initialisation otherwise, a failure logged; game time stands still while its screens cover the game.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/SandboxSocialSdk.h"
#include "tables/analytics/FacebookManager.h"

namespace {

// The knobs are JSON text laid over the sandbox settings. Both counts are running totals, so the
// already initialised case expects 1 and then 1 (the step adds no second activation), while "{}"
// expects 0 and then 1.
struct StartCase {
    const char* knobs;
    int activationsAtCreation;
    int activationsLater;
    bool failureLogged;
};

TEST(FacebookManager, ActivatesTheAppOnceTheSdkIsInitialisedAndLogsAFailedInitialisation) {
    const StartCase cases[] = {
        {R"({"social": {"initialised": true}})", 1, 1, false},
        {"{}", 0, 1, false},
        {R"({"social": {"initFails": true}})", 0, 0, true},
    };
    for (const StartCase& c : cases) {
        Engine::World world;
        auto owned = std::make_unique<Engine::SandboxSocialSdk>(Engine::Settings().Overlaid(nlohmann::ordered_json::parse(c.knobs)));
        // Install takes the owning pointer, so this reference, taken before the move, is how the
        // test still reaches the sandbox.
        Engine::SandboxSocialSdk& sdk = *owned;
        Engine::SocialSdk::Install(world, std::move(owned));
        // Capturing starts before the manager is created, so a failure logged during creation or
        // during the step is caught alike.
        const Engine::Log::Capture log;
        FacebookManager::Instance();
        EXPECT_EQ(sdk.Activations(), c.activationsAtCreation) << c.knobs;
        world.Step(1.0f / 60.0f);
        EXPECT_EQ(sdk.Activations(), c.activationsLater) << c.knobs;
        EXPECT_EQ(log.Contains("Social SDK: initialisation failed"), c.failureLogged) << c.knobs;
    }
}

TEST(FacebookManager, GameTimeStandsStillWhileTheSdkScreenCoversTheGame) {
    Engine::World world;
    FacebookManager::Instance();
    // A cast to a reference throws std::bad_cast if the world's service is another type, so the
    // test fails here and never reads a wrong object.
    auto& sdk = dynamic_cast<Engine::SandboxSocialSdk&>(Engine::SocialSdk::Of(world));
    sdk.ShowOwnScreen(true);
    EXPECT_EQ(world.time.timeScale, 0.0f);
    sdk.ShowOwnScreen(false);
    EXPECT_EQ(world.time.timeScale, 1.0f);
}

}  // namespace
