// Routing rules on the real board scene: border routes, pooled paths, back-off and seats.
#include <gtest/gtest.h>

#include "board/car/Car.h"
#include "board/routing/LevelGraphPoint.h"
#include "board/routing/MovingPathPool.h"
#include "board/routing/PathHelper.h"
#include "board/scene/BoardGeometry.h"
#include "passengers/bays/PlaceArea.h"
#include "platform/scene/Node.h"
#include "support/BoardHarness.h"

namespace {

class BoardRouting : public BoardHarness {
protected:
    // Each test starts from a laid-out board with one bus at the origin, which is what Bus(0)
    // means below.
    void SetUp() override { Boot(MakeLevel({BusEntry(0, 0, 0, 0)}, {0, 0, 0, 0})); }
};

TEST_F(BoardRouting, BorderRoutesGoRoundTheLotToItsTop) {
    const LevelGraphPoint& graph = *LevelGraphPoint::Instance();
    // The vector is handed to FindPath three times without being cleared, so the exact comparisons
    // also show that each call replaces the previous route.
    std::vector<glm::vec3> route;
    Engine::RaycastHit hit;
    // The hit is filled in by hand: the node says which border was struck and the point says
    // where. On the top border the route is that point alone.
    hit.point = {1.0f, 0.0f, BoardGeometry::RoadMaxZ};
    hit.node = graph.top;
    graph.FindPath(hit, route);
    EXPECT_EQ(route, std::vector<glm::vec3>{hit.point});

    // The bottom border has two ways round. With x at -2 the route takes the left corners, bottom
    // first and then top.
    hit.point = {-2.0f, 0.0f, BoardGeometry::RoadMinZ};
    hit.node = graph.botton;
    graph.FindPath(hit, route);
    EXPECT_EQ(route, (std::vector<glm::vec3>{hit.point, graph.bottomLeftPoint->Position(), graph.topLeftPoint->Position()}));

    // A hit on the right border is already past the bottom corner, so only the top right corner
    // follows it.
    hit.point = {BoardGeometry::RoadMaxX, 0.0f, -3.0f};
    hit.node = graph.right;
    graph.FindPath(hit, route);
    EXPECT_EQ(route, (std::vector<glm::vec3>{hit.point, graph.topRightPoint->Position()}));
}

TEST_F(BoardRouting, TheNinthFourPointRouteGrowsItsPool) {
    MovingPathPool pool;
    const std::vector<glm::vec3> points(4, glm::vec3(1.0f));
    std::vector<CachedPath*> taken;
    // None of the nine paths is released, so each call needs one of its own and the pool for four
    // points ends at nine entries.
    for (int i = 0; i < 9; ++i) taken.push_back(pool.GetPath(points));
    EXPECT_EQ(pool.pathDic.at(4).paths.size(), 9u);
    EXPECT_EQ(taken[8]->points, points);
    taken[3]->isWorking = false;
    EXPECT_EQ(pool.GetPath(points), taken[3]) << "a freed path is reused first";
    // Pools are keyed by the number of points. The first request for seven points makes a new pool
    // holding a single path.
    EXPECT_EQ(pool.GetPath(std::vector<glm::vec3>(7)) ->MaxPointNumber, 7);
    EXPECT_EQ(pool.pathDic.at(7).paths.size(), 1u);
}

TEST_F(BoardRouting, BackOffWithinOneCentimetreEndsInTheFrameItStarts) {
    Engine::Node* bus = Bus(0).node();
    bool done = false;
    // The target is 0.005 units away. No frame is stepped before `done` is read, so the callback
    // must run inside CarBack itself.
    Routing().CarBack(bus, bus->Position() + glm::vec3(0.005f, 0.0f, 0.0f), 20.0f, [&done] { done = true; });
    EXPECT_TRUE(done);
}

TEST_F(BoardRouting, TheLastSeatIsClampedAndFlagged) {
    Car& bus = Bus(0);
    bool last = false;
    int seat = -1;
    // This index is one past the last seat. GetFreeSeat must bring it back to MaxSeat - 1 and
    // raise the flag.
    bus.placedPersonIndex = bus.MaxSeat;
    EXPECT_EQ(bus.GetFreeSeat(last, seat), bus.seatPoints.back());
    EXPECT_EQ(seat, bus.MaxSeat - 1);
    EXPECT_TRUE(last);
    bus.placedPersonIndex = 0;
    // `last` is still true from the call above, so the false expected below shows that GetFreeSeat
    // writes the flag both ways.
    bus.GetFreeSeat(last, seat);
    EXPECT_EQ(seat, 0);
    EXPECT_FALSE(last);
}

TEST_F(BoardRouting, AFullBusDrivesOffAlongTheLaneOfItsBay) {
    TapBus(0);
    Car& bus = Bus(0);
    ASSERT_TRUE(StepUntil([&] { return bus.isReadyForExit(); }, 900));
    const glm::vec3 enter = Bay(0).EnterPosition();
    // Waiting until the bus is two units beyond the bay's entry point leaves the turn behind, so
    // position and heading are measured on the straight lane. A dot product of 0.9998 allows about
    // 1.1 degrees off the lane.
    ASSERT_TRUE(StepUntil([&] { return bus.node()->Position().x > enter.x + 2.0f; }, 600));
    EXPECT_NEAR(bus.node()->Position().z, enter.z, 0.01f);
    EXPECT_GT(glm::dot(bus.node()->Forward(), glm::vec3(1, 0, 0)), 0.9998f) << "it faces along the lane";
    ASSERT_TRUE(StepUntil([&] { return !bus.node()->ActiveSelf(); }, 600)) << "and is put away at the end";
}

}  // namespace
