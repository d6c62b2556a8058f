// The screens' own components as interface templates name them: "UIButton", "Loading",
// "UIAnimationConfig", "Mask", "SwapSprite", "SwapGroupEffect", "BaseItem".
#pragma once

#include "platform/ui/UiComponentRegistry.h"

namespace Corvan::Framework {

// Adds them to `registry`; a second call finds them there and does nothing.
void RegisterScreenComponents(Engine::UiComponentRegistry& registry);

}  // namespace Corvan::Framework
