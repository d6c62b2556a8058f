// The loading screen between the board and the main menu: loads the scene with its activation held
// while a bus drives along the road of the bar, and lets the scene in when the drive ends.
#pragma once

#include <functional>
#include <string>

#include "screens/popup/PopupClass.h"
#include "screens/shell/HeldSceneLoad.h"

namespace Engine {
class Image;
class RectTransform;
}

class PopupGameLoading : public Corvan::Framework::PopupClass<PopupGameLoading> {
public:
    using LoadedAction = HeldSceneLoad::LoadedAction;

    // How long the drive along the bar takes, in real seconds.
    static constexpr float AnimationSeconds = 1.5f;

    static PopupGameLoading* Show(std::string sceneKey, LoadedAction onLoaded);

    std::string sceneKey;
    LoadedAction onLoaded;
    Engine::Image* sliderProgress = nullptr;  // the bar's fill
    Engine::RectTransform* objBus = nullptr;  // drives from the bar's left end to its right end

    void Init() override;
    void Bind(Corvan::Framework::PopupBinder& binder) override;
    // The end of the loading animation: the held scene may come in.
    void OnEndAnimation();

protected:
    void OnDisable() override;

private:
    void ShowProgress(float fraction);

    HeldSceneLoad pendingLoad;
    Engine::TweenHandle animation;
};
