// Closest points on boxes, exact in the box frame (corners stay sharp), and overlap queries.
#include <cmath>

#include "PhysicsScene.h"

using namespace Engine;
using namespace PhysicsTests;

// Checks closest-point and overlap queries on boxes whose faces can be worked out by hand. Boxes
// enter the fixture's world as they are added, so the tests query straight away, with no step in
// between. Closest-point tests compare positions; the overlap test compares counts and the
// colliders left in one reused list.
class PhysicsClosestPoint : public PhysicsScene {};

TEST_F(PhysicsClosestPoint, InsideOutsideEdgeAndCorner) {
    const BoxCollider* box = AddBox({.position = {10, 0, 0}, .size = {2, 2, 2}});
    struct Case {
        const char* name;
        glm::vec3 point;
        glm::vec3 expected;
    };
    // The box spans x 9 to 11 and y, z -1 to 1. Each coordinate is clamped on its own, so {15, 5,
    // -5} gives {11, 1, -1}, while an inside point comes back unchanged.
    for (const Case& c : {Case{"inside", {10.3f, 0.2f, -0.9f}, {10.3f, 0.2f, -0.9f}},
                          Case{"beside a face", {15, 0.5f, 0}, {11, 0.5f, 0}},
                          Case{"beside an edge", {15, 5, 0.25f}, {11, 1, 0.25f}},
                          Case{"beyond a corner", {15, 5, -5}, {11, 1, -1}}}) {
        SCOPED_TRACE(c.name);
        ExpectNear(Physics::ClosestPoint(c.point, box), c.expected, 1e-5f);
    }
}

TEST_F(PhysicsClosestPoint, FollowsRotationAndScale) {
    BoxCollider* box = AddBox({.position = {10, 0, 0}, .size = {2, 2, 2}, .eulerDegrees = {0, 45, 0}});
    ExpectNear(box->ClosestPoint({20, 0, 0}), {10 + std::sqrt(2.0f), 0, 0}, 1e-5f);
    box->node()->localScale = {1, 3, 1};  // seen at once: closest points read the node's current placement
    ExpectNear(box->ClosestPoint({10, 9, 0}), {10, 3, 0}, 1e-5f);
    // With no collider the point itself is returned.
    ExpectNear(Physics::ClosestPoint({1, 2, 3}, nullptr), {1, 2, 3});
}

class PhysicsOverlap : public PhysicsScene {};

TEST_F(PhysicsOverlap, SphereAndBoxFindPenetratedCollidersByMask) {
    BoxCollider* a = AddBox({.position = {0, 0, 0}, .size = {2, 2, 2}});
    BoxCollider* b = AddBox({.position = {3, 0, 0}, .size = {2, 2, 2}, .layer = 6});
    std::vector<Collider*> found;

    // The sphere spans x 0.9 to 2.1, so it enters both boxes, whose facing sides are at 1 and 2,
    // by 0.1.
    EXPECT_EQ(Physics::OverlapSphere({1.5f, 0, 0}, 0.6f, found), 2);
    EXPECT_EQ(Physics::OverlapSphere({1.5f, 0, 0}, 0.6f, found, 1 << 6), 1);
    EXPECT_EQ(found[0], b);
    EXPECT_EQ(Physics::OverlapSphere({1.5f, 0, 0}, 0.5f, found), 0) << "touching both faces is no overlap";

    // A thin slab turned across the first box's corner reaches into it; unturned it passes above.
    EXPECT_EQ(Physics::OverlapBox({-1.5f, 1.5f, 0}, {1, 0.1f, 1}, glm::angleAxis(glm::radians(-45.0f), glm::vec3(0, 0, 1)),
                                  found),
              1);
    EXPECT_EQ(found[0], a);
    // Unturned, the slab's underside is at y 1.4, above the box's top at 1.
    EXPECT_EQ(Physics::OverlapBox({-1.5f, 1.5f, 0}, {1, 0.1f, 1}, glm::quat(1, 0, 0, 0), found), 0);
}
