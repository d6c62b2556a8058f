/*
 * Assembles the app's scenes in code. RegisterShellScenes hands the world a builder for each named
 * scene, while BuildBootScene fills the scene that is already active. The shell's builders share
 * BuildSceneCanvas and add a controller node beside the canvas, whose Start opens the scene's
 * screen. The board's return event is tied to Manager, which loads the main menu.
 */
#include "screens/shell/ShellScenes.h"

#include "board/gameplay/Gameplay.h"
#include "board/scene/BoardContext.h"
#include "board/scene/GamePlayScene.h"
#include "platform/core/World.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/popup/PopupManager.h"
#include "screens/shell/Manager.h"
#include "screens/shell/PrivacyPolicy.h"
#include "screens/shell/SceneControllers.h"

namespace {

// Anchors on opposite corners with a zero size difference make the rect match its parent and
// follow it when it is resized.
Engine::RectTransform* Stretched(Engine::Node* node) {
    auto* rect = node->AddComponent<Engine::RectTransform>();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->sizeDelta = {0.0f, 0.0f};
    return rect;
}

template <class Controller>
void RegisterScene(Engine::World& world, const char* name) {
    // The builder keeps the `name` pointer for later, so the text must outlive this call; the
    // SceneKeys literals do.
    world.scenes.Register(name, [name](Engine::Scene& scene) {
        BuildSceneCanvas(scene);
        scene.CreateNode(name)->AddComponent<Controller>();
    });
}

void BackToMainMenu() { Manager::Instance()->LoadScene(SceneKeys::MainMenu, SceneType::GamePlay, true); }

// The boot screen: the sky and the loading line, under the scene's popups.
Engine::Text* BuildBootScreen(Engine::Node* canvas) {
    Engine::Node* sky = Engine::Node::Create("Sky", canvas);
    Stretched(sky);
    auto* gradient = sky->AddComponent<Engine::Image>();
    gradient->gradient = true;
    gradient->color = {0.33f, 0.69f, 0.96f, 1.0f};
    gradient->colorBottom = {0.70f, 0.90f, 1.0f, 1.0f};
    // The canvas already holds the PopupManager node, so the sky moves to the first place among
    // the children to be drawn behind the popups.
    sky->SetSiblingIndex(0);
    Engine::Node* line = Engine::Node::Create("txtLoading", canvas);
    auto* rect = line->AddComponent<Engine::RectTransform>();
    // Both anchors share one point, half way across and a fifth of the way up, so the box keeps
    // its 800 by 120 size on a canvas of another shape.
    rect->SetAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
    rect->sizeDelta = {800.0f, 120.0f};
    auto* text = line->AddComponent<Engine::Text>();
    text->font = Engine::FontFace::Display;
    text->fontSize = 72;
    text->color = {1.0f, 1.0f, 1.0f, 1.0f};
    text->outlineColor = {0.12f, 0.35f, 0.62f, 1.0f};
    text->outlineWidth = 4;
    return text;
}

}  // namespace

Engine::Node* BuildSceneCanvas(Engine::Scene& scene) {
    Engine::Node* canvas = scene.CreateNode("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    Engine::Node* popups = Engine::Node::Create("PopupManager", canvas);
    Stretched(popups);
    popups->AddComponent<Corvan::Framework::PopupManager>();
    return canvas;
}

void RegisterShellScenes(Engine::World& world, std::shared_ptr<const BoardConfig> config) {
    BoardContext::Of(world).buildInterface = [](Engine::Scene& scene) { BuildSceneCanvas(scene); };
    RegisterGamePlayScene(world, std::move(config));
    RegisterScene<UIFirstScene>(world, SceneKeys::FirstScene);
    RegisterScene<GameLoading>(world, SceneKeys::GameLoading);
    RegisterScene<MainMenu>(world, SceneKeys::MainMenu);
    Gameplay::OnBackToMainMenu.AddListener(&BackToMainMenu);
    Manager::Instance();
}

void BuildBootScene(Engine::World& world) {
    Engine::Scene& boot = world.scenes.ActiveScene();
    Engine::Node* canvas = BuildSceneCanvas(boot);
    auto* controller = boot.CreateNode("PrivacyPolicy")->AddComponent<PrivacyPolicy>();
    // The controller's Start uses the text and its Boot the key, so both must be set before the
    // scene's first frame.
    controller->sdkKey = world.settings.GetString("ads.sdkKey");
    controller->txtLoading = BuildBootScreen(canvas);
}
