// Rows, columns and grids placing the active children of a node (screen: half a pixel per unit).
#include "platform/ui/LayoutGroup.h"
#include "WidgetCanvas.h"

namespace {

using LayoutGroups = WidgetCanvas;

// Three children of 100 × 50 under a 600 × 200 node centred on the screen (x 120..420, y 430..530).
std::string Row(const std::string& group, const std::string& middle = "true") {
    // Both arguments are pasted in as raw JSON: group is a whole component object and middle an
    // unquoted true or false for B's active flag. C alone has its pivot in the lower left corner,
    // to show whether a group places rects or pivots.
    return R"({"name": "Row", "rect": {"size": [600, 200]}, "components": [)" + group + R"(],
        "children": [{"name": "A", "rect": {"size": [100, 50]}},
                     {"name": "B", "active": )" + middle + R"(, "rect": {"size": [100, 50]}},
                     {"name": "C", "rect": {"size": [100, 50], "pivot": [0, 0]}}]})";
}

// The path is looked up from the group's node, and the result is in screen pixels, half the
// numbers in the JSON.
Engine::UiRect Bounds(Engine::Node* group, const char* path) {
    return WidgetCanvas::Get<Engine::RectTransform>(group, path)->ScreenBounds();
}

// Here x and y are the lower left corner, with y growing upwards. The tolerance leaves room for
// float rounding in positions such as 97.5.
void ExpectRect(const Engine::UiRect& got, Engine::UiRect wanted, const char* what) {
    EXPECT_NEAR(got.x, wanted.x, 0.01f) << what;
    EXPECT_NEAR(got.y, wanted.y, 0.01f) << what;
    EXPECT_NEAR(got.width, wanted.width, 0.01f) << what;
    EXPECT_NEAR(got.height, wanted.height, 0.01f) << what;
}

TEST_F(LayoutGroups, ARowSkipsInactiveChildrenAndAlignsItsBlock) {
    Engine::Node* row = Build(Row(R"({"type": "HorizontalLayoutGroup", "padding": [10, 10, 10, 10], "spacing": 20,
                                        "childAlignment": "MiddleCenter"})", "false"));
    // Two children and a gap: 220 of the inner 580, centred: the first starts 190 units in.
    ExpectRect(Bounds(row, "A"), {120 + 95, 480 - 12.5f, 50, 25}, "A");
    // A's 190 units plus its width of 100 and the gap of 20 make 310 units, or 155 pixels. Placing
    // C by its pivot as if it were centred would shift it by 25 pixels across and 12.5 up.
    ExpectRect(Bounds(row, "C"), {120 + 155, 480 - 12.5f, 50, 25}, "C, whatever its pivot");

    // With B the block is 340 of the inner 580, so it starts at 10 + 120 = 130 units, or 65
    // pixels. B follows 120 units later, at 125 pixels.
    Engine::UiFind(row, "B")->SetActive(true);
    Step();
    ExpectRect(Bounds(row, "A"), {120 + 65, 480 - 12.5f, 50, 25}, "A once B shows");
    ExpectRect(Bounds(row, "B"), {120 + 125, 480 - 12.5f, 50, 25}, "B");
}

TEST_F(LayoutGroups, AColumnThatControlsWidthsStretchesItsChildrenFromTheTop) {
    Engine::Node* column = Build(Row(R"({"type": "VerticalLayoutGroup", "padding": [20, 20, 10, 0], "spacing": 10,
                                           "childControlWidth": true})"));
    // The side paddings of 20 leave 560 of 600 units, or 280 pixels, for each child. Heights are
    // not controlled and stay at 50 units. The third padding number is the top one: 10 units, or 5
    // pixels.
    ExpectRect(Bounds(column, "A"), {130, 530 - 5 - 25, 280, 25}, "A at the top");
    ExpectRect(Bounds(column, "B"), {130, 530 - 5 - 55, 280, 25}, "B below it");
    ExpectRect(Bounds(column, "C"), {130, 530 - 5 - 85, 280, 25}, "C");
}

TEST_F(LayoutGroups, AGridFillsRowsOfCells) {
    Engine::Node* grid = Build(R"({"name": "Grid", "rect": {"size": [600, 600]},
        "components": [{"type": "GridLayoutGroup", "cellSize": [100, 80], "spacing": [10, 20],
                        "constraint": "FixedColumnCount", "constraintCount": 2, "childAlignment": "UpperCenter"}],
        "children": [{"name": "0"}, {"name": "1"}, {"name": "2"}, {"name": "3"}, {"name": "4"}]})");
    // Two columns of 100 and a gap of 10: 210 wide, centred in 600; the grid's top is at y 630.
    ExpectRect(Bounds(grid, "0"), {120 + 97.5f, 630 - 40, 50, 40}, "cell 0");
    // One cell and one gap further right: 110 units, or 55 pixels.
    ExpectRect(Bounds(grid, "1"), {120 + 152.5f, 630 - 40, 50, 40}, "cell 1");
    // Index 4 with two columns is row 2, column 0. Each row takes 80 + 20 units, or 50 pixels.
    ExpectRect(Bounds(grid, "4"), {120 + 97.5f, 630 - 40 - 2 * 50, 50, 40}, "cell 4, third row");

    auto* layout = grid->GetComponent<Engine::GridLayoutGroup>();
    // GridSize takes the child count and the space, and returns columns, then rows. Flexible
    // ignores the constraintCount of 2: five columns need 5 × 100 + 4 × 10 = 540, which fits 600,
    // so one row is enough.
    layout->constraint = Engine::GridLayoutGroup::Constraint::Flexible;
    EXPECT_EQ(layout->GridSize(5, {600, 600}), glm::ivec2(5, 1));
    EXPECT_EQ(layout->GridSize(5, {320, 600}), glm::ivec2(3, 2)) << "three cells and two gaps fit 320 exactly";
    EXPECT_EQ(layout->GridSize(5, {50, 600}), glm::ivec2(1, 5)) << "at least one column";
    layout->constraint = Engine::GridLayoutGroup::Constraint::FixedRowCount;
    // The count of 2 now means rows, and five children in two rows need three columns, rounded up.
    EXPECT_EQ(layout->GridSize(5, {600, 600}), glm::ivec2(3, 2));
}

}  // namespace
