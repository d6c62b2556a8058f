// The out-of-space notice at a loss: its animation plays once, then it closes itself and reports it.
#pragma once

#include <functional>
#include <string>

#include "screens/popup/PopupClass.h"

namespace Engine {
class ClipPlayer;
}

class PopupOutOfSpace : public Corvan::Framework::PopupClass<PopupOutOfSpace> {
public:
    Engine::ClipPlayer* skeletonGraphic = nullptr;
    std::string playAnimation = "OutOfSpace";

    static PopupOutOfSpace* Show(std::function<void()> onComplete);

    void Init() override;
    void Bind(Corvan::Framework::PopupBinder& binder) override;

private:
    void OnAnimationComplete();

    std::function<void()> onComplete;
};
