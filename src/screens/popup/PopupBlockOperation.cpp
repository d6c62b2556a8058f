/*
 * Stores the arguments on the popup before Init runs; Init then schedules the callback as a
 * coroutine of the popup itself.
 */
#include "screens/popup/PopupBlockOperation.h"

namespace Corvan::Framework {

void PopupBlockOperation::Show(float time, std::function<void()> onComplete) {
    Open([&](PopupBlockOperation& popup) {
        popup.time = time;
        popup.onComplete = std::move(onComplete);
    });
}

void PopupBlockOperation::Init() {
    BasePopup::Init();
    if (onComplete) DelayCallback(time, onComplete);
}

}  // namespace Corvan::Framework
