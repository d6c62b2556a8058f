// Events that belong to the framework itself rather than to the game.
#pragma once

#include "framework/events/BaseEvent.h"

namespace Corvan::Framework {

// true restores a screen mask's default colour, false applies its hidden colour.
struct OnOpacityMaskChanged : BaseEvent<bool> {};

// A rewarded video finished loading (true) or failed to (false).
struct OnVideoLoaded : BaseEvent<bool> {};

}  // namespace Corvan::Framework
