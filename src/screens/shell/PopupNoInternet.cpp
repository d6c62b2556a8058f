#include "screens/shell/PopupNoInternet.h"

#include "platform/ui/Button.h"
#include "screens/popup/PopupBinder.h"

PopupNoInternet* PopupNoInternet::Show() {
    return Open([](PopupNoInternet&) {});
}

void PopupNoInternet::Bind(Corvan::Framework::PopupBinder& binder) {
    binder.Bind("Panel/ButtonClose", ButtonClose);
    binder.Bind("Panel/ButtonContinue", ButtonContinue);
    if (!binder.Ok()) return;
    // Bound once per popup: the buttons live as long as it does.
    ButtonClose->onClick.AddListener(&Dismiss);
    ButtonContinue->onClick.AddListener(&Dismiss);
}
