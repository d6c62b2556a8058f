/*
 * Shows the waiting popup with its cancel button hidden, and reveals the button by a real-time
 * coroutine once the time-out has passed.
 */
#include "screens/popup/PopupLoading.h"

#include "screens/popup/PopupBinder.h"

namespace Corvan::Framework {

void PopupLoading::Show(int timeOut) {
    Open([&](PopupLoading& popup) { popup.timeOut = timeOut; });
}

void PopupLoading::Bind(PopupBinder& binder) {
    binder.Bind("Panel/ButtonClose", ButtonClose);
    if (ButtonClose) ButtonClose->onClick.AddListener([] { Dismiss(); });
}

void PopupLoading::Init() {
    BasePopup::Init();
    // Showing again restarts the wait: without this, the earlier show's timer would reveal the
    // button too soon.
    StopCoroutine(lateCancel);
    ButtonClose->node()->SetActive(false);
    if (timeOut > 0)
        lateCancel = DelayCallbackRealTime(static_cast<float>(timeOut), [this] { ButtonClose->node()->SetActive(true); });
}

}  // namespace Corvan::Framework
