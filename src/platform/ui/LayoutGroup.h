// Layout groups place the active children of their node in a row, a column or a grid inside the
// node's rect less its padding, the block of children placed by childAlignment. They lay out after
// every Update (LateUpdate) and on LayoutNow; children that are inactive or have no rect are skipped.
// A placed child is anchored at the group's upper-left corner.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextStyle.h"

namespace Engine {

struct UiPadding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

class LayoutGroup : public Behaviour {
public:
    UiPadding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Places the children now.
    void LayoutNow();

protected:
    void OnEnable() override { LayoutNow(); }
    void LateUpdate() override { LayoutNow(); }

    // Places `children` inside `inner` (the rect less padding, x right and y down from its upper-left).
    virtual void Arrange(std::vector<RectTransform*>& children, glm::vec2 innerSize) = 0;
    // Puts `child` with its upper-left corner at `offset` (right and down from the group's upper-left
    // corner inside the padding) and gives it `size`.
    void Place(RectTransform& child, glm::vec2 offset, glm::vec2 size) const;
    // Where a block of `size` starts inside an inner rect of `innerSize` by childAlignment.
    glm::vec2 AlignedStart(glm::vec2 size, glm::vec2 innerSize) const;

private:
    std::vector<RectTransform*> scratch;  // kept between layouts, so steady frames do not allocate
};

// A row (horizontal) or a column (vertical) of children with `spacing` between them. A controlled
// size is given to the children: along the row they share the inner length equally, across it they
// fill it; an uncontrolled size is the child's own.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis(axis) {}
    void Arrange(std::vector<RectTransform*>& children, glm::vec2 innerSize) override;

private:
    int axis;  // 0 a row, 1 a column
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

// Cells of cellSize filled left to right, then top to bottom; the number of columns fits the inner
// width (Flexible) or follows constraintCount.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns and rows for `count` children in an inner rect of `innerSize`.
    glm::ivec2 GridSize(int count, glm::vec2 innerSize) const;

protected:
    void Arrange(std::vector<RectTransform*>& children, glm::vec2 innerSize) override;
};

}  // namespace Engine
