// Ray casts: nearest hit, layer masks, maximum distance, placement of rotated and scaled boxes,
// colliders leaving the world, triggers, and the order of RaycastAll.
#include <cmath>

#include "PhysicsScene.h"

using namespace Engine;
using namespace PhysicsTests;

namespace {
// Casts rays at boxes placed by the fixture and compares the hits with distances worked out by
// hand. A default box is one unit wide, so one centred at x = 5 is struck at 4.5. The queries are
// static calls that see the colliders of the fixture's world, and most rays run from the origin
// along x, so boxes in a row hide one another and the collider returned tells which were skipped.
// Enabling and layer changes show in the next cast, but a moved node needs a step or an explicit
// sync first.
constexpr glm::vec3 kOrigin{0.0f};
constexpr glm::vec3 kAlongX{1.0f, 0.0f, 0.0f};
}  // namespace

class PhysicsRaycast : public PhysicsScene {};

TEST_F(PhysicsRaycast, HitsTheNearestBoxWithPointNormalDistanceAndNode) {
    // The nearest box is added between the other two, so neither first-added nor last-added order
    // would give the right answer.
    AddBox({.position = {15, 0, 0}});
    BoxCollider* nearest = AddBox({.position = {5, 0, 0}});
    AddBox({.position = {10, 0, 0}});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kOrigin, {3, 0, 0}, hit));  // direction need not be unit
    EXPECT_EQ(hit.collider, nearest);
    EXPECT_EQ(hit.node, nearest->node());
    // The distance is in world units, not multiples of the direction's length: 5 - 0.5 = 4.5,
    // where counting in lengths of 3 would give 1.5.
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    ExpectNear(hit.point, {4.5f, 0, 0});
    ExpectNear(hit.normal, {-1, 0, 0});
}

TEST_F(PhysicsRaycast, MissesWhatIsNotOnTheRay) {
    AddBox({.position = {5, 3, 0}});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(kOrigin, kAlongX, hit));
    EXPECT_EQ(hit.collider, nullptr);
    EXPECT_FALSE(Physics::Raycast(kOrigin, glm::vec3(0.0f), hit)) << "a zero direction is no ray";
}

TEST_F(PhysicsRaycast, LayerMaskChoosesTheLayersSeen) {
    BoxCollider* bus = AddBox({.position = {5, 0, 0}, .layer = 6});
    BoxCollider* wall = AddBox({.position = {10, 0, 0}, .layer = 8});
    struct Case {
        int mask;
        BoxCollider* expected;
    };
    // A box on an unseen layer does not block the ray: with only layer 8 in the mask, the ray goes
    // through the bus to the wall. Layer 3 holds no box, so that case expects a miss and a null
    // collider.
    for (const Case& c : {Case{1 << 6, bus}, Case{1 << 8, wall}, Case{(1 << 6) | (1 << 8), bus}, Case{1 << 3, nullptr},
                          Case{kAllLayers, bus}}) {
        // A fresh hit for each case keeps an earlier collider from passing for this one's result.
        RaycastHit hit;
        EXPECT_EQ(Physics::Raycast(kOrigin, kAlongX, hit, 100, c.mask), c.expected != nullptr) << "mask " << c.mask;
        EXPECT_EQ(hit.collider, c.expected) << "mask " << c.mask;
    }

    // The layer is read when the ray is cast: a bus moved to another layer is passed through at once.
    bus->node()->layer = 11;
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(kOrigin, kAlongX, hit, 100, 1 << 6));
    EXPECT_TRUE(Physics::Raycast(kOrigin, kAlongX, hit, 100, 1 << 11));
}

TEST_F(PhysicsRaycast, MaxDistanceIncludesAHitAtExactlyThatDistance) {
    AddBox({.position = {5, 0, 0}});
    RaycastHit hit;
    // The near face is at 4.5, so 4.4 falls short and 4.5 just reaches it. A negative limit finds
    // nothing.
    EXPECT_FALSE(Physics::Raycast(kOrigin, kAlongX, hit, 4.4f));
    EXPECT_TRUE(Physics::Raycast(kOrigin, kAlongX, hit, 4.5f));
    EXPECT_FALSE(Physics::Raycast(kOrigin, kAlongX, hit, -1.0f));
}

TEST_F(PhysicsRaycast, RotatedBoxIsHitOnItsTurnedFace) {
    // A 2×2×2 box turned 45° about y is a diamond in xz with corners 10 ± √2 on the x axis.
    AddBox({.position = {10, 0, 0}, .size = {2, 2, 2}, .eulerDegrees = {0, 45, 0}});
    const float r2 = std::sqrt(2.0f);
    RaycastHit hit;
    // The ray runs at z = 0.5 to strike a flat face; at z = 0 it would meet the corner, where two
    // faces with different normals join.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0.5f}, kAlongX, hit));
    // On the near side of the diamond x = 10 - √2 + |z|, so z = 0.5 gives about 9.086.
    EXPECT_NEAR(hit.distance, 10 - r2 + 0.5f, 1e-4f);
    ExpectNear(hit.normal, glm::vec3(-1, 0, 1) / r2);

    // A tall box laid on its side by 90° about z reaches x = ±3.
    AddBox({.position = {0, 0, 10}, .size = {1, 6, 1}, .eulerDegrees = {0, 0, 90}});
    // At x = 2.5 the ray meets the box only because it is turned; upright it would reach no
    // further than x = 0.5.
    ASSERT_TRUE(Physics::Raycast({2.5f, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
}

TEST_F(PhysicsRaycast, ScaleAndCentreFollowTheNodeHierarchy) {
    Node* parent = Node::Create("parent");
    parent->localScale = glm::vec3(2.0f);
    Node* child = Node::Create("child", parent);
    child->localPosition = {5, 0, 0};  // world x 10
    child->localScale = {2, 1, 1};     // world scale 4, 2, 2
    child->AddComponent<BoxCollider>(BoxColliderDef{.center = {0.5f, 0, 0}});  // world centre x 12, half size 2

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(kOrigin, kAlongX, hit));
    // The box spans x 10 to 14: centre 12, less the half size 0.5 * 4 = 2.
    EXPECT_NEAR(hit.distance, 10.0f, 1e-4f);
    ASSERT_TRUE(Physics::Raycast({12, 5, 0}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f) << "half height 1 after scaling";
}

TEST_F(PhysicsRaycast, CollidersOutOfTheWorldAreNotHit) {
    BoxCollider* front = AddBox({.position = {5, 0, 0}});
    BoxCollider* back = AddBox({.position = {10, 0, 0}});
    // Gives null when nothing is hit, so a wrongly missing box fails the comparison too.
    auto firstHit = [] {
        RaycastHit hit;
        Physics::Raycast(kOrigin, kAlongX, hit);
        return hit.collider;
    };

    front->SetEnabled(false);
    EXPECT_EQ(firstHit(), back);
    front->SetEnabled(true);
    EXPECT_EQ(firstHit(), front);

    front->node()->SetActive(false);
    EXPECT_EQ(firstHit(), back);
    // Deactivating the node takes its collider out of the world's count as well as out of the
    // ray's way.
    EXPECT_EQ(world.physics.ColliderCount(), 1);
    front->node()->SetActive(true);
    EXPECT_EQ(firstHit(), front);

    Destroy(front->node());
    // The destroyed node is checked only after a step, and front is not used again.
    Step();
    EXPECT_EQ(firstHit(), back);
    EXPECT_EQ(world.physics.ColliderCount(), 1);
}

TEST_F(PhysicsRaycast, RayStartingInsideABoxPassesOutOfIt) {
    AddBox({.position = {0, 0, 0}, .size = {4, 4, 4}});
    BoxCollider* next = AddBox({.position = {10, 0, 0}});
    RaycastHit hit;
    // The origin is inside the first box, which spans -2 to 2. Its far face at x = 2 is not
    // reported, so the ray goes on to the next box.
    ASSERT_TRUE(Physics::Raycast(kOrigin, kAlongX, hit));
    EXPECT_EQ(hit.collider, next);
}

TEST_F(PhysicsRaycast, TriggersAreHitUnlessTheQueryOrTheWorldSaysOtherwise) {
    BoxCollider* zone = AddBox({.position = {5, 0, 0}, .trigger = true});
    BoxCollider* solid = AddBox({.position = {10, 0, 0}});
    auto firstHit = [](QueryTriggers triggers) {
        RaycastHit hit;
        Physics::Raycast(kOrigin, kAlongX, hit, kInfiniteDistance, kAllLayers, triggers);
        return hit.collider;
    };
    EXPECT_EQ(firstHit(QueryTriggers::UseGlobal), zone);
    EXPECT_EQ(firstHit(QueryTriggers::Ignore), solid);
    // The world's flag decides only for UseGlobal; Ignore and Collide override it either way.
    world.physics.queriesHitTriggers = false;
    EXPECT_EQ(firstHit(QueryTriggers::UseGlobal), solid);
    EXPECT_EQ(firstHit(QueryTriggers::Collide), zone);
}

TEST_F(PhysicsRaycast, RaycastAllListsEveryHitNearestFirstIntoAReusedList) {
    BoxCollider* far = AddBox({.position = {15, 0, 0}});
    BoxCollider* nearest = AddBox({.position = {5, 0, 0}});
    BoxCollider* middle = AddBox({.position = {10, 0, 0}, .layer = 3});
    std::vector<RaycastHit> hits(7);  // stale entries are cleared

    ASSERT_EQ(Physics::RaycastAll(kOrigin, kAlongX, hits), 3);
    EXPECT_EQ(hits[0].collider, nearest);
    EXPECT_EQ(hits[1].collider, middle);
    EXPECT_EQ(hits[2].collider, far);
    // The farthest box was added first, so the order comes from distance: 4.5, 9.5, then 15 - 0.5
    // = 14.5.
    EXPECT_FLOAT_EQ(hits[2].distance, 14.5f);

    // Each limit removes one box: 12 cuts off the far one at 14.5, and the mask, every layer but
    // 3, drops the middle one at 9.5.
    EXPECT_EQ(Physics::RaycastAll(kOrigin, kAlongX, hits, 12.0f, ~(1 << 3)), 1);
    EXPECT_EQ(hits[0].collider, nearest);
}

TEST_F(PhysicsRaycast, MovedNodesAreSeenFromTheNextSync) {
    BoxCollider* box = AddBox({.position = {5, 0, 0}});
    // Writing the position does not move the collider for ray casts until the next sync, unlike
    // the layer, which is read at each cast.
    box->node()->localPosition = {5, 10, 0};
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(kOrigin, kAlongX, hit)) << "still where the last sync placed it";
    Step();
    EXPECT_FALSE(Physics::Raycast(kOrigin, kAlongX, hit));
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, kAlongX, hit));

    box->node()->localPosition = {5, 0, 0};
    // Syncing by hand makes the move visible without advancing the simulation.
    Physics::SyncTransforms();
    EXPECT_TRUE(Physics::Raycast(kOrigin, kAlongX, hit));
}
