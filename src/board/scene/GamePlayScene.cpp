/*
 * Registers a builder that assembles the whole board in code each time the scene is loaded. The
 * pools are built and woken first, then an inactive board root is filled with camera, lot,
 * scenery, routing, bay row, passenger line and counter. The controller receives pointers to these
 * pieces, and only then is the root activated, so components wake with their references in place.
 * The optional interface hook runs last, on a live board.
 */
#include "board/scene/GamePlayScene.h"

#include <array>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "board/car/CarRemovePartTrigger.h"
#include "board/gameplay/Gameplay.h"
#include "board/level/BusType.h"
#include "board/level/Layers.h"
#include "board/level/TagKeys.h"
#include "board/pool/PoolManager.h"
#include "board/routing/LevelGraphPoint.h"
#include "board/routing/PathHelper.h"
#include "board/scene/CameraFielOfViewUtls.h"
#include "board/scene/BoardContext.h"
#include "board/scene/BoardGeometry.h"
#include "board/scene/BusPrefab.h"
#include "board/scene/EffectPrefabs.h"
#include "board/scene/Looks.h"
#include "board/scene/LotModel.h"
#include "board/scene/SceneryPrefab.h"
#include "passengers/PassengerPrefabs.h"
#include "passengers/bays/ExitArea.h"
#include "passengers/emoji/EmojiBubblePrefab.h"
#include "passengers/queue/NumberDisplayBoard.h"
#include "passengers/queue/StickmanQueue.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"

namespace {

using namespace BoardGeometry;

Engine::Node* Point(Engine::Node* parent, const char* name, glm::vec3 position) {
    Engine::Node* node = Engine::Node::Create(name, parent);
    node->localPosition = position;
    return node;
}

// Only stores the template and the number to prepare. The caller keeps `manager` inactive
// meanwhile, so a pool does not wake before both are set.
Corvan::Framework::Pool* AddPool(Engine::Node* manager, std::string name, Engine::Prefab prefab, int prepare) {
    Engine::Node* node = Engine::Node::Create(std::move(name), manager);
    auto* pool = node->AddComponent<Corvan::Framework::Pool>();
    pool->prefab = std::move(prefab);
    pool->prepareNumber = prepare;
    return pool;
}

// The board's pools. A manager from an earlier board scene is kept; this one then removes itself.
void BuildPoolManager(Engine::Scene& scene) {
    Engine::Node* root = scene.CreateNode("PoolManager");
    root->SetActive(false);
    auto* manager = root->AddComponent<PoolManager>();
    // Indexed by bus type, like carPools: 24 of type 0, 16 of type 1 and 12 of type 2.
    constexpr std::array<int, 3> busesPrepared{24, 16, 12};
    for (int type = 0; type < 3; ++type)
        manager->carPools[static_cast<size_t>(type)] =
            AddPool(root, "CarPool" + std::to_string(type), BusPrefab(type), busesPrepared[static_cast<size_t>(type)]);
    manager->garaPool = AddPool(root, "GaraPool", PassengerPrefabs::GaraPrefab, 6);
    manager->stickmanPools = AddPool(root, "StickmanPool", PassengerPrefabs::StickmanPrefab, 100);
    manager->carCollectFxPool = AddPool(root, "CarCollectFxPool", CarCollectFxPrefab(), 8);
    manager->carImpactPool = AddPool(root, "CarImpactPool", CarImpactPrefab(), 4);
    root->SetActive(true);
}

void BuildCamera(Engine::Node* parent) {
    // Tilted over the lot, looking at the board's centre from CameraDistance away.
    const glm::quat tilt = glm::angleAxis(glm::radians(CameraTilt), glm::vec3(1, 0, 0));
    const glm::vec3 target{0.0f, 0.0f, ViewCenterZ};
    // A positive turn about x tips the forward axis (0, 0, 1) downwards, so stepping back along it
    // raises the camera and moves it towards -z. With a tilt of 60 degrees, for example, it would
    // stand 0.87 of the distance up and 0.5 of it back from the target, which stays in the middle
    // of the view.
    Engine::Node* node = Point(parent, "Main Camera", target - tilt * glm::vec3(0, 0, 1) * CameraDistance);
    node->tag = TagKeys::MainCamera;
    node->localRotation = tilt;
    // This field of view is only a starting value; the fit component replaces it when the board
    // wakes, provided the screen has a size.
    auto* camera = node->AddComponent<Engine::Camera>(Engine::CameraDef{false, 5.0f, FieldOfView9By16, CameraNear, CameraFar});
    auto* fit = node->AddComponent<CameraFielOfViewUtls>();
    fit->cameras = {camera};
    fit->f3_4 = FieldOfView3By4;
    fit->f9_16 = FieldOfView9By16;
    fit->f1_2 = FieldOfView1By2;
    fit->f9_21 = FieldOfView9By21;
    fit->fDefault = FieldOfViewDefault;
}

// The collider is centred on the node, so `center` is the middle of the box and not its foot. The
// tag and layer mark it as a wall for code that looks for either.
Engine::Node* Wall(Engine::Node* parent, const char* name, glm::vec3 center, glm::vec3 size) {
    Engine::Node* node = Point(parent, name, center);
    node->tag = TagKeys::Wall;
    node->layer = Layers::Wall;
    node->AddComponent<Engine::BoxCollider>(Engine::BoxColliderDef{glm::vec3(0.0f), size, false});
    return node;
}

// The lot, its road, its invisible border and the routing graph on the road's centre line.
void BuildLot(Engine::Node* parent) {
    Engine::Node* lot = Engine::Node::Create("Lot", parent);
    Looks::Quad(lot, "Grass", 90.0f, 120.0f, {0.0f, -0.03f, 0.0f}, Looks::Grass, -3);
    Looks::Mesh(lot, "Ground", LotModel::Ground(), glm::vec3(0.0f), Looks::White, false);

    const float t = WallThickness;
    // The length between the side walls plus one thickness at each end, so the walls overlap at
    // the corners and leave no gap. Doubling RoadMaxX relies on the road being symmetric about x =
    // 0, where the top and bottom walls are centred.
    const float spanX = 2 * RoadMaxX + 2 * t, spanZ = RoadMaxZ - RoadMinZ + 2 * t;
    const float midZ = (RoadMaxZ + RoadMinZ) / 2, y = WallHeight / 2;
    auto* graph = Engine::Node::Create("LevelGraphPoint", lot)->AddComponent<LevelGraphPoint>();
    // Each wall is pushed out by half its thickness, which puts its inner face exactly on the road
    // limit. With a limit of 5 and a thickness of 1, the centre is at 5.5 and the box covers 5 to
    // 6.
    graph->top = Wall(lot, "Top", {0.0f, y, RoadMaxZ + t / 2}, {spanX, WallHeight, t});
    graph->botton = Wall(lot, "Bottom", {0.0f, y, RoadMinZ - t / 2}, {spanX, WallHeight, t});
    graph->left = Wall(lot, "Left", {RoadMinX - t / 2, y, midZ}, {t, WallHeight, spanZ});
    graph->right = Wall(lot, "Right", {RoadMaxX + t / 2, y, midZ}, {t, WallHeight, spanZ});
    // The corner points use the bare road limits, so they coincide with the inside corners of the
    // four walls. Moving a limit moves both together; offsetting only one of them would change the
    // distance between route and wall.
    graph->topLeftPoint = Point(lot, "TopLeft", {RoadMinX, 0.0f, RoadMaxZ});
    graph->topRightPoint = Point(lot, "TopRight", {RoadMaxX, 0.0f, RoadMaxZ});
    graph->bottomLeftPoint = Point(lot, "BottomLeft", {RoadMinX, 0.0f, RoadMinZ});
    graph->bottomRightPoint = Point(lot, "BottomRight", {RoadMaxX, 0.0f, RoadMinZ});

    Engine::Node* zone = Point(lot, "RemovePartZone", RemovePartZoneCenter);
    zone->layer = Layers::CarNoCollision;  // out of every ray's way: taps and probes pass through it
    // A trigger, unlike the walls: buses pass through the volume and are reported to
    // CarRemovePartTrigger instead of being blocked.
    zone->AddComponent<Engine::BoxCollider>(Engine::BoxColliderDef{glm::vec3(0.0f), RemovePartZoneSize, true});
    zone->AddComponent<CarRemovePartTrigger>();
}

// "Level N" above the line, until the in-game HUD shows it; the scene is built anew for every level.
void BuildLevelTitle(Engine::Node* root) {
    auto* title = Point(root, "LevelTitle", LevelTitlePosition)->AddComponent<Engine::TextLabel>();
    // LevelNumber is static, so it can be asked for here while the Gameplay component is still
    // asleep.
    title->text = "Level " + std::to_string(Gameplay::LevelNumber());
    title->height = 0.7f;
}

void BuildBoard(Engine::Scene& scene, const BoardConfig& config) {
    // Comes before the board because it activates its own root: the pool manager has woken by the
    // time any board component does.
    BuildPoolManager(scene);

    // Built asleep: every piece wakes once all fields and cross references are set.
    Engine::Node* root = scene.CreateNode("Board");
    root->SetActive(false);
    BuildCamera(root);
    BuildLot(root);
    ThemeManager* scenery = BuildScenery(root);
    Engine::Node* levelParent = Engine::Node::Create("LevelParent", root);

    Engine::Node* routing = Engine::Node::Create("PathHelper", root);
    auto* pathHelper = routing->AddComponent<PathHelper>();
    pathHelper->exitPoint = Point(routing, "ExitPoint", ExitPoint);

    Engine::Node* row = PassengerPrefabs::ExitAreaPrefab(root);
    Engine::Node* line = PassengerPrefabs::StickmanQueuePrefab(root);
    Engine::Node* counter = PassengerPrefabs::NumberDisplayBoardPrefab(root);

    auto* gameplay = Engine::Node::Create("Gameplay", root)->AddComponent<Gameplay>();
    // The prefabs return plain nodes, so the components the controller works with are looked up on
    // them here. Each must sit on the prefab's top node for this lookup to find it.
    gameplay->exitArea = row->GetComponent<ExitArea>();
    gameplay->stickmanQueue = line->GetComponent<StickmanQueue>();
    gameplay->board = counter->GetComponent<NumberDisplayBoard>();
    gameplay->pathHelper = pathHelper;
    gameplay->levelParent = levelParent;
    gameplay->themeManager = scenery;
    gameplay->winConfetti = WinConfetti(root, WinConfettiPosition);
    gameplay->levelListSo = config.levelList;
    BuildLevelTitle(root);
    // Must follow the assignment of stickmanQueue above, since it is handed that pointer.
    EmojiBubblePrefab::Build(root, gameplay->stickmanQueue);
    root->SetActive(true);
    // An empty hook is skipped, so a board can run without an interface. It comes after activation
    // so that the hook finds the controller and the other pieces awake.
    if (const auto& buildInterface = BoardContext::Current().buildInterface) buildInterface(scene);
}

}  // namespace

void RegisterGamePlayScene(Engine::World& world, std::shared_ptr<const BoardConfig> config) {
    BoardContext::Of(world);
    // The lambda holds its own shared reference to the config, which keeps the level list alive
    // for later loads even if the caller drops its pointer.
    world.scenes.Register(GamePlaySceneName, [config](Engine::Scene& scene) { BuildBoard(scene, *config); });
}
