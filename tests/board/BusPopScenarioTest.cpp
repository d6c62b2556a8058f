// The bus pop on the real board: a full bus of each size is tapped into a bay and boarded at the game's own
// rhythm, and the scale its spring puts on the model is read every frame. Every seated passenger kicks
// the spring, so the kicks of a full bus must not pile up into a bus that covers its neighbours' bays.
#include <algorithm>
#include <iostream>
#include <vector>

#include <gtest/gtest.h>

#include "board/car/Car.h"
#include "board/level/BusType.h"
#include "framework/motion/ScaleSpring.h"
#include "passengers/queue/StickmanQueue.h"
#include "platform/scene/Node.h"
#include "support/BoardHarness.h"

namespace {

// Past the first level, which starts the tutorial.
constexpr int AnyLevel = 2;
// Still a pop a player sees, yet a bus never grows into the next bay.
constexpr float LeastPeak = 1.1f;
constexpr float MostPeak = 1.3f;

struct PopCase {
    BusType busType;
    const char* name;
};

struct PopRecord {
    float peak = 0;           // largest pop scale while boarding and settling
    std::vector<int> seatFrames;  // frame of every seat, counted from the tap
};

class BusPopScenarioTest : public BoardHarness, public ::testing::WithParamInterface<PopCase> {
protected:
    // The spring's own node carries the model: its scale is the pop, apart from the model's stripping.
    static float Pop(const Car& bus) { return bus.scaleSpring->node()->localScale.x; }

    PopRecord BoardFullBus(int seats) {
        PopRecord record;
        Boot(MakeLevel({BusEntry(static_cast<int>(GetParam().busType), 1, 0.0f, 0.0f)}, std::vector<int>(seats, 1)),
             AnyLevel);
        Car& bus = Bus(0);
        EXPECT_EQ(bus.MaxSeat, seats);
        EXPECT_TRUE(StepUntil([this] { return Line().initedComplete; }, 120));
        TapBus(0);
        int seated = 0;
        int settleFrames = 120;  // the shown scale lags the spring by a frame; the last kick rings a while
        for (int frame = 1; frame < 3000 && settleFrames > 0; ++frame) {
            Step();
            record.peak = std::max(record.peak, Pop(bus));
            if (bus.SeatedStickmanNumber > seated) {
                seated = bus.SeatedStickmanNumber;
                record.seatFrames.push_back(frame);
            }
            if (seated == seats) --settleFrames;
        }
        EXPECT_EQ(seated, seats) << "the bus was not filled";
        return record;
    }
};

TEST_P(BusPopScenarioTest, AFullBusPopsButNeverBalloons) {
    const int seats = SeatsOfType(static_cast<int>(GetParam().busType));
    const PopRecord record = BoardFullBus(seats);
    ASSERT_EQ(static_cast<int>(record.seatFrames.size()), seats);
    std::cout << GetParam().name << ": seated at frames " << ::testing::PrintToString(record.seatFrames)
              << " after the tap, peak pop " << record.peak << "\n";
    EXPECT_LE(record.peak, MostPeak);
    EXPECT_GE(record.peak, LeastPeak);
}

INSTANTIATE_TEST_SUITE_P(BySize, BusPopScenarioTest,
                         ::testing::Values(PopCase{BusType::FourSeater, "FourSeater"},
                                           PopCase{BusType::SixSeater, "SixSeater"},
                                           PopCase{BusType::TenSeater, "TenSeater"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
