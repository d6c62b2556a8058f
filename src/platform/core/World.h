// The world: one frame loop over scenes, time, input, physics, coroutines and tweens.
//
// One frame (Step), in order:
//   1. time      clamp the real delta, scale it, count the frame
//   2. input     apply queued pointer events, then the input-phase listeners (the interface's events),
//                then the outside services' answers that fell due (ServiceInbox)
//   3. physics   move colliders to their nodes, send trigger-begin notices
//   4. Update    Start for behaviours that have not started, then Update of every running behaviour
//   5. coroutines resumed whose waits are met (game and real seconds, next frame, until)
//   6. tweens    and delayed calls, game time and real time
//   7. LateUpdate
//   8. render    when a renderer is attached
//   9. end-of-frame coroutines
//  10. destroys  queued this frame, then a due scene switch
//  11. audio     the frame's time of sound mixed and handed to the audio output
// Inputs: the real delta and injected input. Output: the new state of every active node.
#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/core/WorldServices.h"
#include "platform/coroutine/CoroutineScheduler.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Node.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SpawnPools.h"
#include "platform/services/ServiceInbox.h"
#include "platform/tween/TweenEngine.h"

namespace Engine {

class Renderer;

struct ScreenSize {
    int width = 540;
    int height = 960;
};

// Seconds spent in each phase of the last frame, for benchmarks and the debug overlay.
struct FrameProfile {
    enum Phase { Input, Physics, Update, Coroutines, Tweens, LateUpdate, Render, EndOfFrame, Destroy, Count };
    std::array<double, Count> seconds{};
    double Total() const;
};

struct WorldDef {
    unsigned long long seed = 0x5eed;     // seeds the world's random generator
    const char* firstSceneName = "Boot";  // the scene that exists before any load
    // The deployment settings of this world; Assets::Path("settings.json") when unset.
    std::optional<std::filesystem::path> settingsFile{};
};

class World {
public:
    explicit World(const WorldDef& def = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of this process (the latest one constructed and not yet destroyed).
    static World& Current();
    static bool HasCurrent();

    // Runs one frame that took `realDelta` seconds of wall time.
    void Step(float realDelta);

    Node* CreateNode(std::string name, Node* parent = nullptr);
    void Destroy(Node* node);
    void Destroy(Behaviour* behaviour);
    void DontDestroyOnLoad(Node* node);

    // The first behaviour of type T in the loaded scenes (persistent first), or null.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;

    // Listeners run in the input phase in the order added; a listener removes itself before it goes.
    void AddInputPhaseListener(InputPhaseListener* listener);
    void RemoveInputPhaseListener(InputPhaseListener* listener);

    int RunningBehaviourCount() const { return static_cast<int>(running.size()) - runningTombstones; }

    // Runs `hook` when this world is destroyed, after its scenes, pools, coroutines and tweens are gone
    // and before its services go. Layers above the engine clear what they keep outside the world here
    // (class-wide event listeners), so nothing of one world reaches the next.
    void AtTeardown(std::function<void()> hook) { teardownHooks.push_back(std::move(hook)); }

    TimeState time;
    InputState input;
    ScreenSize screen;
    CoroutineScheduler coroutines;
    TweenEngine tweens;
    PhysicsWorld physics;
    SpawnPools spawnPools;
    SceneManager scenes{*this};
    Renderer* renderer = nullptr;
    // PNG files to write from the frame just rendered (ScreenCapture); the window back end empties it.
    std::vector<std::filesystem::path> screenshotRequests;
    FrameProfile profile;
    AudioMixer audio;           // the sounds playing; mixed by the frame's time at the end of each Step
    RandomGenerator random;     // seeded from WorldDef::seed; Engine::Random draws from the current world's
    Settings settings;          // read-only deployment settings
    WorldServices services;     // per-world values of the layers above
    ServiceInbox inbox;         // the outside services' answers, delivered in the input phase

private:
    friend class Node;
    friend class Behaviour;
    friend class SceneManager;

    // Lifecycle plumbing for nodes and behaviours.
    void Activate(Behaviour& b);
    void Deactivate(Behaviour& b, bool stopCoroutines);
    void DestroyNow(Node& node);
    void DestroyNow(Behaviour& b);
    void RunStarts();
    void RunUpdates(bool late);
    void CompactRunning();
    void ProcessDestroys();

    std::vector<Behaviour*> running;       // enabled behaviours on active nodes; null marks a tombstone
    int runningTombstones = 0;
    std::vector<Handle<Behaviour>> pendingStarts;
    std::vector<Handle<Node>> destroyNodes;
    std::vector<Handle<Behaviour>> destroyBehaviours;
    std::vector<std::function<void()>> teardownHooks;
    std::vector<InputPhaseListener*> inputPhaseListeners;
    World* previous = nullptr;
};

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    for (const Scene* scene : {scenes.persistent.get(), scenes.active.get()}) {
        if (!scene) continue;
        for (const auto& root : scene->RootNodes())
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

}  // namespace Engine
