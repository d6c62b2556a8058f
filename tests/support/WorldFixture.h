// A test fixture with a fresh world stepped at the headless fixed delta, and a data folder of its own.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "app/ScratchDataDir.h"

class WorldFixture : public ::testing::Test {
protected:
    WorldFixture() { dataDir.Use(world); }

    static constexpr float kDelta = 1.0f / 60.0f;

    // Runs `frames` frames.
    void Step(int frames = 1);
    // Runs frames until `done()` holds; false if it still fails after `maxFrames`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 6000);
    // Runs after every frame that Step or StepUntil runs.
    virtual void AfterFrame() {}

    ScratchDataDir dataDir;  // outlives the world, whose teardown may still save
    Engine::World world;
};
