// The interface as the drawer sees it: every graphic to draw this frame, in draw order (root canvases
// by sortingOrder, then depth first: a node before its children, earlier siblings first), with its
// screen corners, the colour multiplier of its tint and canvas groups, and its clip rect. Build it after
// the frame's updates (the renderer does); the list keeps its storage, so a steady interface builds
// it without allocating.
#pragma once

#include <array>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/UiRect.h"

namespace Engine {

class Canvas;
class Graphic;
class World;

struct UiDrawItem {
    const Graphic* graphic = nullptr;
    const Canvas* canvas = nullptr;       // the root canvas it is drawn on
    std::array<glm::vec2, 4> corners{};   // screen pixels, as RectTransform::WorldCorners
    glm::vec4 multiply{1.0f};             // multiplies every colour: the tint, with the groups' alpha in a
    bool clipped = false;                 // draw only inside `clip`
    UiRect clip;                          // screen pixels
    float pixelsPerUnit = 1;              // screen pixels per local unit along the rect's x axis
};

class UiDrawList {
public:
    void Build(World& world);
    std::span<const UiDrawItem> Items() const { return items; }

private:
    std::vector<UiDrawItem> items;
};

}  // namespace Engine
