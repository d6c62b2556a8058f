/*
 * Answers what part of the screen the interface may use and supplies the frame for nodes that have
 * no canvas. The safe area query only looks the world's UiScreen up, while Of creates it when
 * absent.
 */
#include "platform/ui/UiScreen.h"

#include "platform/core/World.h"
#include "platform/ui/UiFrameMath.h"

namespace Engine {
namespace {

UiRect WholeScreen(const ScreenSize& screen) {
    return {0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

}  // namespace

UiRect UiScreen::SafeAreaOf(const World& world) {
    const UiRect whole = WholeScreen(world.screen);
    const UiScreen* screen = world.services.Find<UiScreen>();
    if (!screen || !screen->safeArea) return whole;
    const UiRect safe = screen->safeArea->Intersect(whole);
    // An area wholly outside the screen intersects to zero size and falls back to the whole
    // screen.
    return safe.width > 0 && safe.height > 0 ? safe : whole;
}

UiScreen& UiScreen::Of(World& world) {
    if (UiScreen* screen = world.services.Find<UiScreen>()) return *screen;
    return world.services.Emplace<UiScreen>();
}

const UiFrame& UiScreen::ScreenFrame() const {
    const World& world = World::Current();
    const glm::vec2 size{static_cast<float>(world.screen.width), static_cast<float>(world.screen.height)};
    // The cached size starts at -1, so the first call computes the frame. Later calls keep the
    // serial until the size changes, which tells children that their parent has not moved.
    if (size != cachedScreen) {
        cachedScreen = size;
        // At 1920 by 1080 the rect starts at (-960, -540) and the map adds (960, 540), so the
        // lower-left corner lands on pixel (0, 0).
        screenFrame.rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
        screenFrame.localToScreen = UiMath::Place(size * 0.5f, 1.0f, 0.0f, glm::vec2(1.0f));
        screenFrame.serial = UiMath::NextFrameSerial();
    }
    return screenFrame;
}

}  // namespace Engine
