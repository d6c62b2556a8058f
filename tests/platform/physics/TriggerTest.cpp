// Trigger-begin notices: once when an overlap starts, again after separating, penetration only, and
// handlers that deactivate or destroy nodes while the notices are going out.
#include "PhysicsScene.h"

using namespace Engine;
using namespace PhysicsTests;

class PhysicsTrigger : public PhysicsScene {
protected:
    // A 2×2×2 trigger zone at the origin and a unit box far away, each with a notice log.
    void SetUp() override {
        zone = AddBox({.size = {2, 2, 2}, .trigger = true});
        zoneLog = zone->node()->AddComponent<TriggerLog>();
        mover = AddBox({.position = {10, 0, 0}});
        moverLog = mover->node()->AddComponent<TriggerLog>();
    }
    void MoveTo(float x) { mover->node()->localPosition = {x, 0, 0}; }

    BoxCollider* zone = nullptr;
    BoxCollider* mover = nullptr;
    TriggerLog* zoneLog = nullptr;
    TriggerLog* moverLog = nullptr;
};

TEST_F(PhysicsTrigger, BeginIsSentOncePerOverlapToBothNodes) {
    Step(2);
    EXPECT_TRUE(zoneLog->entered.empty());

    MoveTo(1.4f);  // penetrates by 0.1
    Step();
    ASSERT_EQ(zoneLog->entered.size(), 1u);
    ASSERT_EQ(moverLog->entered.size(), 1u);
    EXPECT_EQ(zoneLog->entered[0], mover);
    EXPECT_EQ(moverLog->entered[0], zone);

    Step(5);
    MoveTo(0.5f);  // moving inside is no new overlap
    Step(5);
    EXPECT_EQ(zoneLog->entered.size(), 1u);

    MoveTo(10.0f);
    Step();
    MoveTo(-1.0f);
    Step();
    EXPECT_EQ(zoneLog->entered.size(), 2u) << "re-entering after separating begins again";
    EXPECT_EQ(moverLog->entered.size(), 2u);
}

TEST_F(PhysicsTrigger, TouchingAndNearMissesAreNoOverlap) {
    for (float x : {1.5f, 1.51f, 1.53f}) {  // faces touching, then 1 and 3 hundredths apart
        MoveTo(x);
        Step();
    }
    EXPECT_TRUE(zoneLog->entered.empty());
    MoveTo(1.49f);
    Step();
    EXPECT_EQ(zoneLog->entered.size(), 1u);
}

TEST_F(PhysicsTrigger, OnlyPairsWithATriggerAndOnlyRunningBehavioursHear) {
    zone->isTrigger = false;
    MoveTo(1.0f);
    Step(2);
    EXPECT_TRUE(zoneLog->entered.empty()) << "two solid boxes report nothing";

    zone->isTrigger = true;
    moverLog->SetEnabled(false);
    Step();
    EXPECT_EQ(zoneLog->entered.size(), 1u);
    EXPECT_TRUE(moverLog->entered.empty());
}

TEST_F(PhysicsTrigger, ACollidersReturnToTheWorldIsANewOverlap) {
    MoveTo(1.0f);
    Step();
    mover->SetEnabled(false);
    Step();
    mover->SetEnabled(true);
    Step();
    EXPECT_EQ(zoneLog->entered.size(), 2u);

    // Back to the pool and out again within one frame, as a pooled object reused at once.
    mover->node()->SetActive(false);
    mover->node()->SetActive(true);
    Step();
    EXPECT_EQ(zoneLog->entered.size(), 3u);
}

TEST_F(PhysicsTrigger, ANodesOwnCollidersDoNotPair) {
    // A bus with its body and, on a child, its own trigger volume: they overlap but are one body.
    Node* bus = Node::Create("bus");
    bus->localPosition = {0, 0, 20};
    bus->AddComponent<BoxCollider>();
    auto* busLog = bus->AddComponent<TriggerLog>();
    Node* volume = Node::Create("volume", bus);
    volume->AddComponent<BoxCollider>(BoxColliderDef{.size = {1.2f, 1, 1.2f}, .isTrigger = true});
    bus->AddComponent<BoxCollider>(BoxColliderDef{.center = {0, 0, 0.3f}, .isTrigger = true});
    Step(2);
    EXPECT_TRUE(busLog->entered.empty());
}

TEST_F(PhysicsTrigger, AHandlerThatDeactivatesItsNodeStopsTheNoticesOfThatPair) {
    // Returns its node to a pool on the first contact, as pooled board objects do.
    struct ReturnToPool : Behaviour {
        void OnTriggerEnter(Collider*) override {
            if (++calls == 1) node()->SetActive(false);
        }
        int calls = 0;
    };
    Node* zoneNode = zone->node();
    auto* pool = zoneNode->AddComponent<ReturnToPool>();
    auto* after = zoneNode->AddComponent<TriggerLog>();

    MoveTo(1.0f);
    Step();
    EXPECT_EQ(pool->calls, 1);
    EXPECT_FALSE(zoneNode->ActiveInHierarchy());
    EXPECT_TRUE(after->entered.empty()) << "behaviours after the handler are off";
    EXPECT_LE(moverLog->entered.size(), 1u) << "the mover hears at most before the zone left";
    const size_t moverHeard = moverLog->entered.size();
    Step(3);
    EXPECT_EQ(moverLog->entered.size(), moverHeard);

    zoneNode->SetActive(true);
    Step();
    EXPECT_EQ(after->entered.size(), 1u) << "back from the pool while overlapping: a new overlap";
}

TEST_F(PhysicsTrigger, AHandlerThatDestroysBothNodesIsSafe) {
    struct Demolish : Behaviour {
        void OnTriggerEnter(Collider* other) override {
            Destroy(other->node());
            Destroy(node());
        }
    };
    mover->node()->AddComponent<Demolish>();
    MoveTo(1.0f);
    Step();
    EXPECT_EQ(world.physics.ColliderCount(), 0);
    Step();
}

TEST_F(PhysicsTrigger, AHandlerThatAddsBehavioursToItsNodeIsSafe) {
    // Growing the node's component list while its notices go out must not leave a dangling walk.
    struct Grow : Behaviour {
        void OnTriggerEnter(Collider*) override {
            for (int i = 0; i < 16; ++i) node()->AddComponent<Behaviour>();
        }
    };
    zone->node()->AddComponent<Grow>();
    auto* last = zone->node()->AddComponent<TriggerLog>();
    MoveTo(1.0f);
    Step();
    EXPECT_EQ(last->entered.size(), 1u);
    EXPECT_EQ(zone->node()->Components().size(), 20u);
}

TEST_F(PhysicsTrigger, ManyTriggersAndBoxesPairEachOverlapOnce) {
    // A row of ten trigger zones over a row of boxes, each zone touching two boxes.
    std::vector<TriggerLog*> logs;
    for (int i = 0; i < 10; ++i) {
        BoxCollider* z = AddBox({.position = {i * 4.0f, 30, 0}, .size = {3, 1, 1}, .trigger = true});
        logs.push_back(z->node()->AddComponent<TriggerLog>());
        AddBox({.position = {i * 4.0f - 1.2f, 30, 0}});
        AddBox({.position = {i * 4.0f + 1.2f, 30, 0}});
    }
    Step(3);
    for (TriggerLog* log : logs) EXPECT_EQ(log->entered.size(), 2u);
}
