// The services' answers: never inside the asking call, due ones in order at a frame boundary, later
// ones on unscaled time; and the sandbox knobs laid over the shipped ones.
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/services/SandboxConfig.h"

namespace {

// Checks the world's inbox, where services post their answers, and the loading of a sandbox
// overlay file. Posted callbacks run inside World::Step, so the tests post, step and then look at
// what was heard. The overlay test writes a file, loads it over the shipped settings and then
// spoils and removes it to see both refused.
TEST(ServiceInbox, AnswersWaitForTheFrameAndComeInTheOrderTheyFellDue) {
    Engine::World world;
    std::vector<std::string> heard;
    world.inbox.PostAfter(0.5, [&] { heard.push_back("late"); });
    world.inbox.Post([&] { heard.push_back("first"); });
    world.inbox.Post([&] {
        heard.push_back("second");
        // A callback posted during delivery waits for the next step, so an answer that asks again
        // cannot keep one frame busy for ever.
        world.inbox.Post([&] { heard.push_back("posted while delivering"); });
    });
    EXPECT_TRUE(heard.empty()) << "an answer never arrives inside the call that asked";

    world.Step(1.0f / 60.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(heard.back(), "posted while delivering");
    EXPECT_EQ(world.inbox.Waiting(), 1);

    // Paused game time does not hold a service back: the delay runs on unscaled time.
    world.time.timeScale = 0.0f;
    // Thirty frames are about 0.5 s, and with the two before them the 0.5 s delay has passed even
    // though scaled time stands still.
    for (int frame = 0; frame < 30; ++frame) world.Step(1.0f / 60.0f);
    EXPECT_EQ(heard.back(), "late");
    EXPECT_EQ(world.inbox.Waiting(), 0);
}

TEST(ServiceInbox, AnotherThreadMayPostAndTheWorldsEndDropsWhatIsLeft) {
    int delivered = 0;
    {
        Engine::World world;
        // The thread is joined before the step, and the callbacks run in Step on this thread, so
        // the plain int has no concurrent access.
        std::thread([&] {
            for (int i = 0; i < 100; ++i) world.inbox.Post([&] { ++delivered; });
        }).join();
        // Not due for a minute, so it is still waiting when the world is destroyed and must not
        // run then.
        world.inbox.PostAfter(60.0, [&] { ++delivered; });
        world.Step(1.0f / 60.0f);
        EXPECT_EQ(delivered, 100);
    }
    EXPECT_EQ(delivered, 100);
}

TEST(SandboxConfig, AnOverlayChangesOnlyTheKeysItNamesAndABadOneIsRefused) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("busyard-sandbox-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << R"({"ads": {"fillRate": 0.25}, "extra": {"x": 1}})";
    Engine::Outcome<Engine::Settings> config = Engine::SandboxConfig::Load(file);
    ASSERT_TRUE(config) << config.error;
    EXPECT_DOUBLE_EQ(config->GetDouble("ads.fillRate"), 0.25);
    EXPECT_EQ(config->GetInt("extra.x"), 1);
    EXPECT_TRUE(config->Has("store")) << "the shipped sections stay";

    // Opening the stream again truncates the file, and the temporary closes at the end of the
    // statement, so Load sees just the broken text.
    std::ofstream(file) << R"([1, 2)";
    config = Engine::SandboxConfig::Load(file);
    EXPECT_FALSE(config);
    EXPECT_NE(config.error.find(file.string()), std::string::npos) << config.error;
    std::filesystem::remove(file);
    EXPECT_FALSE(Engine::SandboxConfig::Load(file)) << "a missing overlay is refused, not ignored";
}

}  // namespace
