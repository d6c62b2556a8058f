/*
 * Resolves a node's anchors, pivot, offset and size into a local rect and a matrix to screen
 * pixels, when asked. Frame gets the parent's frame from ParentFrameOf, which calls Frame in turn
 * until a root canvas or the screen ends the climb, and FrameUnder then rebuilds only if an input
 * differs. Each rebuild takes a new serial, and the parent's serial is itself an input, so a
 * change above reaches a node at its next query. The rect, corner and point queries start from
 * Frame, so writing a field needs no call to mark the layout stale.
 */
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <typeinfo>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiFrameMath.h"
#include "platform/ui/UiScreen.h"

namespace Engine {
namespace {

// The node's turn about z as (cosine, sine): the direction its local x axis takes.
glm::vec2 TurnOf(const glm::quat& rotation) {
    const glm::vec3 x = rotation * glm::vec3(1.0f, 0.0f, 0.0f);
    const float length = std::hypot(x.x, x.y);
    // An x axis turned straight along z has no direction in the plane; it counts as unturned
    // instead of dividing by zero.
    if (length < 1e-6f) return {1.0f, 0.0f};
    return {x.x / length, x.y / length};
}

const Canvas* RootCanvasOn(const Node* node) {
    const Canvas* canvas = node->GetComponent<Canvas>();
    return canvas && canvas->IsRootCanvas() ? canvas : nullptr;
}

}  // namespace

std::uint64_t UiMath::NextFrameSerial() {
    // Counting starts at 1, because FrameUnder reads serial 0 as "never computed". One counter
    // serves all callers, so a node moved under another parent sees a different parent serial.
    static std::uint64_t serial = 0;
    return ++serial;
}

const UiFrame& ParentFrameOf(const Node* node) {
    for (const Node* n = node->Parent(); n; n = n->Parent()) {
        // The canvas is asked first, so on a node with both a root canvas and a RectTransform the
        // canvas's frame wins. Nodes with neither are passed over, and their scale and rotation do
        // not enter the layout.
        if (const Canvas* canvas = RootCanvasOn(n)) return canvas->Frame();
        if (const RectTransform* rect = RectTransform::Of(*n)) return rect->Frame();
    }
    return UiScreen::Of(World::Current()).ScreenFrame();
}

const UiFrame& RectTransform::Frame() const {
    if (const Canvas* canvas = RootCanvasOn(node())) return canvas->Frame();
    return FrameUnder(ParentFrameOf(node()));
}

const UiFrame& RectTransform::FrameUnder(const UiFrame& parent) const {
    const Node* n = node();
    UiRect safe{};
    if (fitsSafeArea) safe = UiScreen::SafeAreaOf(World::Current());
    const glm::quat& q = n->localRotation;
    // Everything the layout below reads must be listed here, or a change to it would leave a stale
    // frame. The safe area stays at its default when unused, so its changes do not disturb other
    // nodes.
    const Inputs inputs{anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta,
                        glm::vec2(n->localScale), glm::vec4(q.x, q.y, q.z, q.w), safe.Min(), safe.Max(),
                        parent.serial, fitsSafeArea};
    if (cache.serial != 0 && inputs == cachedInputs) return cache;

    glm::vec2 aMin = anchorMin, aMax = anchorMax, offset = anchoredPosition, delta = sizeDelta;
    const glm::vec2 parentMin = parent.rect.Min(), parentSize = parent.rect.Size();
    // The safe area is in screen pixels, so it is mapped back into the parent's space and
    // expressed as anchors: 50 to 950 in an unscaled parent 1000 wide gives 0.05 and 0.95. A
    // collapsed parent has no inverse, and the node's own anchors stay in use.
    if (fitsSafeArea && std::abs(UiMath::Determinant(parent.localToScreen)) > UiMath::kCollapsed) {
        const glm::mat3 toParent = glm::inverse(parent.localToScreen);
        const glm::vec2 span = glm::max(parentSize, glm::vec2(1e-6f));
        aMin = (UiMath::Apply(toParent, safe.Min()) - parentMin) / span;
        aMax = (UiMath::Apply(toParent, safe.Max()) - parentMin) / span;
        offset = delta = glm::vec2(0.0f);
    }
    // For a parent from 0 to 400, anchors 0.25 and 0.75, delta 20, pivot 0.5 and offset 10: the
    // references are 100 and 300, the size 220 and the pivot at 210, so the rect runs from 100 to
    // 320.
    const glm::vec2 refMin = parentMin + aMin * parentSize;
    const glm::vec2 refMax = parentMin + aMax * parentSize;
    const glm::vec2 size = refMax - refMin + delta;
    const glm::vec2 pivotAt = refMin + (refMax - refMin) * pivot + offset;
    const glm::vec2 turn = TurnOf(q);

    cache.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    cache.localToScreen = parent.localToScreen * UiMath::Place(pivotAt, turn.x, turn.y, glm::vec2(n->localScale));
    cache.serial = UiMath::NextFrameSerial();
    cachedInputs = inputs;
    return cache;
}

UiNodeParts UiNodeParts::Of(const Node& node) {
    UiNodeParts parts;
    for (const auto& c : node.Components()) {
        const Behaviour* b = c.get();
        if (!parts.graphic) parts.graphic = dynamic_cast<const Graphic*>(b);
        if (!parts.group) parts.group = dynamic_cast<const CanvasGroup*>(b);
        if (!parts.mask) parts.mask = dynamic_cast<const RectMask*>(b);
        if (!parts.canvas) parts.canvas = dynamic_cast<const Canvas*>(b);
    }
    return parts;
}

const UiNodeParts& RectTransform::Parts() const {
    const Node* n = node();
    // The flag forces the first lookup even if the node's version is still 0. The parts are bare
    // pointers, so they hold only while the version follows each change of components.
    if (!partsKnown || partsVersion != n->ComponentsVersion()) {
        parts = UiNodeParts::Of(*n);
        partsVersion = n->ComponentsVersion();
        partsKnown = true;
    }
    return parts;
}

const RectTransform* RectTransform::Of(const Node& node) {
    const auto components = node.Components();
    // RectTransform is final: an exact type match on the first component is enough there.
    if (!components.empty() && typeid(*components.front()) == typeid(RectTransform))
        return static_cast<const RectTransform*>(components.front().get());
    return node.GetComponent<RectTransform>();
}

UiRect RectTransform::Rect() const { return Frame().rect; }

std::array<glm::vec2, 4> RectTransform::WorldCorners() const { return UiMath::Corners(Frame()); }

UiRect RectTransform::ScreenBounds() const { return UiMath::Bounds(Frame()); }

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screenPoint) const {
    const UiFrame& f = Frame();
    // A collapsed frame cannot be inverted; the answer is then the pivot, the local origin.
    if (std::abs(UiMath::Determinant(f.localToScreen)) <= UiMath::kCollapsed) return {0.0f, 0.0f};
    return UiMath::Apply(glm::inverse(f.localToScreen), screenPoint);
}

glm::vec2 RectTransform::LocalToScreen(glm::vec2 localPoint) const {
    return UiMath::Apply(Frame().localToScreen, localPoint);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screenPoint) const { return UiMath::Contains(Frame(), screenPoint); }

void RectTransform::SetSize(glm::vec2 size) {
    const glm::vec2 parentSize = ParentFrameOf(node()).rect.Size();
    // Reverses FrameUnder's size formula: with a parent 400 wide and anchors 0.25 and 0.75, a size
    // of 220 leaves a delta of 20.
    sizeDelta = size - parentSize * (anchorMax - anchorMin);
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

}  // namespace Engine
