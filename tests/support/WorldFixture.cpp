/*
 * Advances the world frame by frame at the fixed delta and gives AfterFrame its turn after each
 * one.
 */
#include "support/WorldFixture.h"

void WorldFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        world.Step(kDelta);
        AfterFrame();
    }
}

bool WorldFixture::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        world.Step(kDelta);
        AfterFrame();
    }
    // The last frame run may have met the condition, so it is asked once more.
    return done();
}
