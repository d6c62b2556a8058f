// Raised by the settings screen when the player flips the sound-effects switch.
#pragma once

#include "framework/events/BaseEvent.h"

namespace Corvan::Framework {

struct OnSoundSettingChanged : BaseEvent<> {};

}  // namespace Corvan::Framework
