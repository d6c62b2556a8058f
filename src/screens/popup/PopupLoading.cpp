#include "screens/popup/PopupLoading.h"

#include "screens/popup/PopupBinder.h"

namespace Corvan::Framework {

void PopupLoading::Show(int timeOut) {
    Open([&](PopupLoading& popup) { popup.timeOut = timeOut; });
}

void PopupLoading::Bind(PopupBinder& binder) { binder.Bind("Panel/ButtonClose", ButtonClose); }

void PopupLoading::Init() {
    BasePopup::Init();
    StopCoroutine(lateCancel);
    ButtonClose->SetActive(false);
    if (timeOut > 0)
        lateCancel = DelayCallbackRealTime(static_cast<float>(timeOut), [this] { ButtonClose->SetActive(true); });
}

}  // namespace Corvan::Framework
