// The waiting spinner. Its cancel button shows after the time-out (real seconds; never with 0) and
// dismisses it; callers dismiss it when their operation ends.
#pragma once

#include "platform/ui/Button.h"
#include "screens/popup/PopupClass.h"

namespace Corvan::Framework {

class PopupLoading : public PopupClass<PopupLoading> {
public:
    static void Show(int timeOut);

    void Init() override;
    void Bind(PopupBinder& binder) override;

    Engine::Button* ButtonClose = nullptr;

private:
    int timeOut = 0;
    Engine::CoroutineHandle lateCancel;
};

}  // namespace Corvan::Framework
