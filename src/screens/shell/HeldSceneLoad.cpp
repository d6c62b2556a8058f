/*
 * Blocks activation right after the load starts; Release then lets it through or passes it on, and
 * does nothing before Start.
 */
#include "screens/shell/HeldSceneLoad.h"

#include "platform/core/World.h"

void HeldSceneLoad::Start(const std::string& sceneKey) {
    operation = Engine::World::Current().scenes.LoadSceneAsync(sceneKey);
    operation->allowSceneActivation = false;
}

void HeldSceneLoad::Release(const LoadedAction& onLoaded) const {
    if (!operation) return;
    if (onLoaded) onLoaded(operation);
    else operation->allowSceneActivation = true;
}
