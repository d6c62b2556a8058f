// One parking bay of the row: its kind, lock state, the bus reserved for it and its authored points.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "passengers/bays/PlaceType.h"
#include "platform/scene/Behaviour.h"

class BoxButton;
class Car;

namespace Engine {
class Node;
}

class PlaceArea : public Engine::Behaviour {
public:
    PlaceType type = PlaceType::Normal;
    Engine::Node* enterPoint = nullptr;          // in front of the bay: buses turn in and leave here
    Engine::Node* stopPoint = nullptr;           // where the bus stands
    Engine::Node* stickmanEnterPoint = nullptr;  // last point of a passenger's walk before the seat
    Engine::Node* unlockAnimator = nullptr;      // the unlock burst; hidden except while unlocking
    int AreaIndex = 0;                           // position in the row from 0; offsets the exit route
    BoxButton* button = nullptr;                 // the tap target on the same node, taken at start
    std::vector<std::function<void()>> OnUnlock; // shows the open look of the bay

    PlaceType Type() const { return type; }
    // The bus driving to or standing in this bay, or null. The bay is taken while it is set.
    ::Car* Car() const { return car; }
    bool Islock() const { return islock; }

    // Position of enterPoint; without one, an error line "enter point null" and the bay's own position.
    glm::vec3 EnterPosition() const;
    glm::vec3 PlacedPosition() const;
    Engine::Node* StickmanEnterPoint() const { return stickmanEnterPoint; }
    Engine::Node* VipPlacedPoint() const { return stopPoint; }

    // Sets the lock state from the kind (start of a level).
    void Init();
    // Opens the bay with its burst, the OnUnlock actions and the unlock sound.
    void Unlock();
    // Reserves the bay for `car`.
    void CarStartComing(::Car* car);
    bool HasPlacedCar() const { return car != nullptr; }
    // Drops the bus; the VIP booster's bay locks and hides itself again.
    void ClearPlace();

protected:
    void Start() override;

private:
    // The tap handler: only a locked Ads bay reacts, by asking for a rewarded video.
    void OnClick();
    Engine::Task HideUnlockAnimatorLater();

    ::Car* car = nullptr;
    bool islock = false;
};
