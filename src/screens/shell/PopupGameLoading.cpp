/*
 * Moves a bar's fill and a bus together by one tween while a scene loads in the background. Init
 * starts the held load and then the tween, whose end calls OnEndAnimation to release the load.
 */
#include "screens/shell/PopupGameLoading.h"

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "screens/popup/PopupBinder.h"

PopupGameLoading* PopupGameLoading::Show(std::string sceneKey, LoadedAction onLoaded) {
    return Open([&](PopupGameLoading& popup) {
        popup.sceneKey = std::move(sceneKey);
        popup.onLoaded = std::move(onLoaded);
    });
}

void PopupGameLoading::Bind(Corvan::Framework::PopupBinder& binder) {
    binder.Bind("Panel/Bar/Fill", sliderProgress);
    binder.Bind("Panel/Bar/Bus", objBus);
}

void PopupGameLoading::Init() {
    BasePopup::Init();
    animation.Kill();
    pendingLoad.Start(sceneKey);
    ShowProgress(0);
    // The ease is slow at both ends and symmetrical, so the fill passes 0.5 after 0.75 s.
    animation = Engine::Tween::Value(0.0f, 1.0f, AnimationSeconds, [this](float fraction) { ShowProgress(fraction); })
                    .SetEase(Engine::Ease::InOutSine)
                    .SetUpdate(true)
                    .OnComplete([this] { OnEndAnimation(); });
}

void PopupGameLoading::OnDisable() {
    // The tween's callbacks use this popup, so it stops before the popup is disabled.
    animation.Kill();
    BasePopup::OnDisable();
}

void PopupGameLoading::ShowProgress(float fraction) {
    sliderProgress->fillAmount = fraction;
    // The bus rides on the fill's front edge: anchored at the bar's left end, moved by the fill.
    objBus->anchorMin.x = objBus->anchorMax.x = fraction;
}

void PopupGameLoading::OnEndAnimation() {
    pendingLoad.Release(onLoaded);
}
