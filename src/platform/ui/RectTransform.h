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

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;

// What the interface's walks need of a node's components: its graphic (a node draws one, its first),
// its canvas group and its rect mask; null where there is none.
struct UiNodeParts {
    const Graphic* graphic = nullptr;
    const CanvasGroup* group = nullptr;
    const RectMask* mask = nullptr;
    const Canvas* canvas = nullptr;

    static UiNodeParts Of(const Node& node);  // by a look at every component
};

// A resolved layout: the local rect (relative to the pivot) and the map from local to screen pixels.
struct UiFrame {
    UiRect rect;
    glm::mat3 localToScreen{1.0f};
    std::uint64_t serial = 0;  // changes whenever this frame is computed anew
};

class RectTransform final : public Behaviour {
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

    // The resolved layout of this node (see UiFrame). Walks up the parents to check them: a walk down
    // the tree that holds the parent's frame already asks FrameUnder instead.
    const UiFrame& Frame() const;
    // The layout under `parent`, which must be the frame of this node's parent (ParentFrameOf).
    const UiFrame& FrameUnder(const UiFrame& parent) const;

    // Set by a SafeArea component on the node: the anchors follow the safe area.
    bool fitsSafeArea = false;

    // The node's parts (see UiNodeParts), looked up again only when its components change.
    const UiNodeParts& Parts() const;
    // The node's RectTransform, or null; quick when it is the node's first component, as it usually is.
    static const RectTransform* Of(const Node& node);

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
    mutable UiNodeParts parts;
    mutable std::uint32_t partsVersion = 0;
    mutable bool partsKnown = false;
};

// The resolved frame the children of `node` are laid out in: its RectTransform's, a root canvas's, or
// the whole screen at one pixel per unit when neither is there.
const UiFrame& ParentFrameOf(const Node* node);

}  // namespace Engine
