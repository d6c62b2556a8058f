// The first loading bar: loads the chosen scene with its activation held while the bar fills from 0 to
// 100 % over `duration`, then lets it in. The bar always takes its full time, however fast the scene
// is ready; a slower scene simply opens when it is ready.
#pragma once

#include <functional>
#include <string>

#include "screens/popup/PopupClass.h"
#include "screens/shell/HeldSceneLoad.h"

namespace Engine {
class Image;
class Text;
}

class PopupFirstLoading : public Corvan::Framework::PopupClass<PopupFirstLoading> {
public:
    using LoadedAction = HeldSceneLoad::LoadedAction;

    // `onLoaded` gets the held load when the bar is full (it allows the activation); none allows it
    // directly. `onShowAppOpenAds` is kept for an app-open ad and not called.
    static PopupFirstLoading* Show(std::string sceneKey, LoadedAction onLoaded, std::function<void()> onShowAppOpenAds);

    float duration = 4.0f;
    Engine::Text* txtLoading = nullptr;
    Engine::Node* objLoading = nullptr;
    Engine::Text* txtPercent = nullptr;
    Engine::Image* sliderProgress = nullptr;  // the bar's fill
    std::string sceneKey;
    LoadedAction onLoaded;
    std::function<void()> onShowAppOpenAds;

    void Init() override;
    void Bind(Corvan::Framework::PopupBinder& binder) override;
    int Percent() const { return percent; }

protected:
    void OnDisable() override;

private:
    void ShowPercent(int value);
    void BarFull();

    HeldSceneLoad pendingLoad;
    Engine::TweenHandle progressTween;
    Engine::CoroutineHandle loadingText;
    int percent = 0;
};
