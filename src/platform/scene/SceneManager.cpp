/*
 * Runs scene loads in two steps: a request fills the single `pending` slot, and ProcessPending
 * later carries it out. The switch destroys the old scene's nodes, runs the registered builder on
 * a fresh scene and then tells the listeners. Nodes in the persistent scene are left alone by it.
 */
#include "platform/scene/SceneManager.h"

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace Engine {

SceneManager::SceneManager(World& owner)
    : world(owner),
      active(std::make_unique<Scene>("Boot", owner)),
      persistent(std::make_unique<Scene>("DontDestroyOnLoad", owner)) {}

SceneManager::~SceneManager() = default;

SceneManager& SceneManager::Current() { return World::Current().scenes; }

void SceneManager::Register(std::string name, Builder builder) { builders[std::move(name)] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) const { return builders.contains(name); }

bool SceneManager::RefuseLoad(const std::string& name) const {
    if (!IsRegistered(name)) {
        Log::Error("Scene '{}' couldn't be loaded because it is not registered", name);
        return true;
    }
    if (pending) {
        Log::Warning("Scene '{}' is not loaded: '{}' is still loading", name, pending->name);
        return true;
    }
    return false;
}

void SceneManager::LoadScene(const std::string& name) {
    if (RefuseLoad(name)) return;
    auto op = std::make_shared<AsyncOperation>();
    // Dated one frame back to pass the test in ProcessPending at once: a request in frame 10
    // stores 9, so it is due in frame 10, where an async one waits for 11.
    pending = std::make_unique<Pending>(Pending{name, op, world.time.frameCount - 1});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (RefuseLoad(name)) {
        // Already done, so a caller waiting on isDone does not wait forever.
        op->isDone = true;
        return op;
    }
    pending = std::make_unique<Pending>(Pending{name, op, world.time.frameCount});
    return op;
}

bool SceneManager::ProcessPending(int frame) {
    if (!pending) return false;
    AsyncOperation& op = *pending->operation;
    // The content is "loaded" in the frame after the request; only activation may be held.
    if (frame <= pending->requestFrame) return false;
    op.progress = 0.9f;
    if (!op.allowSceneActivation) return false;
    // Emptying the slot before the switch lets a builder or listener request the next load. `due`
    // also keeps the operation behind `op` alive until the end.
    const std::unique_ptr<Pending> due = std::move(pending);
    Switch(due->name);
    op.progress = 1.0f;
    op.isDone = true;
    return true;
}

void SceneManager::Switch(const std::string& name) {
    Log::Info("Load scene {}", name);
    // The old scene is still the active one while its nodes are destroyed, so their OnDestroy
    // handlers can reach it.
    DestroyAll();
    active = std::make_unique<Scene>(name, world);
    builders.at(name)(*active);
    for (auto& listener : loadedListeners) listener(*active);
}

void SceneManager::DestroyAll() {
    if (!active) return;
    // By index from the back: OnDestroy may create or destroy further nodes.
    while (!active->roots.empty()) world.DestroyNow(*active->roots.back());
}

}  // namespace Engine
