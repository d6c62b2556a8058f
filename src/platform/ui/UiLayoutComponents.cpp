// Template factories of the layout groups.
#include <array>

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiBuiltinFactories.h"

namespace Engine {
namespace {

// These spellings are the values a template writes for "constraint". The array size has to follow
// the number of entries.
constexpr std::array<UiName<GridLayoutGroup::Constraint>, 3> ConstraintNames{{
    {"Flexible", GridLayoutGroup::Constraint::Flexible},
    {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
    {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}}};

// Padding travels as one vector in the order left, right, top, bottom: 10, 20, 5, 0 means 10 left,
// 20 right, 5 above and none below. The vector starts from the group's present padding, so
// components that the read leaves alone keep their values.
void ReadLayoutGroup(LayoutGroup& group, UiFields& f) {
    glm::vec4 padding{group.padding.left, group.padding.right, group.padding.top, group.padding.bottom};
    f.Vec4("padding", padding);
    group.padding = {padding.x, padding.y, padding.z, padding.w};
    f.Enum("childAlignment", group.childAlignment, UiTextAnchorNames);
}

// Serves the horizontal and the vertical group, which share these member names. Spacing is a
// single number here, while the grid below takes one per axis.
template <class T>
std::string AddLine(Node& node, UiFields& f) {
    T& group = *node.AddComponent<T>();
    ReadLayoutGroup(group, f);
    f.Float("spacing", group.spacing);
    f.Bool("childControlWidth", group.childControlWidth);
    f.Bool("childControlHeight", group.childControlHeight);
    return {};
}

std::string AddGrid(Node& node, UiFields& f) {
    GridLayoutGroup& grid = *node.AddComponent<GridLayoutGroup>();
    ReadLayoutGroup(grid, f);
    f.Vec2("cellSize", grid.cellSize);
    f.Vec2("spacing", grid.spacing);
    f.Enum("constraint", grid.constraint, ConstraintNames);
    // Read whatever the constraint is, so a template may give a count along with "Flexible".
    f.Int("constraintCount", grid.constraintCount, 1, 1000);
    return {};
}

}  // namespace

void RegisterLayoutComponents(UiComponentRegistry& registry) {
    registry.Register("HorizontalLayoutGroup", AddLine<HorizontalLayoutGroup>);
    registry.Register("VerticalLayoutGroup", AddLine<VerticalLayoutGroup>);
    registry.Register("GridLayoutGroup", AddGrid);
}

}  // namespace Engine
