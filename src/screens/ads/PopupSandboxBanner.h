// The sandbox's banner: a strip marked "Ad" along the bottom of the screen, where the HUD leaves room
// for it. Only the strip takes taps; the rest of the page lets them through to the board.
#pragma once

#include "screens/popup/PopupClass.h"

class PopupSandboxBanner : public Corvan::Framework::PopupClass<PopupSandboxBanner> {
public:
    static void Show();
};
