// The screen as the interface sees it, per world: the safe area (the part of the screen that no notch,
// rounded corner or system bar covers), in screen pixels. Unset, it is the whole screen.
#pragma once

#include <optional>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRect.h"

namespace Engine {

class World;

class UiScreen {
public:
    // The safe area to use; outside the screen it is clipped to it.
    std::optional<UiRect> safeArea;

    // The safe area of `world`'s screen, within the screen; the whole screen when none is set.
    static UiRect SafeAreaOf(const World& world);
    // The world's UiScreen, made on first use.
    static UiScreen& Of(World& world);

    // The frame of interface nodes under no canvas: the whole screen, one pixel per unit, relative to
    // its centre.
    const UiFrame& ScreenFrame() const;

private:
    mutable glm::vec2 cachedScreen{-1.0f};
    mutable UiFrame screenFrame;
};

}  // namespace Engine
