#include "board/scene/SceneryPrefab.h"

#include <array>

#include "board/scene/BoardGeometry.h"
#include "board/scene/Looks.h"
#include "board/scene/ThemeManager.h"
#include "platform/scene/Node.h"

namespace {

using Looks::Box;

constexpr glm::vec4 Stone{0.86f, 0.8f, 0.68f, 1.0f};
constexpr glm::vec4 Slate{0.4f, 0.45f, 0.55f, 1.0f};
constexpr glm::vec4 Iron{0.45f, 0.36f, 0.3f, 1.0f};
constexpr glm::vec4 Water{0.2f, 0.45f, 0.7f, 1.0f};
constexpr glm::vec4 Hull{0.85f, 0.85f, 0.9f, 1.0f};
constexpr glm::vec4 Wood{0.55f, 0.38f, 0.22f, 1.0f};
constexpr std::array<glm::vec4, 3> Awnings{glm::vec4{0.85f, 0.2f, 0.2f, 1.0f}, glm::vec4{0.2f, 0.55f, 0.3f, 1.0f},
                                           glm::vec4{0.95f, 0.7f, 0.15f, 1.0f}};

// The strip below the lot's road, where every theme stands its pieces.
constexpr float FrontZ = BoardGeometry::RoadMinZ - 2.2f;

Engine::Node* Item(ThemeManager* manager, ThemeType type, const char* name) {
    Engine::Node* node = Engine::Node::Create(name, manager->node());
    auto* item = node->AddComponent<ThemeItem>();
    item->type = type;
    manager->items.push_back(item);
    return node;
}

void Paris(Engine::Node* root) {
    // A lattice tower of tapering stages, with a row of stone houses and slate roofs.
    for (int stage = 0; stage < 4; ++stage) {
        const float s = 1.6f - 0.35f * static_cast<float>(stage);
        Box(root, "Tower", {s, 1.1f, s}, {-5.5f, 0.55f + 1.1f * static_cast<float>(stage), FrontZ}, Iron);
    }
    for (int house = 0; house < 4; ++house) {
        const float x = -2.5f + 2.6f * static_cast<float>(house);
        Box(root, "House", {2.2f, 1.4f, 1.4f}, {x, 0.7f, FrontZ}, Stone);
        Box(root, "Roof", {2.3f, 0.4f, 1.5f}, {x, 1.6f, FrontZ}, Slate);
    }
}

void Boat(Engine::Node* root) {
    Looks::Quad(root, "Water", 40.0f, 4.0f, {0.0f, -0.005f, FrontZ}, Water, -2);
    for (int boat = 0; boat < 3; ++boat) {
        const float x = -5.0f + 5.0f * static_cast<float>(boat);
        Box(root, "Hull", {3.0f, 0.5f, 1.1f}, {x, 0.25f, FrontZ}, Hull);
        Box(root, "Cabin", {1.2f, 0.5f, 0.8f}, {x - 0.4f, 0.75f, FrontZ}, Wood);
        Box(root, "Mast", {0.12f, 1.6f, 0.12f}, {x + 0.6f, 1.3f, FrontZ}, Wood);
    }
}

void Market(Engine::Node* root) {
    for (int stall = 0; stall < 5; ++stall) {
        const float x = -6.0f + 3.0f * static_cast<float>(stall);
        Box(root, "Counter", {2.2f, 0.6f, 1.0f}, {x, 0.3f, FrontZ}, Wood);
        Box(root, "Awning", {2.4f, 0.15f, 1.4f}, {x, 1.5f, FrontZ}, Awnings[static_cast<size_t>(stall) % Awnings.size()]);
        Box(root, "Pole", {0.1f, 1.5f, 0.1f}, {x - 1.1f, 0.75f, FrontZ + 0.6f}, Wood);
        Box(root, "Pole", {0.1f, 1.5f, 0.1f}, {x + 1.1f, 0.75f, FrontZ + 0.6f}, Wood);
    }
}

}  // namespace

ThemeManager* BuildScenery(Engine::Node* parent) {
    Engine::Node* root = Engine::Node::Create("ThemeManager", parent);
    auto* manager = root->AddComponent<ThemeManager>();
    Paris(Item(manager, ThemeType::Paris, "Paris"));
    Boat(Item(manager, ThemeType::Boat, "Boat"));
    Market(Item(manager, ThemeType::Market, "Market"));
    return manager;
}
