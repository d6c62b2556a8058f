// An axis-aligned rectangle: x, y of its lower-left corner, its width and height.
#pragma once

#include <algorithm>

#include <glm/vec2.hpp>

namespace Engine {

struct UiRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static UiRect FromMinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    glm::vec2 Min() const { return {x, y}; }
    glm::vec2 Max() const { return {x + width, y + height}; }
    glm::vec2 Size() const { return {width, height}; }
    glm::vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside, so a point on the border between two rects hits both.
    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    // The overlap of two rects; empty (zero size) when they do not meet.
    UiRect Intersect(const UiRect& o) const {
        const glm::vec2 lo{std::max(x, o.x), std::max(y, o.y)};
        const glm::vec2 hi{std::max(lo.x, std::min(x + width, o.x + o.width)),
                           std::max(lo.y, std::min(y + height, o.y + o.height))};
        return FromMinMax(lo, hi);
    }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

}  // namespace Engine
