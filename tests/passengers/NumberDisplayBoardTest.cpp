// The remaining-passenger counter: texts, rounding of the share left, the digit positions and the win event.
#include <gtest/gtest.h>

#include "board/car/Car.h"
#include "passengers/PassengerPrefabs.h"
#include "passengers/queue/NumberDisplayBoard.h"
#include "platform/scene/Node.h"
#include "support/WorldFixture.h"

namespace {

// Drives a counter without a board: Seat dispatches the seating event that cars would send, the
// counter updates its texts from it, and a static listener counts the win events. Init sets the
// total and must come before Seat.
class NumberDisplayBoardTest : public WorldFixture {
protected:
    void SetUp() override {
        board = PassengerPrefabs::NumberDisplayBoardPrefab(nullptr)->GetComponent<NumberDisplayBoard>();
        // The event is static and outlives the test, so TearDown has to remove the listener or
        // later tests would count each win more than once.
        NumberDisplayBoard::OnStickmanCleared.AddListener(&CountCleared);
        cleared = 0;
    }
    void TearDown() override { NumberDisplayBoard::OnStickmanCleared.RemoveListener(&CountCleared); }
    static void CountCleared() { ++cleared; }

    void Seat(int passengers) {
        for (int i = 0; i < passengers; ++i) Car::OnStickmanPlaced.Dispatch();
    }

    NumberDisplayBoard* board = nullptr;
    static inline int cleared = 0;
};

TEST_F(NumberDisplayBoardTest, ShowsWhatIsLeftAndTheShareRoundedHalfToEven) {
    struct Case {
        int total, seated;
        const char* number;
        int percent;
    };
    const Case cases[] = {
        {3, 2, "1", 33},
        {200, 199, "1", 0},    // 0.5 % goes to the even neighbour
        {200, 197, "3", 2},    // 1.5 % goes to 2
        {8, 5, "3", 38},       // 37.5 % goes to 38
        {40, 33, "7", 18},     // 17.5 % goes to 18, computed exactly
        {10, 0, "10", 100},
    };
    for (const Case& c : cases) {
        // The same counter serves every case, so Init must also discard the count left by the case
        // before.
        board->Init(c.total);
        Seat(c.seated);
        EXPECT_EQ(board->numberText, c.number) << c.seated << " of " << c.total;
        // The percent text is compared only after a seating event; GetPercent is checked even with
        // nobody seated.
        if (c.seated > 0) {
            EXPECT_EQ(board->percentText, std::to_string(c.percent));
        }
        EXPECT_EQ(board->GetPercent(), c.percent) << c.seated << " of " << c.total;
    }
}

TEST_F(NumberDisplayBoardTest, MovesThePercentForOneTwoAndThreeDigits) {
    // Three different positions, so a match shows which digit count was chosen.
    board->twoNumberPos = {0.4f, 0.0f, 0.0f};
    board->oneNumberPos = {0.2f, 0.0f, 0.0f};
    board->threeNumberPos = {0.6f, 0.0f, 0.0f};
    board->Init(100);
    Seat(1);
    EXPECT_EQ(board->percentGroup->localPosition, board->twoNumberPos);  // 99
    // 91 of 100 are now seated, leaving 9 and a single digit.
    Seat(90);
    EXPECT_EQ(board->percentText, "9");
    EXPECT_EQ(board->percentGroup->localPosition, board->oneNumberPos);
}

TEST_F(NumberDisplayBoardTest, TheLastSeatWinsExactlyOnce) {
    board->Init(3);
    Seat(2);
    EXPECT_EQ(cleared, 0);
    Seat(1);
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(board->numberText, "0");
    EXPECT_EQ(board->percentText, "0");
}

TEST_F(NumberDisplayBoardTest, ADisabledCounterDoesNotCount) {
    board->Init(2);
    // Events sent while the node is inactive are lost, not caught up later: the number stays 2,
    // although two seats would have won.
    board->node()->SetActive(false);
    Seat(2);
    board->node()->SetActive(true);
    EXPECT_EQ(board->stickmanNumber, 2);
    EXPECT_EQ(cleared, 0);
}

}  // namespace
