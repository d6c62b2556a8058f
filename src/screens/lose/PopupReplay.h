// The HUD's replay confirmation: no keeps playing, yes gives the level up and plays it again.
#pragma once

#include <functional>

#include "screens/popup/PopupClass.h"

namespace Engine {
class Button;
}

class PopupReplay : public Corvan::Framework::PopupClass<PopupReplay> {
public:
    Engine::Button* ButtonYes = nullptr;
    Engine::Button* ButtonNo = nullptr;

    static PopupReplay* Show(std::function<void()> onReplay);

    void Bind(Corvan::Framework::PopupBinder& binder) override;

private:
    // The interstitial when the ads rule allows one at a replay, the offer position, then the replay.
    void OnYes();

    std::function<void()> onReplay;
};
