/*
 * Converts between window pixels and canvas units and ties a canvas to its world's services. The
 * scale factor comes from the window and reference sizes, and Frame turns it into a centred rect
 * and a screen placement, cached until one of its inputs changes. Enabling a canvas registers it
 * for the drawing and hit-test walks, and disabling it takes it out again.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/World.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiFrameMath.h"
#include "platform/ui/UiScreen.h"

namespace Engine {

float Canvas::ScaleFactorFor(glm::vec2 screen, glm::vec2 reference, float matchWidthOrHeight) {
    // A zero or negative size has no usable ratio or logarithm, so the scale falls back to 1.
    if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1.0f;
    // Blending the logarithms keeps the factor fair: doubling one side and halving the other at 0.5
    // leaves it at 1.
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // A 2160x1920 screen against a 1080x1920 reference gives logs 1 and 0. At match 0.5 the factor
    // is 2^0.5, about 1.41.
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float Canvas::ScaleFactor() const {
    const ScreenSize& screen = World::Current().screen;
    return ScaleFactorFor({static_cast<float>(screen.width), static_cast<float>(screen.height)}, referenceResolution,
                          matchWidthOrHeight);
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    // The walk goes on to the top instead of stopping at the first canvas found, so the last one
    // kept is the outermost.
    for (const Node* n = node()->Parent(); n; n = n->Parent())
        if (const Canvas* above = n->GetComponent<Canvas>()) root = above;
    return *root;
}

UiRect Canvas::Rect() const { return Frame().rect; }

bool Canvas::IsRootCanvas() const {
    for (const Node* n = node()->Parent(); n; n = n->Parent())
        if (n->GetComponent<Canvas>()) return false;
    return true;
}

const UiFrame& Canvas::Frame() const {
    const World& world = World::Current();
    const UiRect safe = UiScreen::SafeAreaOf(world);
    const Inputs inputs{{static_cast<float>(world.screen.width), static_cast<float>(world.screen.height)},
                        referenceResolution, safe.Min(), safe.Max(), matchWidthOrHeight};
    // Serial 0 means nothing has been computed yet. The safe area is compared too, although the
    // rect doesn't use it, so a change there still gives the frame a new serial.
    if (cache.serial != 0 && inputs == cachedInputs) return cache;
    const float scale = ScaleFactorFor(inputs.screen, referenceResolution, matchWidthOrHeight);
    // A 2160x3840 screen at scale 2 measures 1080x1920 units, so the rect starts at (-540, -960)
    // and its origin lands on the middle of the screen.
    const glm::vec2 size = inputs.screen / scale;
    cache.rect = {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    cache.localToScreen = UiMath::Place(inputs.screen * 0.5f, 1.0f, 0.0f, glm::vec2(scale));
    cache.serial = UiMath::NextFrameSerial();
    cachedInputs = inputs;
    return cache;
}

void Canvas::OnEnable() {
    World& world = World::Current();
    CanvasRegistry::Of(world).Register(this);
    // The result is dropped on purpose: the call creates the world's event system if there is none
    // yet, and its constructor hooks it into the input phase.
    EventSystem::Of(world);
}

void Canvas::OnDisable() { CanvasRegistry::Of(World::Current()).Unregister(this); }

}  // namespace Engine
