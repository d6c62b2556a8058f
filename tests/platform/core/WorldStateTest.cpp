// What a world keeps for itself: its random sequence, its settings, the values of the layers above and
// what they clear at its teardown. Two worlds, one inside the other's life, never disturb each other.
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/core/World.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Node.h"

namespace {

std::vector<std::uint32_t> Draws(Engine::RandomGenerator& generator, int count) {
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < count; ++i) draws.push_back(generator.NextUInt());
    return draws;
}

TEST(WorldState, TwoWorldsWithDifferentSeedsDrawTheirOwnSequences) {
    Engine::RandomGenerator one(1), two(2);
    const std::vector<std::uint32_t> expectedOne = Draws(one, 8), expectedTwo = Draws(two, 8);

    Engine::World first({.seed = 1});
    std::vector<std::uint32_t> drawnOne = Draws(first.random, 4);
    {
        Engine::World second({.seed = 2});  // made and used while the first world runs
        EXPECT_EQ(&Engine::Random::Shared(), &second.random) << "the current world's generator";
        EXPECT_EQ(Draws(Engine::Random::Shared(), 8), expectedTwo);
        for (std::uint32_t draw : Draws(first.random, 4)) drawnOne.push_back(draw);
    }
    EXPECT_EQ(drawnOne, expectedOne) << "the second world neither reseeded nor drew from the first";
    EXPECT_EQ(&Engine::Random::Shared(), &first.random);
}

TEST(WorldState, EachWorldReadsItsOwnSettings) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("busyard-world-settings-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << R"({"cipher": {"pass": "own"}})";
    Engine::World shipped;
    const std::string shippedPass = shipped.settings.GetString("cipher.pass");
    {
        Engine::World own({.settingsFile = file});
        EXPECT_EQ(Engine::Settings::Current().GetString("cipher.pass"), "own");
    }
    std::filesystem::remove(file);
    EXPECT_NE(shippedPass, "own");
    EXPECT_EQ(Engine::Settings::Current().GetString("cipher.pass"), shippedPass) << "the other world's file did not stay";
}

// A value of a layer above, and a behaviour that reads it while its scene goes down.
struct Ledger {
    std::vector<std::string>* log;
    ~Ledger() { log->push_back("services"); }
};
struct Watcher : Engine::Behaviour {
    std::vector<std::string>* log = nullptr;
    void OnDestroy() override { log->push_back("scene"); }
};

TEST(WorldState, TeardownRunsTheHooksAfterTheScenesAndBeforeTheServices) {
    std::vector<std::string> log;
    {
        Engine::World world;
        world.services.Emplace<Ledger>(&log);
        Engine::Node::Create("watched")->AddComponent<Watcher>()->log = &log;
        world.AtTeardown([&] { log.push_back("hook"); });
        world.Step(1.0f / 60.0f);
        ASSERT_NE(world.services.Find<Ledger>(), nullptr);
        EXPECT_EQ(world.services.Find<int>(), nullptr);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"scene", "hook", "services"}));
}

}  // namespace
