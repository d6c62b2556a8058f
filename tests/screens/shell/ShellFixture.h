// The game started as a player starts it (no level on the command line) on a world stepped at the
// headless fixed step, with a one-bus level list and a data folder of its own.
#pragma once

#include <string>

#include "app/GameStartup.h"
#include "support/BoardHarness.h"
#include "support/WorldFixture.h"

namespace Engine {
class Node;
}

class ShellFixture : public WorldFixture {
protected:
    // Starts the game with the stored level `storedLevel` (1-based), or opens board `level` directly.
    void Start(int storedLevel, std::optional<int> level = std::nullopt);
    std::string SceneName() { return world.scenes.ActiveScene().Name(); }
    // Steps until `name` is the active scene; the frames that took (-1 when it never came).
    int FramesUntilScene(const std::string& name, int maxFrames = 3000);
    // The active scene has its interface root "Canvas" with the scene's PopupManager on "PopupManager".
    void ExpectSceneCanvas();
    // A click through the event system at the centre of `node` on screen.
    void Click(const Engine::Node* node);

    std::filesystem::path list = WriteOneBusList(dataDir.Path() / "list.json");
    std::optional<std::filesystem::path> sandbox;  // laid over the services' shipped knobs
};
