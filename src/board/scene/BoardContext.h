// What the pieces of one board world share: the tuning record, the colour themes with the active one and
// whether a banner is shown.
// The world owns it (one per world, in its services), so a theme picked or a tuning loaded in one world
// never shows in another. Board behaviours reach it through the current world.
#pragma once

#include <functional>
#include <memory>

#include "board/car/CarManager.h"
#include "board/level/GameSetting.h"

class LoseScreens;

namespace Engine {
class Scene;
class World;
}

struct BoardContext {
    GameSetting setting = GameSetting::LoadShipped();
    CarManager carManager = CarManager::WithBuiltInThemes();
    // Set by the banner configuration whenever it shows or hides the banner; the camera fit reads it
    // before every fit.
    bool hasBanner = false;
    // Colour-blind marks for this run whatever the player's setting (the command line); never stored.
    bool colourMarks = false;
    // What the layers above add to every board scene once the board is built (its interface); none by
    // default, as in the level tools.
    std::function<void(Engine::Scene&)> buildInterface;
    // The dialogs of losing and replaying, installed by the app; none in the tools.
    std::shared_ptr<LoseScreens> loseScreens;

    // The context of `world`, made on first use with the shipped tuning and the built-in themes. Making
    // it also has the world clear the board's class-wide events when it is torn down.
    static BoardContext& Of(Engine::World& world);
    // The context of the current world.
    static BoardContext& Current();
};
