#include "board/car/Car.h"

#include <algorithm>

#include "board/car/CarImpactAnimation.h"
#include "board/car/WallChecker.h"
#include "board/check/CheckLevelUtils.h"
#include "board/gameplay/Gameplay.h"
#include "board/level/GameSetting.h"
#include "board/level/Layers.h"
#include "board/pool/PoolManager.h"
#include "board/routing/PathHelper.h"
#include "board/scene/BoardContext.h"
#include "framework/motion/ScaleSpring.h"
#include "passengers/bays/ExitArea.h"
#include "passengers/bays/PlaceArea.h"
#include "passengers/queue/Stickman.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"

namespace {

::ExitArea* Row() {
    Gameplay* gameplay = Gameplay::Instance();
    return gameplay ? gameplay->ExitArea() : nullptr;
}

void ShowToast(const char* term) { Gameplay::OnToast.Dispatch(term); }

bool LogsCollisions() { return CheckLevelUtils::ischecking || Gameplay::HaveLevelInScene; }

// The authored scale curve at t in 0..1, linear between keys; 1 without keys.
float CurveValue(const std::vector<CurveKey>& keys, float t) {
    if (keys.empty()) return 1.0f;
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const CurveKey& a = keys[i - 1];
        const CurveKey& b = keys[i];
        if (t <= b.time) return b.time > a.time ? glm::mix(a.value, b.value, (t - a.time) / (b.time - a.time)) : b.value;
    }
    return keys.back().value;
}

}  // namespace

float Car::MaxSpeed() { return BoardContext::Current().setting.carMovingSpeed; }
float Car::accelrate() { return BoardContext::Current().setting.carMovingAccelRate; }

void Car::Awake() {
    stickmans.reserve(10);
    if (model) modelScaleAtStart = model->localScale;
}

void Car::OnEnable() {
    for (Engine::Node* part : removeParts) part->SetActive(true);
    state = CarState::Idle;
    SeatedStickmanNumber = 0;
    placedPersonIndex = 0;
    if (model) model->localScale = modelScaleAtStart;
    stickmans.clear();
    SetLayer(Layers::Bus);
    IsPlacedInArea = false;
    PlaceArea = nullptr;
    targetArea = nullptr;
    isVipCar = false;
    if (smokeFx) smokeFx->SetActive(false);
    ActiveForTutorial(false);
}

void Car::Start() {
    SetColorIndex(colorIndex);
    if (vfxPoint) vfxPoint->SetActive(false);
}

void Car::OnDisable() {
    for (Stickman* stickman : stickmans) stickman->node()->SetActive(false);
}

void Car::Update() {
    if (state != CarState::MovingForward) return;
    const float dt = Engine::Time::deltaTime();
    currentSpeed = std::clamp(currentSpeed + dt * accelrate(), 0.0f, MaxSpeed());
    node()->SetPosition(node()->Position() + node()->Forward() * dt * currentSpeed);
}

void Car::OnClicked() {
    if (scaleSpring) scaleSpring->Pulse(2.0f);
    if (state != CarState::Idle) return;
    ::ExitArea* row = Row();
    ::PlaceArea* bay = nullptr;
    if (!row || !row->TryFindEmptyArea(bay)) {
        ShowToast("Game/txt_parking_space_full");
        OnClickFullSlot.Dispatch();
        return;
    }
    Engine::RaycastHit borderHit;
    if (WallChecker && WallChecker->CanMove(borderHit)) {
        TrySetState(CarState::MovingToPlacedPoint);
        if (smokeFx) smokeFx->SetActive(true);
        targetArea = bay;
        PathHelper::Instance()->MovingCarToPlaceArea(this, bay, borderHit, [this] { OnArrivedInBay(); });
        if (row->GetEmptyCount() == 1) ShowToast("Game/txt_one_space_left");
    } else {
        TrySetState(CarState::MovingForward);
    }
}

void Car::OnArrivedInBay() {
    FinishEnterArea(targetArea);
    if (smokeFx) smokeFx->SetActive(false);
}

bool Car::CanMove() const {
    Engine::RaycastHit ignored;
    return WallChecker && WallChecker->CanMove(ignored);
}

void Car::TrySetState(CarState newState) {
    if (state == newState) return;
    state = newState;
    switch (newState) {
        case CarState::MovingToPlacedPoint:
            if (Gameplay* gameplay = Gameplay::Instance()) gameplay->RemoveCarFromList(this);
            SetLayer(Layers::CarNoCollision);
            OnCarStartMoving.Dispatch(this);
            break;
        case CarState::MovingBack:
            PathHelper::Instance()->CarBack(node(), startPositon, MaxSpeed(), [this] { TrySetState(CarState::Idle); });
            break;
        case CarState::MovingForward:
            currentSpeed = 0.0f;
            break;
        default:
            break;
    }
}

void Car::OnLevelInited() {
    startPositon = node()->Position();
    placedPersonIndex = 0;
    SeatedStickmanNumber = 0;
    IsPlacedInArea = false;
    PlaceArea = nullptr;
}

void Car::SetColorIndex(int color) {
    const glm::vec4 look = BoardContext::Current().carManager.GetCarColor(color);
    for (Engine::MeshRenderer* renderer : carRenders) renderer->color = look;
    colorIndex = color;
}

void Car::SetLayer(int layer) {
    node()->layer = layer;
    for (Engine::MeshRenderer* renderer : carRenders) renderer->node()->layer = layer;
}

bool Car::CanPlaceColor(const Stickman* stickman) const {
    return !IsFullSeat() && stickman->colorIndex == colorIndex;
}

bool Car::CanInputColor(int color) const { return color == colorIndex && SeatedStickmanNumber < MaxSeat; }

void Car::AddStickman(Stickman*) { ++placedPersonIndex; }

Engine::Node* Car::GetFreeSeat(bool& isLast, int& seatIndex) const {
    seatIndex = std::clamp(placedPersonIndex, 0, MaxSeat - 1);
    isLast = seatIndex + 1 == MaxSeat;
    return seatIndex < static_cast<int>(seatPoints.size()) ? seatPoints[static_cast<size_t>(seatIndex)] : nullptr;
}

void Car::Seat(Stickman* stickman) {
    ++SeatedStickmanNumber;
    const size_t seat = static_cast<size_t>(std::clamp(stickman->SeatIndex, 0, static_cast<int>(seatPoints.size()) - 1));
    stickman->Seat(seatPoints[seat]);
    OnStickmanPlaced.Dispatch();
    if (PoolManager* pools = PoolManager::Instance()) pools->CarCollectStickmanVFX(this);
    stickmans.push_back(stickman);
    if (scaleSpring) scaleSpring->Pulse(3.0f);
}

void Car::FinishEnterArea(::PlaceArea* bay) {
    IsPlacedInArea = true;
    PlaceArea = bay;
    StartCoroutine(TurnTo(bay->node()->Rotation(), 0.1f));
    if (::ExitArea* row = Row()) row->AddPlacedCar(this);
    OnCarEnterArea.Dispatch(this, bay);
}

void Car::ExitArea(::PlaceArea* bay) {
    if (::ExitArea* row = Row()) row->RemovePlacedCar(this);
    OnCarExitArea.Dispatch(bay, this);
}

void Car::ExitEffect() {
    if (smokeFx) smokeFx->SetActive(true);
}

void Car::RemoveParts() {
    for (Engine::Node* part : removeParts) part->SetActive(false);
    if (model) StartCoroutine(ScaleModelTo(modelScaleAtStart * CarScale, 0.2f));
}

void Car::ActiveForTutorial(bool active) {
    if (!model) return;
    SetLayerRecursive(model, active ? Layers::BoosterVfx : Layers::Default);
    if (active) StartCoroutine(TutorialPop(model->localScale));
}

void Car::OnTriggerEnter(Engine::Collider* other) {
    Engine::Node* otherNode = other->node();
    // The no-collision layer touches nothing: buses driving to a bay or waiting inside a garage.
    if (otherNode->layer == Layers::CarNoCollision || node()->layer == Layers::CarNoCollision) return;
    if (LogsCollisions() && otherNode->tag == "Car") {
        Engine::Log::Error("Collision 1: {}", node()->name);
        Engine::Log::Error("Collision 2: {}", otherNode->name);
    }
    if (state != CarState::MovingForward) return;
    if (otherNode->tag == "Gara") {
        Bump(other);
    } else if (otherNode->tag == "Car") {
        Car* otherCar = otherNode->GetComponent<Car>();
        if (otherCar && otherCar->state <= CarState::MovingBack) {
            Bump(other);
            if (otherCar->impactAnimation) otherCar->impactAnimation->ImpactWithCollision(this);
        }
    }
    if (state == CarState::MovingForward && otherNode->tag == "Wall") TrySetState(CarState::MovingBack);
}

void Car::Bump(Engine::Collider* other) {
    TrySetState(CarState::MovingBack);
    if (PoolManager* pools = PoolManager::Instance())
        pools->CarImpact(Engine::Physics::ClosestPoint(node()->Position(), other));
}

void Car::SetLayerRecursive(Engine::Node* root, int layer) {
    root->layer = layer;
    for (const auto& child : root->Children()) SetLayerRecursive(child.get(), layer);
}

Engine::Task Car::TurnTo(glm::quat target, float duration) {
    const glm::quat from = node()->Rotation();
    for (float t = 0.0f; t < duration;) {
        co_await Engine::NextFrame();
        t += Engine::Time::deltaTime();
        node()->SetRotation(glm::slerp(from, target, std::min(t / duration, 1.0f)));
    }
}

Engine::Task Car::ScaleModelTo(glm::vec3 target, float duration) {
    const glm::vec3 from = model->localScale;
    for (float t = 0.0f; t < duration;) {
        co_await Engine::NextFrame();
        t += Engine::Time::deltaTime();
        model->localScale = glm::mix(from, target, std::min(t / duration, 1.0f));
    }
}

Engine::Task Car::TutorialPop(glm::vec3 baseScale) {
    const GameSetting& setting = BoardContext::Current().setting;
    const float duration = setting.carTutorialScaleDuration;
    for (float t = 0.0f; t < duration;) {
        co_await Engine::NextFrame();
        t += Engine::Time::deltaTime();
        model->localScale = baseScale * CurveValue(setting.carTutorialCurve, std::min(t / duration, 1.0f));
    }
}
