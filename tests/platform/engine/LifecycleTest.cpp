// Behaviour lifecycle, activation, destroy timing and handles.
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace Engine;

namespace {
constexpr float kDt = 1.0f / 60.0f;
using Lines = std::vector<std::string>;
}  // namespace

TEST(Lifecycle, AwakeAndEnableAtOnceStartBeforeFirstUpdateThenLateUpdate) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    Node* n = Node::Create("a");
    n->AddComponent<Recorder>(j, "a");
    EXPECT_EQ(j.lines, (Lines{"a.Awake", "a.OnEnable"}));
    world.Step(kDt);
    world.Step(kDt);
    EXPECT_EQ(j.lines, (Lines{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.Update", "a.LateUpdate"}));
}

TEST(Lifecycle, InactiveNodeDefersAwakeUntilActivated) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    Node* parent = Node::Create("p");
    parent->SetActive(false);
    Node* child = Node::Create("c", parent);
    child->AddComponent<Recorder>(j, "c");
    world.Step(kDt);
    EXPECT_TRUE(j.lines.empty());
    EXPECT_FALSE(child->ActiveInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(j.lines, (Lines{"c.Awake", "c.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(j.lines.back(), "c.OnDisable");
}

TEST(Lifecycle, BehaviourAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Behaviour {
        Journal* j = nullptr;
        bool spawned = false;
        void Update() override {
            if (spawned) return;
            spawned = true;
            node()->AddComponent<Recorder>(*j, "late");
        }
    };
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    Node::Create("s")->AddComponent<Spawner>()->j = &j;
    world.Step(kDt);
    EXPECT_EQ(j.lines, (Lines{"late.Awake", "late.OnEnable"}));
    world.Step(kDt);
    EXPECT_EQ(j.lines, (Lines{"late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"}));
}

TEST(Lifecycle, DisabledComponentSkipsUpdateAndDoesNotStart) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    auto* r = Node::Create("a")->AddComponent<Recorder>(j, "a");
    r->SetEnabled(false);
    world.Step(kDt);
    EXPECT_FALSE(j.Has("a.Start"));
    EXPECT_EQ(r->updates, 0);
    r->SetEnabled(true);
    world.Step(kDt);
    EXPECT_EQ(r->updates, 1);
    EXPECT_LT(j.IndexOf("a.Start"), j.IndexOf("a.Update"));
}

TEST(Lifecycle, DestroyIsDeferredToEndOfFrameAndHandlesEmpty) {
    struct SelfDestroyer : Behaviour {
        void Update() override { Destroy(node()); }
    };
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    Node* n = Node::Create("a");
    n->AddComponent<SelfDestroyer>();
    n->AddComponent<Recorder>(j, "a");
    Node* child = Node::Create("child", n);
    child->AddComponent<Recorder>(j, "child");
    Handle<Node> h(n), hc(child);
    world.Step(kDt);
    // The same frame still ran LateUpdate; the node went at the end of the frame with its subtree.
    EXPECT_LT(j.IndexOf("a.LateUpdate"), j.IndexOf("a.OnDisable"));
    EXPECT_LT(j.IndexOf("a.OnDisable"), j.IndexOf("a.OnDestroy"));
    EXPECT_TRUE(j.Has("child.OnDestroy"));
    EXPECT_FALSE(h);
    EXPECT_FALSE(hc);
    EXPECT_EQ(world.scenes.ActiveScene().RootNodes().size(), 0u);
}

TEST(Lifecycle, StaleHandleStaysEmptyWhenSlotIsReused) {
    World world;
    Node* a = Node::Create("a");
    Handle<Node> stale(a);
    Destroy(a);
    world.Step(kDt);
    Node* b = Node::Create("b");  // likely takes the freed slot
    EXPECT_FALSE(stale);
    EXPECT_EQ(Handle<Node>(b).Get(), b);
}

TEST(Lifecycle, SetParentKeepsWorldPlacementAndRefreshesActivation) {
    World world;
    Node* parent = Node::Create("parent");
    parent->localPosition = {10, 0, 0};
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->localScale = glm::vec3(2.0f);
    Node* n = Node::Create("n");
    n->localPosition = {1, 2, 3};
    n->SetParent(parent);
    EXPECT_NEAR(glm::distance(n->Position(), glm::vec3(1, 2, 3)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(n->LossyScale(), glm::vec3(1.0f)), 0.0f, 1e-5f);
    parent->SetActive(false);
    EXPECT_FALSE(n->ActiveInHierarchy());
    n->SetParent(nullptr, false);
    EXPECT_TRUE(n->ActiveInHierarchy());
    EXPECT_EQ(n->Parent(), nullptr);
}

TEST(Lifecycle, YawRotatesForwardClockwiseSeenFromAbove) {
    World world;
    Node* n = Node::Create("bus");
    n->SetLocalEulerAngles({0, 90, 0});
    EXPECT_NEAR(glm::distance(n->Forward(), glm::vec3(1, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(n->LocalEulerAngles().y, 90.0f, 1e-3f);
    n->LookAt(n->Position() + glm::vec3(0, 0, -1));
    EXPECT_NEAR(n->EulerAngles().y, 180.0f, 1e-3f);
}

// A node keeps its world matrix between requests; every change above it or of its own fields shows at
// once: a grandparent's move, a field written directly, a new parent, a parent destroyed and a new node
// made in its place.
TEST(Lifecycle, TheWorldPlacementFollowsEveryChangeAboveAndOfTheNodeItself) {
    World world;
    Node* top = Node::Create("top");
    Node* middle = Node::Create("middle", top);
    Node* leaf = Node::Create("leaf", middle);
    leaf->localPosition = {1, 0, 0};
    EXPECT_EQ(leaf->Position(), glm::vec3(1, 0, 0));
    top->localPosition = {0, 0, 5};
    EXPECT_EQ(leaf->Position(), glm::vec3(1, 0, 5));
    middle->localScale = glm::vec3(2.0f);
    EXPECT_EQ(leaf->Position(), glm::vec3(2, 0, 5));
    leaf->localPosition.x = 3;
    EXPECT_EQ(leaf->Position(), glm::vec3(6, 0, 5));

    Node* other = Node::Create("other");
    other->localPosition = {0, 7, 0};
    leaf->SetParent(other, false);
    EXPECT_EQ(leaf->Position(), glm::vec3(3, 7, 0));

    Destroy(other);  // the leaf goes with it; a fresh pair may take the same addresses
    world.Step(kDt);
    Node* parent = Node::Create("parent");
    Node* child = Node::Create("child", parent);
    child->localPosition = {3, 0, 0};
    parent->localPosition = {0, -1, 0};
    EXPECT_EQ(child->Position(), glm::vec3(3, -1, 0));
}
