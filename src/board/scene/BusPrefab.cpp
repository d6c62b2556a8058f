#include "board/scene/BusPrefab.h"

#include <string>

#include "board/car/Car.h"
#include "board/car/CarImpactAnimation.h"
#include "board/car/WallChecker.h"
#include "board/level/Layers.h"
#include "board/level/TagKeys.h"
#include "board/scene/BoardGeometry.h"
#include "board/scene/EffectPrefabs.h"
#include "board/scene/Looks.h"
#include "framework/motion/ScaleSpring.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"

namespace {

constexpr float BodyHeight = 0.6f;
constexpr float SeatHeight = 0.65f;
constexpr float ProbeHeight = 0.3f;
constexpr float ProbeInset = 0.15f;  // probes start inside the bus, so they never see its own box
constexpr float ProbeSpread[] = {-0.45f, -0.225f, 0.0f, 0.225f, 0.45f};
// Every seated passenger kicks the pop spring, about every 5 frames while a bus boards. With the component's
// default spring the kicks pile up to about 3x and a bus covers its neighbours' bays; this stiffer, better
// damped one keeps a full 10-seater under 1.25x (so a stripped bus, 1.2x, stays under 1.5 m wide, inside
// the 1.7 m bay pitch) while one seat still pops to about 1.12x.
constexpr float PopFrequency = 14.0f;
constexpr float PopDamping = 0.5f;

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
    Engine::MeshRenderer* body = Looks::Box(car->model, "Body", {BusWidth, BodyHeight, length}, {0, BodyHeight / 2, 0},
                                            Looks::White);
    car->carRenders.push_back(body);
    Looks::Box(car->model, "Windscreen", {BusWidth * 0.8f, 0.05f, 0.3f}, {0, BodyHeight + 0.03f, length / 2 - 0.25f},
               Looks::Glass);
    Engine::MeshRenderer* roof = Looks::Box(car->model, "Roof", {BusWidth * 0.84f, 0.15f, length * 0.7f},
                                            {0, BodyHeight + 0.08f, -0.1f}, Looks::Shade);
    car->removeParts.push_back(roof->node());

    const int rows = seats / 2;
    const float rowSpacing = (length - 1.0f) / static_cast<float>(rows - 1);
    for (int i = 0; i < seats; ++i) {
        Engine::Node* seat = Engine::Node::Create("Seat" + std::to_string(i), root);
        const float side = i % 2 == 0 ? -0.22f : 0.22f;
        seat->localPosition = {side, SeatHeight, length / 2 - 0.6f - static_cast<float>(i / 2) * rowSpacing};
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
