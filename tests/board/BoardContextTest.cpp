// The board's tuning and themes belong to their world: a theme picked or a speed tuned in one world
// does not show in another made while it runs.
#include <gtest/gtest.h>

#include "board/car/Car.h"
#include "board/scene/BoardContext.h"
#include "platform/core/World.h"

TEST(BoardContext, EachWorldHasItsOwnThemeAndTuning) {
    Engine::World first;
    BoardContext& mine = BoardContext::Of(first);
    mine.carManager.themeIndex = 1;
    mine.setting.carMovingSpeed = 5.0f;
    EXPECT_EQ(Car::MaxSpeed(), 5.0f) << "the board reads its own world's tuning";
    {
        Engine::World second;
        const BoardContext& other = BoardContext::Current();
        EXPECT_NE(&other, &mine);
        EXPECT_EQ(other.carManager.themeIndex, 0);
        EXPECT_EQ(other.setting.carMovingSpeed, GameSetting::LoadShipped().carMovingSpeed);
    }
    EXPECT_EQ(&BoardContext::Current(), &mine);
    EXPECT_EQ(mine.carManager.themeIndex, 1);
}
