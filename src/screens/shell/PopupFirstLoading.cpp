/*
 * Fills a percentage bar by tween while a scene loads in the background. Show stores the scene key
 * and the callbacks, Init starts the held load together with the tween, and the tween's completion
 * passes the load to `onLoaded` through Release.
 */
#include "screens/shell/PopupFirstLoading.h"

#include <fmt/format.h>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/popup/PopupBinder.h"
#include "screens/shell/LoadingTextCycle.h"

PopupFirstLoading* PopupFirstLoading::Show(std::string sceneKey, LoadedAction onLoaded, std::function<void()> onShowAppOpenAds) {
    return Open([&](PopupFirstLoading& popup) {
        popup.sceneKey = std::move(sceneKey);
        popup.onLoaded = std::move(onLoaded);
        popup.onShowAppOpenAds = std::move(onShowAppOpenAds);
    });
}

void PopupFirstLoading::Bind(Corvan::Framework::PopupBinder& binder) {
    binder.Bind("Panel/Loading/txtLoading", txtLoading);
    binder.Bind("Panel/Loading", objLoading);
    binder.Bind("Panel/Bar/txtPercent", txtPercent);
    binder.Bind("Panel/Bar/Fill", sliderProgress);
}

void PopupFirstLoading::Init() {
    BasePopup::Init();
    // A tween still running from an earlier opening would go on writing the bar and could release
    // the new load early.
    progressTween.Kill();
    pendingLoad.Start(sceneKey);
    ShowPercent(0);
    progressTween = Engine::Tween::Value(0, 100, duration, [this](int value) { ShowPercent(value); })
                        .OnComplete([this] { BarFull(); });
    StopCoroutine(loadingText);
    loadingText = StartCoroutine(CycleLoadingText(txtLoading));
}

void PopupFirstLoading::OnDisable() {
    progressTween.Kill();
    BasePopup::OnDisable();
}

void PopupFirstLoading::ShowPercent(int value) {
    percent = value;
    // The fill takes a fraction: 25 gives 0.25, while the text reads "25%".
    sliderProgress->fillAmount = static_cast<float>(value) / 100.0f;
    txtPercent->SetText(fmt::format("{}%", value));
}

void PopupFirstLoading::BarFull() {
    pendingLoad.Release(onLoaded);
}
