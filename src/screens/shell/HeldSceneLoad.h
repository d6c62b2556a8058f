// A scene load whose activation a loading screen holds until its own animation ends.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/SceneManager.h"

class HeldSceneLoad {
public:
    // Receives the held load when the screen is done; it allows the activation.
    using LoadedAction = std::function<void(const std::shared_ptr<Engine::AsyncOperation>&)>;

    // Starts loading `sceneKey` in the current world with its activation held.
    void Start(const std::string& sceneKey);
    // Hands the load to `onLoaded`, or allows its activation when there is none.
    void Release(const LoadedAction& onLoaded) const;

private:
    std::shared_ptr<Engine::AsyncOperation> operation;
};
