#include "app/GameScreens.h"

#include "platform/core/World.h"

std::string GameScreens::SceneName() const { return world.scenes.ActiveScene().Name(); }

std::vector<std::string> GameScreens::OpenPopups() const { return {}; }

std::vector<std::string> GameScreens::Toasts() const { return {}; }

bool GameScreens::IsPopupOpen(std::string_view) const { return false; }

Engine::Outcome<glm::vec2> GameScreens::TapPoint(std::string_view path) const {
    const std::string_view key = path.substr(0, path.find('/'));
    return Engine::Outcome<glm::vec2>::Fail("no popup " + std::string(key) + " is open");
}

std::optional<std::string> GameScreens::PressTowardsBoard() const { return std::nullopt; }
