// The app's answers to the headless back end about the screens: the scene, its popups and toasts,
// where a node of a popup can be tapped, and what a player presses to reach the board.
#pragma once

#include "headless/ScreenProbe.h"

namespace Engine {
class World;
}

class GameScreens : public ScreenProbe {
public:
    explicit GameScreens(Engine::World& world) : world(world) {}

    std::string SceneName() const override;
    std::vector<std::string> OpenPopups() const override;
    std::vector<std::string> Toasts() const override;
    bool IsPopupOpen(std::string_view key) const override;
    Engine::Outcome<glm::vec2> TapPoint(std::string_view path) const override;
    std::optional<std::string> PressTowardsBoard() const override;
    nlohmann::ordered_json DialogFigures() const override;

private:
    Engine::World& world;
};
