// The tap reaction of a bus: set off for the first free bay when its way is clear, else lurch forward
// until it bumps into something and back off to where it stood.
#include "board/car/Car.h"

#include "board/car/CarImpactAnimation.h"
#include "board/car/WallChecker.h"
#include "board/check/CheckLevelUtils.h"
#include "board/gameplay/Gameplay.h"
#include "board/level/Layers.h"
#include "board/level/TagKeys.h"
#include "board/pool/PoolManager.h"
#include "board/routing/PathHelper.h"
#include "board/scene/EffectPrefabs.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/VibrateController.h"
#include "framework/motion/ScaleSpring.h"
#include "passengers/bays/ExitArea.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Node.h"

namespace {

void ShowToast(const char* term) { Gameplay::OnToast.Dispatch(term); }

// A contact counts as an error only during a level walk or while HaveLevelInScene is set; in
// ordinary play buses bump into each other as part of the tap reaction.
bool LogsCollisions() { return CheckLevelUtils::ischecking || Gameplay::HaveLevelInScene; }

}  // namespace

void Car::OnClicked() {
    if (scaleSpring) scaleSpring->Pulse(2.0f);
    // A bus that is already driving, backing off or standing in a bay still pulses but ignores the
    // rest, so a second tap cannot start a second drive.
    if (state != CarState::Idle) return;
    Gameplay* gameplay = Gameplay::Instance();
    ::ExitArea* row = gameplay ? gameplay->ExitArea() : nullptr;
    ::PlaceArea* bay = nullptr;
    // The bay is looked for before the way is probed, so with a full row even a blocked bus gets
    // the toast and does not lurch.
    if (!row || !row->TryFindEmptyArea(bay)) {
        ShowToast("Game/txt_parking_space_full");
        OnClickFullSlot.Dispatch();
        return;
    }
    Engine::RaycastHit borderHit;
    // borderHit is meaningful only when this call succeeds, which is why it is used in this branch
    // alone. A bus without a WallChecker counts as blocked and lurches.
    if (WallChecker && WallChecker->CanMove(borderHit)) {
        Corvan::Framework::AudioManager::Play("CarChose");
        TrySetState(CarState::MovingToPlacedPoint);
        PlayEffect(smokeFx);
        PathHelper::Instance()->MovingCarToPlaceArea(this, bay, borderHit, [this] { OnArrivedInBay(); });
        // Counted only after the drive has been ordered; before it, the bay just found would still
        // be among the empty ones.
        if (row->GetEmptyCount() == 1) ShowToast("Game/txt_one_space_left");
    } else {
        TrySetState(CarState::MovingForward);
    }
}

bool Car::CanMove() const {
    Engine::RaycastHit ignored;
    return WallChecker && WallChecker->CanMove(ignored);
}

void Car::OnTriggerEnter(Engine::Collider* other) {
    Engine::Node* otherNode = other->node();
    // The no-collision layer touches nothing: buses driving to a bay or waiting inside a garage.
    if (otherNode->layer == Layers::CarNoCollision || node()->layer == Layers::CarNoCollision) return;
    if (LogsCollisions() && otherNode->tag == TagKeys::Car) {
        Engine::Log::Error("Collision 1: {}", node()->name);
        Engine::Log::Error("Collision 2: {}", otherNode->name);
    }
    // Only the lurching bus reacts. A standing bus that gets hit leaves here, and its shake is
    // started by the bus that ran into it.
    if (state != CarState::MovingForward) return;
    if (otherNode->tag == TagKeys::Gara) {
        Bump(other);
    } else if (otherNode->tag == TagKeys::Car) {
        Car* otherCar = otherNode->GetComponent<Car>();
        // The comparison leans on the order of the CarState values: a bus whose state comes after
        // MovingBack is not bumped, so inserting or reordering states changes which buses can be
        // hit.
        if (otherCar && otherCar->state <= CarState::MovingBack) {
            Bump(other);
            if (otherCar->impactAnimation) otherCar->impactAnimation->ImpactWithCollision(this);
        }
    }
    // The state is read again because Bump may just have changed it. The wall sends the bus back
    // without the impact effect or the vibration.
    if (state == CarState::MovingForward && otherNode->tag == TagKeys::Wall) TrySetState(CarState::MovingBack);
}

void Car::Bump(Engine::Collider* other) {
    TrySetState(CarState::MovingBack);
    // The trigger call hands over a collider but no contact point, so the effect goes to the point
    // of that collider nearest to this bus's position.
    if (PoolManager* pools = PoolManager::Instance())
        pools->CarImpact(Engine::Physics::ClosestPoint(node()->Position(), other));
    Corvan::Framework::VibrateController::CarImpact();
}
