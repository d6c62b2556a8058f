// The level-failed screen: the level it was, try again (replays through the stage curtain) and close.
#pragma once

#include <functional>

#include "screens/popup/PopupClass.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

class PopupFailed : public Corvan::Framework::PopupClass<PopupFailed> {
public:
    int levelIndex = 0;  // 0-based
    Engine::Text* txtDes = nullptr;
    Engine::Button* ButtonTryAgain = nullptr;
    Engine::Button* ButtonClose = nullptr;

    static PopupFailed* Show(int levelIndex, std::function<void()> onTryAgain);

    // The text, and the interstitial at the fail point when the ads rule allows one.
    void Init() override;
    void Bind(Corvan::Framework::PopupBinder& binder) override;

private:
    void OnTryAgain();

    std::function<void()> onTryAgain;
};
