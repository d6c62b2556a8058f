// The bake of a layout, and layout files.
#include "board/level/LevelController.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "board/level/SaveLoadUtility.h"
#include "platform/text/JsonFields.h"

using Engine::Json::FieldReader;
using Engine::Json::Value;

namespace {

// Layouts are a few levels deep; the bound keeps a broken file from exhausting the stack.
constexpr int MaxLayoutDepth = 32;

bool IsGroupName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return name.find("group") != std::string::npos;
}

// Calls visit(node, parent) for every node below `node`, parents before children, in child order.
void WalkBelow(const LayoutNode& node, const std::function<void(const LayoutNode&, const LayoutNode&)>& visit) {
    for (const LayoutNode& child : node.children) {
        visit(child, node);
        WalkBelow(child, visit);
    }
}

void ReadNode(const Value& json, const std::string& path, int depth, LayoutNode& node, std::string& error) {
    FieldReader fields(json, path, error);
    fields.Read("name", node.name);
    std::vector<float> position{0.0f, 0.0f, 0.0f};
    fields.Read("position", position);
    if (position.size() != 3) fields.Fail(path + ".position: expected [x, y, z]");
    else node.localPosition = {position[0], position[1], position[2]};
    float yaw = 0.0f;
    fields.Read("yaw", yaw);
    node.localRotation = glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f));
    if (json.contains("bus") && json.contains("garage")) fields.Fail(path + ": a node is a bus or a garage, not both");
    if (json.contains("bus")) {
        FieldReader busFields(json["bus"], path + ".bus", error);
        LayoutBus bus;
        busFields.Read("type", bus.type);
        busFields.Read("color", bus.color);
        node.bus = bus;
    }
    if (json.contains("garage")) {
        FieldReader garageFields(json["garage"], path + ".garage", error);
        LayoutGarage garage;
        garageFields.Read("types", garage.types);
        garageFields.Read("colors", garage.colors);
        node.garage = std::move(garage);
    }
    if (depth >= MaxLayoutDepth && json.contains("children")) fields.Fail(path + ": nodes nested too deep");
    fields.ReadArray("children", [&](const Value& element, const std::string& childPath) {
        node.children.emplace_back();
        ReadNode(element, childPath, depth + 1, node.children.back(), error);
    });
}

}  // namespace

std::vector<const LayoutNode*> LevelController::GetGroupList() const {
    std::vector<const LayoutNode*> groups;
    for (const LayoutNode& child : root.children)
        if (IsGroupName(child.name)) groups.push_back(&child);
    return groups;
}

Engine::Outcome<Level> LevelController::BakeLevel() const {
    const std::vector<const LayoutNode*> groupList = GetGroupList();
    Level level;
    for (const LayoutNode* group : groupList) level.groups.push_back(group->name);
    level.pc = colorIndexs;

    const auto groupIndexOf = [&](const LayoutNode& parent) {
        auto it = std::find(groupList.begin(), groupList.end(), &parent);
        return it == groupList.end() ? -1 : static_cast<int>(it - groupList.begin());
    };
    std::string error;
    std::vector<CarSaveData> garages;
    // The layout root has no parent, so a bus or garage on it is outside every group too.
    const auto bake = [&](const LayoutNode& node, const LayoutNode* parent) {
        if (!error.empty() || (!node.bus && !node.garage)) return;
        const int groupIndex = parent ? groupIndexOf(*parent) : -1;
        if (groupIndex < 0) {
            error = node.bus ? " Car not in any Group!" : " Gara not in any Group!";
            return;
        }
        CarSaveData entry = node.bus ? SaveLoadUtility::GetCarSaveData(node.bus->type, node.bus->color,
                                                                        node.localPosition, node.localRotation)
                                     : SaveLoadUtility::GetCarSaveData(node.garage->types, node.garage->colors,
                                                                        node.localPosition, node.localRotation);
        entry.group_index = groupIndex;
        (node.bus ? level.VD : garages).push_back(std::move(entry));
    };
    bake(root, nullptr);
    WalkBelow(root, [&](const LayoutNode& node, const LayoutNode& parent) { bake(node, &parent); });
    if (!error.empty()) return Engine::Outcome<Level>::Fail(std::move(error));
    level.VD.insert(level.VD.end(), std::make_move_iterator(garages.begin()), std::make_move_iterator(garages.end()));
    return Engine::Outcome<Level>::Ok(std::move(level));
}

Engine::Outcome<LevelController> LevelController::FromJson(const Value& json) {
    LevelController controller;
    std::string error;
    ReadNode(json, "layout", 0, controller.root, error);
    FieldReader(json, "layout", error).Read("colorIndexs", controller.colorIndexs);
    if (!error.empty()) return Engine::Outcome<LevelController>::Fail(std::move(error));
    return Engine::Outcome<LevelController>::Ok(std::move(controller));
}

Engine::Outcome<LevelController> LevelController::Load(const std::filesystem::path& file) {
    Engine::Outcome<Value> json = Engine::Json::ParseFile(file);
    if (!json) return Engine::Outcome<LevelController>::Fail(std::move(json.error));
    return FromJson(*json);
}
