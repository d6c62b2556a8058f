// The stage curtain over the board's scene changes: it covers the screen, the board scene is loaded
// under it (its fill step stops every tween, not the curtain), it takes every tap while up, and it goes
// once the new board has started; a second show while it is up joins the running one.
#include <gtest/gtest.h>

#include "board/gameplay/Gameplay.h"
#include "platform/core/World.h"
#include "screens/shell/Manager.h"
#include "screens/win/PopupNextStage.h"
#include "screens/win/WinFlowHooks.h"
#include "support/BoardHarness.h"

namespace {

constexpr glm::vec2 kScreenCentre{540, 960};

class StageCurtain : public BoardHarness {
protected:
    void SetUp() override {
        WithHud();
        WinFlowHooks::Install();
        Manager::Instance()->SetFromScene(SceneType::MainMenu);
        Boot(MakeLevel({BusEntry(0, 0, 0, 0)}, {0, 0, 0, 0}));
    }
    static bool Up() { return PopupNextStage::Instance() != nullptr; }
};

TEST_F(StageCurtain, CoversTheScreenLoadsTheBoardUnderItAndGoes) {
    // By handle: the new board may take the old one's address.
    const Engine::Handle<Gameplay> before(&Board());
    Board().ReplayTransition();
    Step();
    ASSERT_TRUE(Up());
    EXPECT_EQ(Engine::Handle<Gameplay>(Gameplay::Instance()), before) << "the old board stays until the screen is covered";
    EXPECT_TRUE(world.input.pointerOverUI(kScreenCentre)) << "the curtain takes every tap";

    ASSERT_TRUE(StepUntil([&] { return Gameplay::Instance() && Engine::Handle<Gameplay>(Gameplay::Instance()) != before; }, 60));
    EXPECT_TRUE(Up()) << "the new board starts under the curtain";
    EXPECT_EQ(Manager::Instance()->fromScene, SceneType::GamePlay) << "the change is recorded as from the board";
    EXPECT_TRUE(StepUntil([] { return !Up(); }, 90)) << "the curtain slides out once the board has started";
}

TEST_F(StageCurtain, ASecondShowWhileUpJoinsTheRunningOne) {
    int filled = 0, completed = 0;
    ASSERT_TRUE(PopupNextStage::Show([&] { ++filled; }, [&] { ++completed; }));
    Step(5);
    ASSERT_TRUE(PopupNextStage::Show([&] { ++filled; }, [&] { ++completed; }));
    ASSERT_TRUE(StepUntil([&] { return filled == 2; }, 60));
    EXPECT_EQ(completed, 0);
    ASSERT_TRUE(StepUntil([] { return !Up(); }, 120));
    EXPECT_EQ(completed, 2);
    Step(30);
    EXPECT_EQ(filled, 2) << "each action runs once";
    EXPECT_EQ(completed, 2);

    ASSERT_TRUE(PopupNextStage::Show([&] { ++filled; }, {})) << "the curtain shows again after it went";
    ASSERT_TRUE(StepUntil([&] { return filled == 3; }, 60));
}

}  // namespace
