// The app's scenes: the boot scene (the world's first), "FirstScene", "GamePlay" (the board with its
// interface), "MainMenu" and "GameLoading". Each has one interface root "Canvas" with its scene's
// PopupManager on the child "PopupManager".
#pragma once

#include <memory>

struct BoardConfig;

namespace Engine {
class Node;
class Scene;
class World;
}

// Registers the four named scenes on `world` (the board plays `config`) and hands the board's return to
// the main menu to the shell.
void RegisterShellScenes(Engine::World& world, std::shared_ptr<const BoardConfig> config);

// Builds the boot screen in the world's active scene; its controller loads "FirstScene" at its first
// frame.
void BuildBootScene(Engine::World& world);

// The scene's "Canvas" with its "PopupManager"; returns the canvas node.
Engine::Node* BuildSceneCanvas(Engine::Scene& scene);
