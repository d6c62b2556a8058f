// Pointer input as the board reads it: began / held / ended per frame, quick taps kept apart.
#include <gtest/gtest.h>

#include "platform/core/World.h"

using namespace Engine;
using Phase = PointerEvent::Phase;

namespace {
constexpr float kDt = 1.0f / 60.0f;

// One frame's button state, copied so that it can be compared after the calls.
struct Frame {
    bool down, held, up;
    glm::vec2 position;
};

// Reads the current world's input; the values hold until its next Step.
Frame Read() { return {Input::GetMouseButtonDown(), Input::GetMouseButton(), Input::GetMouseButtonUp(), Input::mousePosition()}; }
}  // namespace

TEST(Input, ATapInOneFrameIsBeganAndEndedAndASecondTapWaitsForTheNextFrame) {
    World world;
    world.input.Inject({Phase::Down, {10, 20}});
    world.input.Inject({Phase::Up, {10, 20}});
    world.input.Inject({Phase::Down, {30, 40}});
    world.input.Inject({Phase::Up, {30, 40}});
    // A frame takes the first Down and Up, then stops before the second Down. Merging both taps
    // would lose one and report the wrong position.
    world.Step(kDt);
    Frame f = Read();
    // Held is false because the pointer is already up again when the frame is read.
    EXPECT_TRUE(f.down && f.up && !f.held);
    EXPECT_EQ(f.position, glm::vec2(10, 20));
    world.Step(kDt);
    f = Read();
    EXPECT_TRUE(f.down && f.up);
    EXPECT_EQ(f.position, glm::vec2(30, 40));
    world.Step(kDt);
    f = Read();
    EXPECT_FALSE(f.down || f.up || f.held);
}

TEST(Input, HoldingAcrossFramesAndMovesFollowThePointer) {
    World world;
    world.input.Inject({Phase::Down, {1, 1}});
    world.Step(kDt);
    world.input.Inject({Phase::Move, {5, 6}});
    world.Step(kDt);
    Frame f = Read();
    // Down belongs to the first frame only; holding needs no further events.
    EXPECT_TRUE(f.held && !f.down && !f.up);
    EXPECT_EQ(f.position, glm::vec2(5, 6));
    world.input.Inject({Phase::Up, {7, 8}});
    world.Step(kDt);
    EXPECT_TRUE(Read().up);
    EXPECT_FALSE(Read().held);
}

TEST(Input, OverUIAsksTheInterfaceHitTest) {
    World world;
    // With no hit test set, the answer is no.
    EXPECT_FALSE(Input::IsPointerOverUI());
    world.input.pointerOverUI = [](glm::vec2 p) { return p.y > 900; };
    world.input.Inject({Phase::Down, {0, 950}});
    // The test gets the pointer's position: 950 lies above the limit of 900.
    world.Step(kDt);
    EXPECT_TRUE(Input::IsPointerOverUI());
}
