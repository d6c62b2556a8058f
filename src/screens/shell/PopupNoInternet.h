// The no-internet notice: its close and its continue button both dismiss it.
#pragma once

#include "screens/popup/PopupClass.h"

namespace Engine {
class Button;
}

class PopupNoInternet : public Corvan::Framework::PopupClass<PopupNoInternet> {
public:
    static PopupNoInternet* Show();

    Engine::Button* ButtonClose = nullptr;
    Engine::Button* ButtonContinue = nullptr;

    void Bind(Corvan::Framework::PopupBinder& binder) override;
};
