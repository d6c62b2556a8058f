// The bake of authored layouts, and layout files.
#include <gtest/gtest.h>

#include "board/level/LevelController.h"

namespace {

// Makes a plain node, which is neither bus nor garage until a helper below fills one of those
// fields. Name and children are taken by value and moved in, so nested calls can build a whole
// tree in one expression.
LayoutNode Node(std::string name, glm::vec3 position = {}, std::vector<LayoutNode> children = {}) {
    LayoutNode node;
    node.name = std::move(name);
    node.localPosition = position;
    node.children = std::move(children);
    return node;
}

LayoutNode Bus(int type, int color, glm::vec3 position) {
    LayoutNode node = Node("Bus", position);
    node.bus = LayoutBus{type, color};
    return node;
}

// The two lists run in parallel: types[i] and colors[i] describe the same bus, so they need equal
// lengths.
LayoutNode Garage(std::vector<int> types, std::vector<int> colors, glm::vec3 position) {
    LayoutNode node = Node("Garage", position);
    node.garage = LayoutGarage{std::move(types), std::move(colors)};
    return node;
}

// The first group lists its garage before its bus, and still both buses must come out ahead of
// both garages. Within each kind the order of the tree is kept, giving x positions 1, 2, 5 and 6.
TEST(LevelController, BakesBusesInHierarchyOrderThenGarages) {
    LevelController controller;
    // The queue is carried over as written. These four passengers of colour 4 do not match the
    // seats below, and the bake still succeeds, so balance is not its concern.
    controller.colorIndexs = {4, 4, 4, 4};
    controller.root = Node("Level", {}, {
        Node("Group Top", {}, {Garage({1, 0}, {2, 3}, {5, 0, 0}), Bus(0, 1, {1, 0, 1})}),
        Node("Decor"),
        Node("second GROUP", {}, {Bus(2, 4, {2, 0, 2}), Garage({2}, {5}, {6, 1, 6})}),
    });
    auto level = controller.BakeLevel();
    ASSERT_TRUE(level) << level.error;
    // A node counts as a group when its name contains the word in either case and at either end.
    // "Decor" does not, so it gets no place in the list.
    EXPECT_EQ(level->groups, (std::vector<std::string>{"Group Top", "second GROUP"}));
    ASSERT_EQ(level->VD.size(), 4u);
    EXPECT_EQ(level->VD[0].p, "1.00,0.00,1.00");
    EXPECT_EQ(level->VD[1].p, "2.00,0.00,2.00");
    EXPECT_EQ(level->VD[2].p, "5.00,0.00,0.00");
    EXPECT_EQ(level->VD[3].p, "6.00,1.00,6.00");
    EXPECT_EQ(level->VD[2].t, (std::vector<int>{1, 0}));
    EXPECT_EQ(level->VD[2].c, (std::vector<int>{2, 3}));
    EXPECT_TRUE(level->VD[2].g);
    EXPECT_FALSE(level->VD[0].g);
    // group_index points into the groups list, not at the root's children: "second GROUP" is the
    // third child but has index 1. The values alternate because buses of both groups precede the
    // garages.
    EXPECT_EQ(level->VD[0].group_index, 0);
    EXPECT_EQ(level->VD[1].group_index, 1);
    EXPECT_EQ(level->VD[2].group_index, 0);
    EXPECT_EQ(level->VD[3].group_index, 1);
    EXPECT_EQ(level->pc, controller.colorIndexs);
}

// The group stands at x = 10 and the bus at 1 inside it. The baked text says 1.00, not 11.00, so
// the group's own offset is left out.
TEST(LevelController, KeepsGroupLocalCoordinates) {
    LevelController controller;
    controller.root = Node("Level", {}, {Node("Group", {10, 0, 0}, {Bus(0, 0, {1, 0, 2})})});
    auto level = controller.BakeLevel();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->VD[0].p, "1.00,0.00,2.00");
    // Reads the position back from its text, so writing and parsing are checked against each
    // other.
    EXPECT_EQ(*level->VD[0].GetPosition(), glm::vec3(1, 0, 2));
}

TEST(LevelController, RefusesBusesAndGaragesOutsideEveryGroup) {
    // Being somewhere below a group is not enough. In the third case the bus sits in a "Row"
    // inside a group and is still refused, so it must be a direct child. The last case shows that
    // one well-placed garage does not excuse another at the root.
    const std::pair<LayoutNode, const char*> cases[] = {
        {Node("Level", {}, {Node("Group"), Bus(0, 0, {})}), " Car not in any Group!"},
        {Node("Level", {}, {Node("Decor", {}, {Bus(0, 0, {})})}), " Car not in any Group!"},
        {Node("Level", {}, {Node("Group", {}, {Node("Row", {}, {Bus(0, 0, {})})})}), " Car not in any Group!"},
        {Node("Level", {}, {Node("Group", {}, {Garage({0}, {0}, {})}), Garage({0}, {0}, {})}), " Gara not in any Group!"},
    };
    for (const auto& [root, error] : cases) {
        LevelController controller;
        controller.root = root;
        auto level = controller.BakeLevel();
        EXPECT_FALSE(level);
        // The whole text is compared, including its leading space.
        EXPECT_EQ(level.error, error);
    }
}

TEST(LevelController, ReadsLayoutFiles) {
    auto controller = LevelController::FromJson(Engine::Json::Value::parse(R"({
        "name": "Level", "colorIndexs": [1, 1, 1, 1],
        "children": [{"name": "Group", "position": [10, 0, 0], "children": [
            {"name": "Bus", "bus": {"type": 0, "color": 1}, "position": [1, 0, 2], "yaw": 90}]}]})"));
    ASSERT_TRUE(controller) << controller.error;
    auto level = controller->BakeLevel();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->VD[0].p, "1.00,0.00,2.00");
    // A yaw of 90 degrees turns about the y axis. Written as x, y, z, w, that is sin 45° = 0.71
    // for y and cos 45° = 0.71 for w.
    EXPECT_EQ(level->VD[0].r, "0.00,0.71,0.00,0.71");
    EXPECT_EQ(level->pc, (std::vector<int>{1, 1, 1, 1}));
}

TEST(LevelController, RefusesMalformedLayouts) {
    // Each reason is a fragment to be found in the error. Where it holds a path such as
    // layout.children[0].yaw, the message must lead the author to the exact field.
    const std::pair<const char*, const char*> cases[] = {
        {R"([])", "layout: expected an object"},
        {R"({"colorIndexs": "1"})", "layout.colorIndexs"},
        {R"({"children": [{"position": [1, 2]}]})", "layout.children[0].position: expected [x, y, z]"},
        {R"({"children": [{"bus": {"type": "big"}}]})", "layout.children[0].bus.type"},
        {R"({"children": [{"bus": {}, "garage": {}}]})", "a bus or a garage, not both"},
        {R"({"children": [{"yaw": "north"}]})", "layout.children[0].yaw"},
    };
    for (const auto& [text, reason] : cases) {
        auto controller = LevelController::FromJson(Engine::Json::Value::parse(text));
        EXPECT_FALSE(controller) << text;
        EXPECT_NE(controller.error.find(reason), std::string::npos) << text << " gave: " << controller.error;
    }
    // Builds 41 nested objects, closing each one it opens. The text is valid JSON, so parsing
    // succeeds and the refusal has to come from FromJson itself, which limits the depth.
    std::string deep = R"({"name": "x")";
    for (int i = 0; i < 40; ++i) deep += R"(, "children": [{"name": "x")";
    for (int i = 0; i < 40; ++i) deep += "}]";
    deep += "}";
    EXPECT_FALSE(LevelController::FromJson(Engine::Json::Value::parse(deep)));
}

}  // namespace
