// An authored layout (a tree of named nodes holding buses and garages) and its bake into a Level.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "board/level/Level.h"
#include "platform/text/Json.h"
#include "platform/text/Outcome.h"

struct LayoutBus {
    int type = 0;   // BusType value
    int color = 0;

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("type", self.type);
        v("color", self.color);
    }
};

struct LayoutGarage {
    std::vector<int> types;   // release order
    std::vector<int> colors;  // parallel to types

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("types", self.types);
        v("colors", self.colors);
    }
};

// A node of a layout: a bus, a garage, or a plain node that holds others (the groups).
struct LayoutNode {
    std::string name;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::optional<LayoutBus> bus;
    std::optional<LayoutGarage> garage;
    std::vector<LayoutNode> children;
};

class LevelController {
public:
    LayoutNode root;               // the layout itself
    std::vector<int> colorIndexs;  // passenger colours in queue order

    // The direct children of the layout whose lower-cased name contains "group", in child order.
    std::vector<const LayoutNode*> GetGroupList() const;

    // groups: the group names; VD: every bus under the layout in hierarchy order, then every garage,
    // each with its position and rotation relative to its group and the index of that group; pc: the
    // passenger colours. A bus or garage whose parent is not a group aborts the bake with the error
    // " Car not in any Group!" or " Gara not in any Group!" (the caller shows it).
    Engine::Outcome<Level> BakeLevel() const;

    // A layout file: {"name", "colorIndexs", "children"}, each node {"name", "position": [x,y,z],
    // "yaw": degrees about +y, "bus": {"type","color"} or "garage": {"types","colors"}, "children"}.
    static Engine::Outcome<LevelController> Load(const std::filesystem::path& file);
    static Engine::Outcome<LevelController> FromJson(const Engine::Json::Value& json);
};
