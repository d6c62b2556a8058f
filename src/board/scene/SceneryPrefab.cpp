// The scenery stands in two strips the camera sees but the board never uses: below the road (low pieces,
// so nothing reaches up over the road) and beyond the passenger line (the tall ones, which rise away
// from the board on screen).
#include "board/scene/SceneryPrefab.h"

#include <array>

#include "board/scene/BoardGeometry.h"
#include "board/scene/Looks.h"
#include "board/scene/SceneryModels.h"
#include "board/scene/ThemeManager.h"
#include "passengers/PassengerLayout.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"

namespace {

namespace M = SceneryModels;

// Below the road's kerb, and beyond the line's tail and the remaining-passenger counter. New passengers
// walk down to the tail along x = LineTurnX: the back strip keeps that lane clear.
constexpr float FrontZ = BoardGeometry::RoadMinZ - 2.2f;
// Every piece of the back strip is placed relative to this, so changing it moves the strip as a
// whole.
constexpr float BackZ = 16.8f;

constexpr std::array<glm::vec4, 4> Pastels{glm::vec4{0.98f, 0.78f, 0.76f, 1.0f}, glm::vec4{0.72f, 0.9f, 0.82f, 1.0f},
                                           glm::vec4{1.0f, 0.9f, 0.66f, 1.0f}, glm::vec4{0.8f, 0.78f, 0.96f, 1.0f}};
constexpr std::array<glm::vec4, 4> Awnings{glm::vec4{0.95f, 0.42f, 0.42f, 1.0f}, glm::vec4{0.35f, 0.72f, 0.55f, 1.0f},
                                           glm::vec4{1.0f, 0.72f, 0.3f, 1.0f}, glm::vec4{0.45f, 0.62f, 0.95f, 1.0f}};

// Wraps round the four colours, so callers may pass a running index: 4 gives the first colour
// again.
glm::vec4 Pick(const std::array<glm::vec4, 4>& colours, int i) { return colours[static_cast<size_t>(i) % colours.size()]; }

// Makes the root node of one scenery group. Adding the item to the manager's list is what lets
// ActiveTheme switch it; being a child node alone would not do.
Engine::Node* Item(ThemeManager* manager, ThemeType type, const char* name) {
    Engine::Node* node = Engine::Node::Create(name, manager->node());
    auto* item = node->AddComponent<ThemeItem>();
    item->type = type;
    manager->items.push_back(item);
    return node;
}

// The yaw is in degrees. The colour reaches only a model's tinted parts, and White leaves them
// white.
Engine::MeshRenderer* Put(Engine::Node* root, const char* name, M::Mesh mesh, glm::vec3 at, float yaw = 0,
                          glm::vec4 color = Looks::White) {
    Engine::MeshRenderer* renderer = Looks::Mesh(root, name, std::move(mesh), at, color);
    renderer->node()->SetLocalEulerAngles({0.0f, yaw, 0.0f});
    return renderer;
}

void Trees(Engine::Node* root, float z, std::initializer_list<float> xs) {
    // The yaw comes from the position, so the trees differ yet look the same on every run: x = 2
    // gives 74 degrees and x = -2 gives -74.
    for (float x : xs) Put(root, "Tree", M::Tree(), {x, 0.0f, z}, x * 37.0f);
}

void Paris(Engine::Node* root) {
    Put(root, "Tower", M::LatticeTower(), {-2.5f, 0.0f, BackZ + 3.0f});
    // Uneven steps, because the passengers' lane at LineTurnX must stay free; check against it
    // before moving a house.
    constexpr std::array<float, 4> houses{1.2f, 3.5f, 8.6f, 11.0f};
    for (size_t i = 0; i < houses.size(); ++i)
        Put(root, "House", M::House(), {houses[i], 0.0f, BackZ + 1.0f}, 0, Pick(Pastels, static_cast<int>(i)));
    Trees(root, BackZ, {-8.0f, -5.5f, 0.2f});
    // Five houses 3 apart, centred on x = 0. The colours start one further on than in the back
    // row, and the fifth repeats the first.
    for (int i = 0; i < 5; ++i)
        Put(root, "House", M::House(), {-6.0f + 3.0f * static_cast<float>(i), 0.0f, FrontZ - 2.4f}, 0, Pick(Pastels, i + 1));
    Trees(root, FrontZ - 0.6f, {-7.5f, -2.5f, 2.5f, 7.5f});
    for (float x : {-5.0f, 0.0f, 5.0f}) Put(root, "StreetLamp", M::StreetLamp(), {x, 0.0f, FrontZ + 0.1f});
}

void Boat(Engine::Node* root) {
    // The water and the pier are centred on their origins, so a shift by half their size puts an
    // edge where the quay stands.
    constexpr float Half = M::WaterSize / 2;
    Put(root, "Water", M::Water(), {0.0f, 0.0f, FrontZ + 0.85f - Half})->castShadow = false;
    Put(root, "Quay", M::Quay(), {0.0f, 0.0f, FrontZ + 0.85f});
    const std::array<glm::vec3, 4> front{glm::vec3{-5.5f, 0, FrontZ - 1.4f}, glm::vec3{0.5f, 0, FrontZ - 2.6f},
                                         glm::vec3{5.5f, 0, FrontZ - 1.2f}, glm::vec3{-2.0f, 0, FrontZ - 5.0f}};
    // The bow points along +x in the model, so 8 and 172 degrees send neighbouring boats opposite
    // ways, each slightly askew to the quay.
    for (size_t i = 0; i < front.size(); ++i)
        Put(root, "Boat", M::Boat(), front[i], i % 2 == 0 ? 8.0f : 172.0f, Pick(Pastels, static_cast<int>(i)));
    // The back sheet starts at its quay and runs away from the board, where the front one runs
    // towards the camera.
    Put(root, "Water", M::Water(), {0.0f, 0.0f, BackZ - 0.5f + Half})->castShadow = false;
    // Turned round because the water is on the +z side here, and the bollards belong on the
    // water's side.
    Put(root, "Quay", M::Quay(), {0.0f, 0.0f, BackZ - 0.5f}, 180.0f);
    Put(root, "Lighthouse", M::Lighthouse(), {-6.5f, 0.0f, BackZ + 2.5f});
    // New passengers come down along LineTurnX, which would otherwise lead them across open water.
    // The pier starts at the quay and follows their lane for its whole length.
    Put(root, "Pier", M::Pier(), {PassengerLayout::LineTurnX, 0.0f, BackZ - 0.5f + Half});
    Put(root, "Boat", M::Boat(), {1.5f, 0.0f, BackZ + 1.5f}, 184.0f, Pick(Pastels, 2));
    Put(root, "Boat", M::Boat(), {9.8f, 0.0f, BackZ + 3.5f}, -6.0f, Pick(Pastels, 3));
}

void Market(Engine::Node* root) {
    // Stalls stand at x = -6, -3, 0, 3 and 6. The crates below use the same step from -4.5, so
    // each one falls between two stalls, and the fourth wraps round to fruit kind 0.
    for (int i = 0; i < 5; ++i)
        Put(root, "Stall", M::Stall(), {-6.0f + 3.0f * static_cast<float>(i), 0.0f, FrontZ - 1.0f}, 0, Pick(Awnings, i));
    // Crates stand well in front of the stalls: just in front, the awnings would hide them.
    for (int i = 0; i < 4; ++i)
        Put(root, "Crate", M::Crate(i), {-4.5f + 3.0f * static_cast<float>(i), 0.0f, FrontZ - 2.4f}, 8.0f * (i % 2 ? 1 : -1));
    Trees(root, FrontZ - 3.4f, {-7.0f, 0.0f, 7.0f});
    // As with the houses, the gaps leave the passengers' lane free. The colours start at the
    // third, so the last stall wraps round to the first.
    constexpr std::array<float, 3> stalls{0.0f, 2.8f, 9.2f};
    for (size_t i = 0; i < stalls.size(); ++i)
        Put(root, "Stall", M::Stall(), {stalls[i], 0.0f, BackZ + 1.2f}, 0, Pick(Awnings, static_cast<int>(i) + 2));
    for (int i = 0; i < 2; ++i) Put(root, "Crate", M::Crate(i + 1), {-2.0f + 10.0f * static_cast<float>(i), 0.0f, BackZ});
    Trees(root, BackZ + 0.6f, {-8.0f, -5.0f});
    Trees(root, BackZ + 4.0f, {-6.5f, -2.0f, 2.0f, 9.5f});
}

}  // namespace

// All three groups are built up front and stay in memory; changing the theme only switches nodes
// on and off. A new scenery type needs its own Item call here, or ActiveTheme falls back to Paris
// for it.
ThemeManager* BuildScenery(Engine::Node* parent) {
    Engine::Node* root = Engine::Node::Create("ThemeManager", parent);
    auto* manager = root->AddComponent<ThemeManager>();
    Paris(Item(manager, ThemeType::Paris, "Paris"));
    Boat(Item(manager, ThemeType::Boat, "Boat"));
    Market(Item(manager, ThemeType::Market, "Market"));
    return manager;
}
