/*
 * Start leaves the work to PopupGameplayToast::Bake and keeps no state.
 */
#include "screens/hud/BakeToast.h"

#include "screens/hud/PopupGameplayToast.h"

void BakeToast::Start() { PopupGameplayToast::Bake(); }
