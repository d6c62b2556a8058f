// A world stepped at the headless delta, with helpers the tween tests share.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/tween/Tween.h"

class TweenFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(kDt);
    }
    // Frames in `seconds` at the fixed delta.
    static int Frames(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

    Engine::World world;
    std::vector<std::string> journal;  // callbacks write here, in the order they ran
};
