// Scene loads by name, held activation, nodes that survive loads, and the frame order.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/Log.h"

using namespace Engine;

namespace {
constexpr float kDt = 1.0f / 60.0f;

// Registers builders that run when their scene opens, not here. They keep a reference to the
// journal, so it must outlive the world.
void RegisterScenes(World& world, Journal& j) {
    for (const char* name : {"MainMenu", "GamePlay"})
        world.scenes.Register(name, [&j, name](Scene& scene) {
            // The recorder bears the scene's name, so "GamePlay.Awake" in the journal means that
            // the scene was really opened.
            scene.CreateNode(std::string(name) + "Root")->AddComponent<Recorder>(j, name);
        });
}
}  // namespace

TEST(Scenes, LoadReplacesActiveSceneAtEndOfFrameAndKeepsPersistentNodes) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    RegisterScenes(world, j);
    Node* manager = Node::Create("DataManager_Singleton");
    manager->AddComponent<Recorder>(j, "manager");
    // Without this the manager would go down with the boot scene at the first load.
    DontDestroyOnLoad(manager);

    world.scenes.LoadScene("MainMenu");
    // LoadScene only files the request; the switch comes at the end of the next Step, so code
    // running in between still sees the old scene.
    EXPECT_EQ(world.scenes.ActiveScene().Name(), "Boot");
    world.Step(kDt);
    EXPECT_EQ(world.scenes.ActiveScene().Name(), "MainMenu");
    world.scenes.LoadScene("GamePlay");
    world.Step(kDt);
    EXPECT_EQ(world.scenes.ActiveScene().Name(), "GamePlay");
    EXPECT_TRUE(j.Has("MainMenu.OnDestroy"));
    EXPECT_FALSE(j.Has("manager.OnDestroy"));
    EXPECT_EQ(Handle<Node>(manager).Get(), manager);
}

TEST(Scenes, AsyncLoadHoldsActivationUntilAllowed) {
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    RegisterScenes(world, j);
    auto op = world.scenes.LoadSceneAsync("GamePlay");
    // Set before the first Step, so that no frame can open the scene.
    op->allowSceneActivation = false;
    for (int i = 0; i < 10; ++i) world.Step(kDt);
    // Progress stops at 0.9 while activation is held; the rest belongs to opening the scene.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_FALSE(j.Has("GamePlay.Awake"));
    op->allowSceneActivation = true;
    world.Step(kDt);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(world.scenes.ActiveScene().Name(), "GamePlay");
}

TEST(Scenes, UnknownSceneIsAnErrorAndNothingChanges) {
    World world;
    Log::Capture cap;
    world.scenes.LoadScene("Nowhere");
    // A switch would happen in this step, so the check for "Boot" means something only after it.
    world.Step(kDt);
    EXPECT_TRUE(cap.Contains("Nowhere"));
    EXPECT_EQ(world.scenes.ActiveScene().Name(), "Boot");
}

// A load held by its caller (a loading bar) is not replaced by a second request: that one is refused with
// a warning, and the first still opens when allowed.
TEST(Scenes, ASecondLoadWhileOneIsPendingIsRefused) {
    Journal j;
    World world;
    RegisterScenes(world, j);
    Log::Capture cap;
    auto held = world.scenes.LoadSceneAsync("GamePlay");
    held->allowSceneActivation = false;
    world.Step(kDt);
    EXPECT_TRUE(world.scenes.IsLoading());
    world.scenes.LoadScene("MainMenu");
    auto second = world.scenes.LoadSceneAsync("MainMenu");
    // The refused operation counts as done at once, so a caller waiting for isDone does not wait
    // forever.
    EXPECT_TRUE(second->isDone);
    EXPECT_TRUE(cap.Contains("Scene 'MainMenu' is not loaded: 'GamePlay' is still loading"));
    world.Step(kDt);
    // Still the first scene: the held load has not opened, and the refused one did not take its
    // place.
    EXPECT_EQ(world.scenes.ActiveScene().Name(), "Boot");
    held->allowSceneActivation = true;
    world.Step(kDt);
    EXPECT_EQ(world.scenes.ActiveScene().Name(), "GamePlay");
    EXPECT_FALSE(world.scenes.IsLoading());
    // The refused request was dropped, not queued behind the first.
    EXPECT_FALSE(j.Has("MainMenu.Awake"));
}

TEST(FrameOrder, PhasesRunInDocumentedOrder) {
    struct Probe : Behaviour {
        Journal* j = nullptr;
        // Both loops start during the first frame and wait before they record anything.
        void Start() override {
            StartCoroutine(Loop());
            StartCoroutine(End());
        }
        Task Loop() {
            for (;;) {
                co_await NextFrame();
                j->Add("coroutine");
            }
        }
        Task End() {
            for (;;) {
                co_await EndOfFrame();
                j->Add("endOfFrame");
            }
        }
        void Update() override { j->Add("Update"); }
        void LateUpdate() override { j->Add("LateUpdate"); }
    };
    Journal j;  // outlives the world, whose teardown still reports
    World world;
    // The journal pointer is set after AddComponent returns, which is early enough because Start
    // runs only in the first Step.
    Node::Create("probe")->AddComponent<Probe>()->j = &j;
    world.Step(kDt);
    // Drops the start-up frame, in which the loops were only just started; the next frame shows
    // the steady order.
    j.lines.clear();
    world.Step(kDt);
    // NextFrame resumes between Update and LateUpdate, EndOfFrame after both.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"Update", "coroutine", "LateUpdate", "endOfFrame"}));
}

TEST(FrameOrder, DeltaIsClampedScaledAndCounted) {
    World world;
    // Five seconds are cut to maximumDeltaTime, so a long stall cannot make one huge step.
    world.Step(5.0f);  // a hitch
    EXPECT_FLOAT_EQ(world.time.unscaledDeltaTime, world.time.maximumDeltaTime);
    Time::SetTimeScale(0.5f);
    world.Step(0.1f);
    // The scale touches game time only: 0.1 s at 0.5 gives 0.05 s, while the unscaled delta stays
    // 0.1 s.
    EXPECT_FLOAT_EQ(world.time.deltaTime, 0.05f);
    EXPECT_FLOAT_EQ(world.time.unscaledDeltaTime, 0.1f);
    EXPECT_EQ(world.time.frameCount, 2);
    // The total adds up clamped deltas, so the first step counts as the maximum and not as 5 s.
    EXPECT_NEAR(world.time.unscaledTime, world.time.maximumDeltaTime + 0.1, 1e-6);
    // The smoothed value still carries part of the long first frame, so it lies above the current
    // 0.05 s.
    EXPECT_GT(world.time.smoothDeltaTime, world.time.deltaTime);
}
