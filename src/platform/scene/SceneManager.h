// Scenes by name: a scene is a registered builder that creates its nodes. Loads replace the active
// scene at the end of the frame; an async load can hold its activation until the caller allows it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/Scene.h"

namespace Engine {

struct AsyncOperation {
    float progress = 0;                // 0.9 while held, 1 once the scene is active
    bool isDone = false;
    bool allowSceneActivation = true;  // false holds the switch until set true
};

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    using LoadedListener = std::function<void(Scene&)>;

    explicit SceneManager(World& world);
    ~SceneManager();

    void Register(std::string name, Builder builder);
    bool IsRegistered(const std::string& name) const;

    // Replaces the active scene at the end of this frame. An unknown name logs an error and does nothing;
    // so does a load while another is pending (its holder still means to activate that one).
    void LoadScene(const std::string& name);
    // As LoadScene, but the switch waits at least one frame and for allowSceneActivation. A refused
    // load answers an operation that is already done.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // True from a load's request until its scene is active.
    bool IsLoading() const { return pending != nullptr; }

    Scene& ActiveScene() { return *active; }
    // Holds the nodes marked to survive scene loads.
    Scene& PersistentScene() { return *persistent; }
    // Called after each scene is built.
    void AddLoadedListener(LoadedListener listener) { loadedListeners.push_back(std::move(listener)); }

    static SceneManager& Current();

private:
    friend class World;
    // The end-of-frame step: performs a due switch. Returns true when a scene was replaced.
    bool ProcessPending(int frame);
    // Logs why `name` cannot be loaded now, if it cannot.
    bool RefuseLoad(const std::string& name) const;
    void Switch(const std::string& name);
    void DestroyAll();

    struct Pending {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        int requestFrame = 0;
    };

    World& world;
    std::unordered_map<std::string, Builder> builders;
    std::vector<LoadedListener> loadedListeners;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::unique_ptr<Pending> pending;
};

}  // namespace Engine
