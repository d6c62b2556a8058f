// Rows, columns and grids of interface children.
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include <glm/vec2.hpp>

#include "platform/scene/Node.h"

namespace Engine {

// Collects the children that can be placed, measures the space inside the padding and leaves the
// arrangement to the subclass. Padding wider than the rect gives an inner size of 0, not a
// negative one.
void LayoutGroup::LayoutNow() {
    const RectTransform* own = node()->GetComponent<RectTransform>();
    if (!own) return;
    scratch.clear();
    for (const auto& child : node()->Children())
        if (child->ActiveSelf())
            if (RectTransform* rect = child->GetComponent<RectTransform>()) scratch.push_back(rect);
    const glm::vec2 size = own->Rect().Size();
    const glm::vec2 inner{std::max(0.0f, size.x - padding.left - padding.right), std::max(0.0f, size.y - padding.top - padding.bottom)};
    Arrange(scratch, inner);
}

// Both anchors sit on one point, so sizeDelta is the child's whole size. Offsets run down while
// anchored positions run up, hence the negated y. With padding 10, no offset, size 100x40 and a
// centred pivot, the corner is (10, -10) and the position (60, -30).
void LayoutGroup::Place(RectTransform& child, glm::vec2 offset, glm::vec2 size) const {
    child.anchorMin = glm::vec2(0.0f, 1.0f);
    child.anchorMax = glm::vec2(0.0f, 1.0f);
    child.sizeDelta = size;
    const glm::vec2 corner{padding.left + offset.x, -(padding.top + offset.y)};
    child.anchoredPosition = corner + glm::vec2(child.pivot.x * size.x, -(1.0f - child.pivot.y) * size.y);
}

// Shares out the spare room by the alignment fractions. The vertical one is flipped because
// offsets are measured from the top. A block larger than the inner rect gets a negative start
// unless it is aligned left or top, and so overhangs there.
glm::vec2 LayoutGroup::AlignedStart(glm::vec2 size, glm::vec2 innerSize) const {
    return {(innerSize.x - size.x) * HorizontalFraction(childAlignment), (innerSize.y - size.y) * (1.0f - VerticalFraction(childAlignment))};
}

void HorizontalOrVerticalLayoutGroup::Arrange(std::vector<RectTransform*>& children, glm::vec2 innerSize) {
    // Besides saving work, this guards the unsigned `size() - 1` and the division by the child
    // count below.
    if (children.empty()) return;
    const int cross = 1 - axis;
    const bool controlAlong = axis == 0 ? childControlWidth : childControlHeight;
    const bool controlAcross = axis == 0 ? childControlHeight : childControlWidth;
    const float gaps = spacing * static_cast<float>(children.size() - 1);
    // Three children in 320 units with spacing 10 get (320 - 20) / 3 = 100 each. Gaps wider than
    // the row leave a share of 0.
    const float share = std::max(0.0f, (innerSize[axis] - gaps) / static_cast<float>(children.size()));
    const auto sizeOf = [&](const RectTransform& child) {
        glm::vec2 size = child.Rect().Size();
        if (controlAlong) size[axis] = share;
        if (controlAcross) size[cross] = innerSize[cross];
        return size;
    };
    // The first pass measures the whole block, its summed length and largest cross size, because
    // the start along the row depends on the total.
    glm::vec2 block{0.0f};
    for (const RectTransform* child : children) {
        const glm::vec2 size = sizeOf(*child);
        block[axis] += size[axis];
        block[cross] = std::max(block[cross], size[cross]);
    }
    block[axis] += gaps;
    const glm::vec2 start = AlignedStart(block, innerSize);
    float along = start[axis];
    for (RectTransform* child : children) {
        const glm::vec2 size = sizeOf(*child);
        glm::vec2 offset;
        offset[axis] = along;
        // Each child is aligned across the row on its own.
        const float crossFraction = cross == 0 ? HorizontalFraction(childAlignment) : 1.0f - VerticalFraction(childAlignment);
        offset[cross] = (innerSize[cross] - size[cross]) * crossFraction;
        Place(*child, offset, size);
        along += size[axis] + spacing;
    }
}

glm::ivec2 GridLayoutGroup::GridSize(int count, glm::vec2 innerSize) const {
    if (count <= 0) return {0, 0};
    const int fixed = std::max(1, constraintCount);
    int columns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = fixed;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up so that the children fit in the fixed rows: 7 children in 2 rows need 4
        // columns.
        columns = (count + fixed - 1) / fixed;
    } else {
        const float step = cellSize.x + spacing.x;
        // The last column needs no gap after it, so one spacing is added to the width: 320 wide
        // with cells of 100 and gaps of 10 gives 330 / 110 = 3 columns. The 0.001 keeps rounding
        // error from losing a column that fits exactly. A step of 0 or less puts all children in
        // one row.
        const float fits = step > 0.0f ? std::floor((innerSize.x + spacing.x + 0.001f) / step) : static_cast<float>(count);
        columns = static_cast<int>(std::clamp(fits, 1.0f, static_cast<float>(count)));
    }
    // Fewer children than columns shrink the grid, so the block is aligned by the columns in use.
    columns = std::min(columns, count);
    return {columns, (count + columns - 1) / columns};
}

void GridLayoutGroup::Arrange(std::vector<RectTransform*>& children, glm::vec2 innerSize) {
    const int count = static_cast<int>(children.size());
    const glm::ivec2 grid = GridSize(count, innerSize);
    if (count == 0) return;
    const glm::vec2 block = glm::vec2(grid) * cellSize + glm::vec2(grid - 1) * spacing;
    const glm::vec2 start = AlignedStart(block, innerSize);
    for (int i = 0; i < count; ++i) {
        // Index 5 in a grid of 3 columns lands in column 2, row 1. A part-filled last row starts
        // at the block's left edge and isn't aligned on its own.
        const glm::vec2 cell{static_cast<float>(i % grid.x), static_cast<float>(i / grid.x)};
        Place(*children[static_cast<std::size_t>(i)], start + cell * (cellSize + spacing), cellSize);
    }
}

}  // namespace Engine
