/*
 * Drives the whole game for the shell tests by stepping frames and looking at the active scene.
 * Start comes first, since the other helpers need its world and scenes. A failed ASSERT in a
 * helper leaves only that helper, and the calling test runs on.
 */
#include "ShellFixture.h"

#include <gtest/gtest.h>

#include "headless/BoardTaps.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFind.h"
#include "screens/popup/PopupManager.h"
#include "playerdata/data/DataManager.h"

void ShellFixture::Start(int storedLevel, std::optional<int> level) {
    GameStartOptions options;
    options.dataDir = dataDir.Path();
    options.levelList = list;
    options.level = level;
    options.sandbox = sandbox;
    std::string error;
    ASSERT_TRUE(StartGame(world, options, error)) << error;
    // The stored level counts from 0: Start(7) writes 6 and the menu shows "Level 7". With `level`
    // given, `storedLevel` is unused.
    if (!level) DataManager::Instance()->GameInfoPrefs().level = storedLevel - 1;
}

int ShellFixture::FramesUntilScene(const std::string& name, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (SceneName() == name) return frame;
        Step();
    }
    // The last step may have brought the scene, so it is checked once more.
    return SceneName() == name ? maxFrames : -1;
}

void ShellFixture::ExpectSceneCanvas() {
    Engine::Node* canvas = nullptr;
    for (const auto& root : world.scenes.ActiveScene().RootNodes())
        if (root->name == "Canvas") canvas = root.get();
    ASSERT_NE(canvas, nullptr) << SceneName() << " has no Canvas";
    EXPECT_NE(canvas->GetComponent<Engine::Canvas>(), nullptr);
    const Engine::Node* popups = Engine::UiFind(canvas, "PopupManager");
    ASSERT_NE(popups, nullptr) << SceneName() << " has no PopupManager";
    // The instance must be this scene's own, not one left from the scene before.
    EXPECT_EQ(popups->GetComponent<Corvan::Framework::PopupManager>(), Corvan::Framework::PopupManager::Instance());
}

void ShellFixture::Click(const Engine::Node* node) {
    const auto* rect = node->GetComponent<Engine::RectTransform>();
    ASSERT_NE(rect, nullptr) << node->name << " has no rect";
    BoardTaps::Tap(world, rect->ScreenBounds().Center());
    Step(2);
}
