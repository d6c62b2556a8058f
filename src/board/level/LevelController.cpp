// The bake of a layout, and layout files.
#include "board/level/LevelController.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "board/level/SaveLoadUtility.h"
#include "platform/text/JsonRecord.h"

using Engine::Json::Value;

namespace {

// Layouts are a few levels deep; a deeper node is taken for a broken file.
constexpr int MaxLayoutDepth = 32;

// The name comes in by value so it can be lowered in place. Any name containing the substring
// counts, so "Group 1" and "SubGroup" both pass. The lambda takes unsigned char because
// std::tolower is undefined for negative char values.
bool IsGroupName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return name.find("group") != std::string::npos;
}

// Calls visit(node, parent) for every node below `node`, parents before children, in child order.
void WalkBelow(const LayoutNode& node, const std::function<void(const LayoutNode&, const LayoutNode&)>& visit) {
    // Both arguments are references into the tree itself, not copies. BakeLevel relies on this,
    // since it recognises a parent by its address.
    for (const LayoutNode& child : node.children) {
        visit(child, node);
        WalkBelow(child, visit);
    }
}

// A node as a layout file writes it.
struct NodeText {
    std::string name;
    // A vector rather than a fixed triple, so that ToNode can see a wrong number of coordinates
    // and report it.
    std::vector<float> position{0.0f, 0.0f, 0.0f};
    float yaw = 0.0f;  // degrees about +y
    std::optional<LayoutBus> bus;
    std::optional<LayoutGarage> garage;
    std::vector<NodeText> children;

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("name", self.name);
        v("position", self.position);
        v("yaw", self.yaw);
        v("bus", self.bus);
        v("garage", self.garage);
        v("children", self.children);
    }
};

// A layout file: its root node and the passenger colours.
struct LayoutText : NodeText {
    std::vector<int> colorIndexs;

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        // Passing v on as an lvalue leaves it usable for the extra key below. The root's own node
        // keys are therefore visited before the colours.
        NodeText::Fields(self, v);
        v("colorIndexs", self.colorIndexs);
    }
};

// The node `text` describes; the first problem, with its path, goes to `error`.
void ToNode(NodeText& text, const std::string& path, int depth, LayoutNode& node, std::string& error) {
    // The same error string goes through the whole recursion. Once it is set, the remaining
    // siblings return here, so the first problem found is the one reported.
    if (!error.empty()) return;
    if (text.position.size() != 3) error = path + ".position: expected [x, y, z]";
    else if (text.bus && text.garage) error = path + ": a node is a bus or a garage, not both";
    else if (depth >= MaxLayoutDepth && !text.children.empty()) error = path + ": nodes nested too deep";
    // Nothing below may run on a bad node: the position is indexed up to 2, which is valid only
    // after the size check.
    if (!error.empty()) return;
    // The name and the garage are moved out, so `text` is used up by the conversion. Paths are
    // built from child indexes, not names, and stay correct.
    node.name = std::move(text.name);
    node.localPosition = {text.position[0], text.position[1], text.position[2]};
    // A yaw of 0 leaves +z as forward; a yaw of 90 turns +z to +x.
    node.localRotation = glm::angleAxis(glm::radians(text.yaw), glm::vec3(0.0f, 1.0f, 0.0f));
    node.bus = text.bus;
    node.garage = std::move(text.garage);
    // The children are sized once, before the recursion, so each reference handed down stays valid
    // while its subtree is filled.
    node.children.resize(text.children.size());
    for (size_t i = 0; i < text.children.size(); ++i)
        ToNode(text.children[i], path + ".children[" + std::to_string(i) + "]", depth + 1, node.children[i], error);
}

}  // namespace

// The pointers lead into root.children and hold only until that vector is changed or destroyed.
// Groups nested deeper are not listed, so a bus inside such a nested group fails the bake.
std::vector<const LayoutNode*> LevelController::GetGroupList() const {
    std::vector<const LayoutNode*> groups;
    for (const LayoutNode& child : root.children)
        if (IsGroupName(child.name)) groups.push_back(&child);
    return groups;
}

// Works in one walk over the tree. With group A holding a bus and a garage, and group B holding a
// bus, VD becomes A's bus, B's bus, A's garage, with group_index 0, 1, 0.
Engine::Outcome<Level> LevelController::BakeLevel() const {
    const std::vector<const LayoutNode*> groupList = GetGroupList();
    Level level;
    // The names go in the same order as groupList, so an entry's group_index is also the index of
    // its group's name in level.groups.
    for (const LayoutNode* group : groupList) level.groups.push_back(group->name);
    level.pc = colorIndexs;

    const auto groupIndexOf = [&](const LayoutNode& parent) {
        // Compares addresses, not names, so two groups with the same name keep separate indexes.
        auto it = std::find(groupList.begin(), groupList.end(), &parent);
        return it == groupList.end() ? -1 : static_cast<int>(it - groupList.begin());
    };
    std::string error;
    // Garages are collected apart and appended after the walk, which puts them behind all buses
    // wherever they stand in the tree.
    std::vector<CarSaveData> garages;
    // The layout root has no parent, so a bus or garage on it is outside every group too.
    const auto bake = [&](const LayoutNode& node, const LayoutNode* parent) {
        // The walk can't be stopped from here, so after an error the remaining nodes are simply
        // skipped. Plain nodes add nothing.
        if (!error.empty() || (!node.bus && !node.garage)) return;
        const int groupIndex = parent ? groupIndexOf(*parent) : -1;
        if (groupIndex < 0) {
            error = node.bus ? " Car not in any Group!" : " Gara not in any Group!";
            return;
        }
        // Only the node's local position and rotation are stored; the group's own transform is not
        // applied. If a node built in code holds both a bus and a garage, the bus is taken; ToNode
        // refuses that combination in files.
        CarSaveData entry = node.bus ? SaveLoadUtility::GetCarSaveData(node.bus->type, node.bus->color,
                                                                        node.localPosition, node.localRotation)
                                     : SaveLoadUtility::GetCarSaveData(node.garage->types, node.garage->colors,
                                                                        node.localPosition, node.localRotation);
        entry.group_index = groupIndex;
        (node.bus ? level.VD : garages).push_back(std::move(entry));
    };
    // WalkBelow starts with the children, so the root needs its own call.
    bake(root, nullptr);
    WalkBelow(root, [&](const LayoutNode& node, const LayoutNode& parent) { bake(node, &parent); });
    if (!error.empty()) return Engine::Outcome<Level>::Fail(std::move(error));
    level.VD.insert(level.VD.end(), std::make_move_iterator(garages.begin()), std::make_move_iterator(garages.end()));
    return Engine::Outcome<Level>::Ok(std::move(level));
}

Engine::Outcome<LevelController> LevelController::FromJson(const Value& json) {
    Engine::Outcome<LayoutText> text = Engine::Json::ReadStrict<LayoutText>(json, "layout");
    if (!text) return Engine::Outcome<LevelController>::Fail(std::move(text.error));
    LevelController controller;
    std::string error;
    // The conversion must succeed before the colours are moved over, so a failed layout returns
    // only its error.
    ToNode(*text, "layout", 0, controller.root, error);
    if (!error.empty()) return Engine::Outcome<LevelController>::Fail(std::move(error));
    controller.colorIndexs = std::move(text->colorIndexs);
    return Engine::Outcome<LevelController>::Ok(std::move(controller));
}

Engine::Outcome<LevelController> LevelController::Load(const std::filesystem::path& file) {
    Engine::Outcome<Value> json = Engine::Json::ParseFile(file);
    if (!json) return Engine::Outcome<LevelController>::Fail(std::move(json.error));
    return FromJson(*json);
}
