// The bus's life on the board: pool lifecycle, its state machine and the bump move. The other jobs of a
// bus live beside this file: the tap reaction (CarTapReaction), seats (CarSeats), the bay visit
// (CarBayVisit) and its looks (CarLooks).
#include "board/car/Car.h"

#include <algorithm>

#include "board/gameplay/BusBayRelation.h"
#include "board/gameplay/Gameplay.h"
#include "board/level/Layers.h"
#include "board/routing/PathHelper.h"
#include "board/scene/BoardContext.h"
#include "framework/audio/AudioManager.h"
#include "passengers/queue/Stickman.h"
#include "platform/core/Time.h"
#include "platform/scene/Node.h"

float Car::MaxSpeed() { return BoardContext::Current().setting.carMovingSpeed; }
float Car::accelrate() { return BoardContext::Current().setting.carMovingAccelRate; }

// The model's scale is recorded once, as the base that RemoveParts grows from and that OnEnable
// restores.
void Car::Awake() {
    stickmans.reserve(10);
    if (model) modelScaleAtStart = model->localScale;
}

// Undoes what the last use left behind: hidden parts, grown model, seats, bay and layer. The state
// is written directly, since TrySetState would run side effects or do nothing when unchanged.
void Car::OnEnable() {
    for (Engine::Node* part : removeParts) part->SetActive(true);
    state = CarState::Idle;
    SeatedStickmanNumber = 0;
    placedPersonIndex = 0;
    if (model) model->localScale = modelScaleAtStart;
    stickmans.clear();
    SetLayer(Layers::Bus);
    BusBayRelation::ForgetBay(*this);
    isVipCar = false;
    if (smokeFx) smokeFx->SetActive(false);
    ActiveForTutorial(false);
}

void Car::Start() {
    SetColorIndex(colorIndex);
    if (vfxPoint) vfxPoint->SetActive(false);
}

// Seated passengers are hidden along with their bus; the list itself is emptied at the next
// OnEnable.
void Car::OnDisable() {
    for (Stickman* stickman : stickmans) stickman->node()->SetActive(false);
}

// Moves the bus only while it lurches forward; backing off is handed to PathHelper.
void Car::Update() {
    if (state != CarState::MovingForward) return;
    const float dt = Engine::Time::deltaTime();
    // The speed is raised before the step is taken and never exceeds MaxSpeed. From rest, with an
    // acceleration of 10 and a frame of 0.02 s, the speed becomes 0.2 and the bus moves 0.004.
    currentSpeed = std::clamp(currentSpeed + dt * accelrate(), 0.0f, MaxSpeed());
    node()->SetPosition(node()->Position() + node()->Forward() * dt * currentSpeed);
}

// The new state is stored before its side effects run, so listeners and callbacks already see it,
// and a repeated request does not trigger them twice.
void Car::TrySetState(CarState newState) {
    if (state == newState) return;
    state = newState;
    switch (newState) {
        case CarState::MovingToPlacedPoint:
            // Off the board's list, the bus is no longer counted among the lot's needs by the Sort
            // booster.
            if (Gameplay* gameplay = Gameplay::Instance()) gameplay->RemoveCarFromList(this);
            SetLayer(Layers::CarNoCollision);
            OnCarStartMoving.Dispatch(this);
            break;
        case CarState::MovingBack:
            // The callback returns to Idle through this same method once the bus is back, and it
            // captures the bus by pointer.
            PathHelper::Instance()->CarBack(node(), startPositon, MaxSpeed(), [this] { TrySetState(CarState::Idle); });
            Corvan::Framework::AudioManager::Play("CarCash");
            break;
        case CarState::MovingForward:
            currentSpeed = 0.0f;
            break;
        default:
            break;
    }
}

// The position recorded here is where MovingBack returns to, so the bus must already stand in its
// final place.
void Car::OnLevelInited() {
    startPositon = node()->Position();
    placedPersonIndex = 0;
    SeatedStickmanNumber = 0;
    BusBayRelation::ForgetBay(*this);
}
