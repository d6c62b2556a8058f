// The rectangle of an interface node, laid out against its parent's rectangle by anchors, pivot,
// anchored position and size delta.
//
// - Anchors are fractions of the parent's rect (0,0 lower left, 1,1 upper right). With both anchors at
//   one point the node has a fixed size (sizeDelta); apart, the node stretches with the parent and
//   sizeDelta is added to the stretch.
// - anchoredPosition places the pivot relative to the anchors' reference point (the anchors blended by
//   the pivot); the local rect is relative to the pivot.
// - The node's localScale (x, y) scales and its local rotation about z turns the rect about the pivot;
//   localPosition is not used.
// - The parent is the nearest node above with a RectTransform, or a Canvas; under a root canvas the
//   units are canvas units, turned into screen pixels (origin lower left, y up) by its scale factor.
//
// Layout is computed on request and cached: a query recomputes only what changed since (this node's
// fields, its parents', the screen, the canvas settings, the safe area); nothing allocates.
#pragma once

#include <array>
#include <cstdint>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/ui/UiRect.h"

namespace Engine {

// A resolved layout: the local rect (relative to the pivot) and the map from local to screen pixels.
struct UiFrame {
    UiRect rect;
    glm::mat3 localToScreen{1.0f};
    std::uint64_t serial = 0;  // changes whenever this frame is computed anew
};

class RectTransform : public Behaviour {
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // The local rect: x, y relative to the pivot, width and height in the parent's units.
    UiRect Rect() const;
    glm::vec2 Size() const { return Rect().Size(); }
    // Corners in screen pixels after every parent's scale and rotation: lower left, upper left,
    // upper right, lower right.
    std::array<glm::vec2, 4> WorldCorners() const;
    // The axis-aligned bounds of WorldCorners.
    UiRect ScreenBounds() const;
    glm::vec2 ScreenToLocal(glm::vec2 screenPoint) const;
    glm::vec2 LocalToScreen(glm::vec2 localPoint) const;
    bool ContainsScreenPoint(glm::vec2 screenPoint) const;

    // Sets sizeDelta so that the rect has `size` under the current anchors.
    void SetSize(glm::vec2 size);
    void SetAnchors(glm::vec2 min, glm::vec2 max);

    // The resolved layout of this node (see UiFrame).
    const UiFrame& Frame() const;

    // Set by a SafeArea component on the node: the anchors follow the safe area.
    bool fitsSafeArea = false;

private:
    // What the cached frame was computed from.
    struct Inputs {
        glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, scale;
        glm::vec4 rotation;
        glm::vec2 safeMin, safeMax;
        std::uint64_t parentSerial;
        bool fitsSafeArea;
        friend bool operator==(const Inputs&, const Inputs&) = default;
    };
    mutable Inputs cachedInputs{};
    mutable UiFrame cache;
};

// The resolved frame the children of `node` are laid out in: its RectTransform's, a root canvas's, or
// the whole screen at one pixel per unit when neither is there.
const UiFrame& ParentFrameOf(const Node* node);

}  // namespace Engine
