// What the headless back end may ask of the screens it cannot see: the app answers for them. Scripts,
// state dumps and the built-in player reach the interface only through this.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "platform/text/Outcome.h"

class ScreenProbe {
public:
    virtual ~ScreenProbe() = default;

    // The name of the scene on screen.
    virtual std::string SceneName() const = 0;
    // The keys of the open popups, the top one first.
    virtual std::vector<std::string> OpenPopups() const = 0;
    // The texts of the toasts on screen, the newest first.
    virtual std::vector<std::string> Toasts() const = 0;
    virtual bool IsPopupOpen(std::string_view key) const = 0;
    // The screen point (pixels, origin bottom left) at the centre of the node "<Key>/<node path>" of an
    // open popup, where a tap reaches that node; or why a tap there would not: no such popup or node,
    // the node is hidden, or the hit test finds another node at its centre.
    virtual Engine::Outcome<glm::vec2> TapPoint(std::string_view path) const = 0;
    // The node ("<Key>/<node path>") a player presses on this screen to get on to the board (the home
    // page's play button, the win dialog's Next or Continue, an ad's close button) or back to playing a
    // lost one (a revival it can pay, else on to try again); none while the board is played or a screen
    // is on its way.
    virtual std::optional<std::string> PressTowardsBoard() const = 0;
    // The open end-of-level dialog with its figures (the win dialog's level, coins, pumpkins, stage,
    // whether it offers the doubling; a revival offer's price and video button; the failed screen's
    // text), or null when none is open.
    virtual nlohmann::ordered_json DialogFigures() const { return nullptr; }
};
