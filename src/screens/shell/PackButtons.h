// The pack-offer buttons a screen carries (HUD and home page): a pack's button goes once the pack is
// owned; the starter and enjoy packs share one button, which goes once both are owned.
#pragma once

#include <functional>

#include "playerdata/economy/Enums.h"

namespace Engine {
class Node;
}

struct PackButtons {
    Engine::Node* starterEnjoy = nullptr;
    Engine::Node* noAds = nullptr;
    Engine::Node* vipSlot = nullptr;

    // Shows or hides the button of `pack` by the stored packages; other kinds change nothing. True when
    // `pack` has a button.
    bool Refresh(PackageType pack) const;
    void RefreshAll() const;
};

// Runs a screen's action when it was given one.
inline void RunAction(const std::function<void()>& action) {
    if (action) action();
}
