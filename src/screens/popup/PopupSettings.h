// A template's "popup" object sets the popup's fields:
//   {"ignoreMaskClose": false, "isIntro": true, "Intro_Animations": ["Panel/Title"], "isOutro": false,
//    "outroDuration": 0.7, "Outro_Animations": [], "isScaleBG": true, "bgScale": "Panel",
//    "animShow": "OutBack", "animHide": "InBack", "animDuration": 0.35, "customScale": [0.25, 0.25, 0.25]}
// Every key is optional; an unknown key or a bad value is a failure on the binder.
#pragma once

#include "platform/text/Json.h"

#include "screens/popup/BasePopup.h"
#include "screens/popup/PopupBinder.h"

namespace Corvan::Framework {

void ApplyPopupSettings(BasePopup& popup, const Engine::Json::Value& section, PopupBinder& binder);

}  // namespace Corvan::Framework
