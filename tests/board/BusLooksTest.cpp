// How a bus looks on its way: it squares up to its bay on arrival, grows as it sheds its roof at the bay
// entrance, and the tutorial highlight pops it along the authored curve.
#include <algorithm>

#include <gtest/gtest.h>

#include "board/car/Car.h"
#include "board/level/Layers.h"
#include "passengers/bays/PlaceArea.h"
#include "platform/scene/Node.h"
#include "support/BoardHarness.h"

namespace {

constexpr int FourSeater = 0;

class BusLooks : public BoardHarness {
protected:
    void SetUp() override { Boot(MakeLevel({BusEntry(FourSeater, 0, 0, 0)}, {1, 1, 1, 1})); }
};

TEST_F(BusLooks, ABusInItsBayFacesTheBayAndHasGrownToItsStrippedSize) {
    Car& bus = Bus(0);
    const glm::vec3 startScale = bus.model->localScale;
    TapBus(0);
    ASSERT_TRUE(StepUntil([&] { return bus.IsPlacedInArea; }, 600));
    Step(12);  // the turn into the bay takes 0.1 s
    const float facing = std::abs(glm::dot(bus.node()->Rotation(), Bay(0).node()->Rotation()));
    EXPECT_NEAR(facing, 1.0f, 1e-5f);
    EXPECT_EQ(bus.model->localScale, startScale * Car::CarScale);
    for (Engine::Node* part : bus.removeParts) EXPECT_FALSE(part->ActiveSelf());
}

TEST_F(BusLooks, TheTutorialHighlightPopsAlongTheAuthoredCurveAndSettlesBack) {
    Car& bus = Bus(0);
    const glm::vec3 base = bus.model->localScale;
    bus.ActiveForTutorial(true);
    EXPECT_EQ(bus.model->layer, Layers::BoosterVfx);
    float peak = 0.0f;
    for (int frame = 0; frame < 12; ++frame) {
        Step();
        peak = std::max(peak, bus.model->localScale.x / base.x);
    }
    // The shipped curve rises from 1 to 1.15 at its middle and falls back to 1; frames land near the top.
    EXPECT_GT(peak, 1.12f);
    EXPECT_LE(peak, 1.15f + 1e-5f);
    EXPECT_EQ(bus.model->localScale, base);
    bus.ActiveForTutorial(false);
    EXPECT_EQ(bus.model->layer, Layers::Default);
}

}  // namespace
