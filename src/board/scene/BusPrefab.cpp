#include "board/scene/BusPrefab.h"

#include <string>

#include "board/car/Car.h"
#include "board/car/CarImpactAnimation.h"
#include "board/car/WallChecker.h"
#include "board/level/Layers.h"
#include "board/level/TagKeys.h"
#include "board/scene/BoardGeometry.h"
#include "board/scene/BusModel.h"
#include "board/scene/ColourMarks.h"
#include "board/scene/EffectPrefabs.h"
#include "board/scene/Looks.h"
#include "framework/motion/ScaleSpring.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"

namespace {

constexpr float ProbeHeight = 0.3f;
constexpr float ProbeInset = 0.15f;  // probes start inside the bus, so they never see its own box
constexpr float ProbeSpread[] = {-0.45f, -0.225f, 0.0f, 0.225f, 0.45f};
// Every seated passenger kicks the pop spring, about every 5 frames while a bus boards. With the component's
// default spring the kicks pile up to about 3x and a bus covers its neighbours' bays; this stiffer, better
// damped one keeps a full 10-seater under 1.25x (so a stripped bus, 1.2x, stays under 1.5 m wide, inside
// the 1.7 m bay pitch) while one seat still pops to about 1.12x.
constexpr float PopFrequency = 14.0f;
constexpr float PopDamping = 0.5f;
constexpr glm::vec4 RoofGlass{0.8f, 0.92f, 1.0f, 0.16f};
constexpr float MarkSize = 0.36f;

Engine::Node* BuildBus(Engine::Node* parent, int busType) {
    using namespace BoardGeometry;
    const auto index = static_cast<size_t>(busType);
    const float length = BusLength[index];
    const int seats = BusSeats[index];

    Engine::Node* root = Engine::Node::Create("Bus" + std::to_string(seats), parent);
    root->SetActive(false);  // every field is set before the bus wakes
    root->tag = TagKeys::Car;
    root->layer = Layers::Bus;
    root->AddComponent<Engine::BoxCollider>(
        Engine::BoxColliderDef{{0.0f, BusHeight / 2, 0.0f}, {BusWidth, BusHeight, length}, true});
    Car* car = root->AddComponent<Car>();
    car->MaxSeat = seats;
    car->CarTypeIndex = busType;

    Engine::Node* springNode = Engine::Node::Create("Spring", root);
    car->scaleSpring = springNode->AddComponent<Corvan::Framework::ScaleSpring>();
    car->scaleSpring->frequency = PopFrequency;  // read when the bus wakes below
    car->scaleSpring->damping = PopDamping;
    car->model = Engine::Node::Create("Model", springNode);
    Engine::MeshRenderer* body = Looks::Mesh(car->model, "Body", BusModel::Body(busType), glm::vec3(0.0f));
    body->shadowMesh = BusModel::Shadow(busType);
    car->carRenders.push_back(body);
    car->carRenders.push_back(
        Looks::Mesh(car->model, "Details", BusModel::Details(busType), glm::vec3(0.0f), Looks::White, false));
    Engine::MeshRenderer* roof = Looks::Mesh(car->model, "Roof", BusModel::Roof(busType), glm::vec3(0.0f), RoofGlass);
    car->removeParts.push_back(roof->node());
    car->colourMark = ColourMarks::Attach(car->model, {0.0f, BusModel::CabTop + 0.005f, BusModel::CabCentreZ(busType)}, MarkSize);

    for (int i = 0; i < seats; ++i) {
        Engine::Node* seat = Engine::Node::Create("Seat" + std::to_string(i), root);
        seat->localPosition = BusModel::SeatPosition(busType, i);
        car->seatPoints.push_back(seat);
    }
    car->vfxPoint = Engine::Node::Create("VfxPoint", root);
    car->vfxPoint->localPosition = {0.0f, 1.0f, 0.0f};
    car->smokeFx = ExhaustSmoke(root, {0.0f, 0.3f, -length / 2 - 0.2f});

    WallChecker* checker = root->AddComponent<WallChecker>();
    for (float x : ProbeSpread) {
        Engine::Node* probe = Engine::Node::Create("Probe", root);
        probe->localPosition = {x, ProbeHeight, length / 2 - ProbeInset};
        checker->lstPoint.push_back(probe);
    }
    checker->wallRayPoint = Engine::Node::Create("WallRay", root);
    checker->wallRayPoint->localPosition = {0.0f, ProbeHeight, 0.0f};
    car->WallChecker = checker;

    car->impactAnimation = root->AddComponent<CarImpactAnimation>();
    car->impactAnimation->animator = car->model;

    root->SetActive(true);
    return root;
}

}  // namespace

Engine::Prefab BusPrefab(int busType) {
    return [busType](Engine::Node* parent) { return BuildBus(parent, busType); };
}
