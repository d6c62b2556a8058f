// The three singleton bases: naming of created objects, duplicates, scene survival, destroyed = absent.
#include <gtest/gtest.h>

#include "framework/singleton/Singleton.h"
#include "framework/singleton/SingletonDontDestroy.h"
#include "framework/singleton/SingletonNormal.h"

namespace {
// Checks how three singleton bases find, create and lose their instance as scenes load and worlds
// end. Scenes are registered with a fill callback that puts managers on a node, then loaded and
// stepped. DataManager may be created on demand and persists across loads, GoldManager is only
// ever found in a scene, and AdShowByDay is found first and created otherwise.
constexpr float kDt = 1.0f / 60.0f;

class DataManager : public Corvan::Framework::SingletonDontDestroy<DataManager> {
public:
    int awakeCount = 0;

protected:
    void Awake() override {
        // The base must run first, since it settles which copy is the instance; a duplicate then
        // fails IsInstance and is not counted.
        SingletonDontDestroy::Awake();
        if (IsInstance()) ++awakeCount;
    }
};
class GoldManager : public Corvan::Framework::SingletonNormal<GoldManager> {};
}  // namespace

// Declared at global scope, so its full type name has no namespace prefix and the created node's
// name begins with the bare class name.
class AdShowByDay : public Singleton<AdShowByDay> {};

namespace {

void RegisterSceneWith(Engine::World& world, const char* name, std::function<void(Engine::Node*)> fill) {
    // The callback is captured by value because it runs at load time, after this function has
    // returned; each load builds a new Managers node.
    world.scenes.Register(name, [fill](Engine::Scene& scene) { fill(scene.CreateNode("Managers")); });
}

TEST(Singletons, DontDestroyCreatesNamedObjectThatSurvivesLoads) {
    Engine::World world;
    RegisterSceneWith(world, "GamePlay", [](Engine::Node*) {});
    DataManager* dm = DataManager::Instance();
    ASSERT_NE(dm, nullptr);
    EXPECT_EQ(dm->node()->name, "DataManager_Singleton");
    EXPECT_EQ(DataManager::Instance(), dm);
    world.scenes.LoadScene("GamePlay");
    world.Step(kDt);
    EXPECT_EQ(DataManager::Instance(), dm);
    EXPECT_EQ(dm->awakeCount, 1);
}

TEST(Singletons, SecondCopyInAReloadedSceneDestroysItselfAndFirstStays) {
    Engine::World world;
    RegisterSceneWith(world, "MainMenu", [](Engine::Node* n) { n->AddComponent<DataManager>(); });
    world.scenes.LoadScene("MainMenu");
    world.Step(kDt);
    DataManager* first = DataManager::Instance();
    ASSERT_NE(first, nullptr);
    world.scenes.LoadScene("MainMenu");
    world.Step(kDt);
    world.Step(kDt);
    EXPECT_EQ(DataManager::Instance(), first);
    // The duplicate's node went at the end of its frame; only the scene's own root remains.
    EXPECT_EQ(world.scenes.ActiveScene().RootNodes().size(), 0u);
    // The surviving copy's node was moved here, and the second load must not add another.
    EXPECT_EQ(world.scenes.PersistentScene().RootNodes().size(), 1u);
}

TEST(Singletons, DestroyedInstanceCountsAsAbsent) {
    Engine::World world;
    DataManager* dm = DataManager::Instance();
    Engine::Destroy(dm->node());
    world.Step(kDt);
    // HasInstance has to be asked before Instance, which would create a new one. The new pointer
    // is not compared with the old, since memory may be reused.
    EXPECT_FALSE(DataManager::HasInstance());
    DataManager* again = DataManager::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(DataManager::HasInstance());
}

TEST(Singletons, NormalFindsInSceneOrNothingAndDiesWithScene) {
    Engine::World world;
    RegisterSceneWith(world, "Win", [](Engine::Node* n) { n->AddComponent<GoldManager>(); });
    RegisterSceneWith(world, "Empty", [](Engine::Node*) {});
    // This base never creates: without a copy in a scene the answer is null.
    EXPECT_EQ(GoldManager::Instance(), nullptr);
    world.scenes.LoadScene("Win");
    world.Step(kDt);
    EXPECT_NE(GoldManager::Instance(), nullptr);
    world.scenes.LoadScene("Empty");
    world.Step(kDt);
    EXPECT_EQ(GoldManager::Instance(), nullptr);
}

TEST(Singletons, FindOrCreateUsesFullNameAndPrefersSceneCopy) {
    {
        // The inner scope ends this world and its created copy, so the second half starts with no
        // instance.
        Engine::World world;
        AdShowByDay* made = AdShowByDay::Instance();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->node()->name, "AdShowByDay (Singleton)");
    }
    Engine::World world;
    auto* placed = Engine::Node::Create("placed")->AddComponent<AdShowByDay>();
    EXPECT_EQ(AdShowByDay::Instance(), placed);
}

}  // namespace
