/*
 * Turns the safe area's pixel edges into anchor fractions each frame, so the fillers follow a
 * change of screen. On a screen 2000 high with a safe area from 100 to 1900, the bottom filler
 * spans 0 to 0.05 and the top one 0.95 to 1.
 */
#include "board/scene/SafeAreaController.h"

#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiScreen.h"

namespace {

void Span(Engine::RectTransform* rect, float bottom, float top) {
    if (!rect) return;
    rect->anchorMin = {0.0f, bottom};
    rect->anchorMax = {1.0f, top};
    rect->anchoredPosition = glm::vec2(0.0f);
    rect->sizeDelta = glm::vec2(0.0f);
}

}  // namespace

void SafeAreaController::Refresh() {
    const Engine::World& world = Engine::World::Current();
    // The height is a divisor below.
    if (world.screen.height <= 0) return;
    if (rectArea) rectArea->fitsSafeArea = true;
    const Engine::UiRect safe = Engine::UiScreen::SafeAreaOf(world);
    const float height = static_cast<float>(world.screen.height);
    Span(rectTop, (safe.y + safe.height) / height, 1.0f);
    Span(rectBottom, 0.0f, safe.y / height);
}
