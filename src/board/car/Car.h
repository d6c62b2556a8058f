// One bus on the lot: colour, size and seats; the tap reaction (drive to a bay, or bump and back off);
// boarding; leaving when full. Its milestones are the static events below. Where it stands (lot, bay,
// exit) is kept by BusBayRelation, which alone writes the area fields below.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "board/car/CarState.h"
#include "framework/events/BaseEvent.h"
#include "platform/scene/Behaviour.h"

namespace Engine {
class Collider;
class MeshRenderer;
class Node;
}  // namespace Engine
namespace Corvan::Framework {
class ScaleSpring;
}

class CarImpactAnimation;
class PlaceArea;
class Stickman;
class WallChecker;

class Car : public Engine::Behaviour {
public:
    static constexpr float CarScale = 1.2f;  // model scale once the removable parts are stripped

    // Raised on the frame thread; raising with no listener does nothing.
    static inline Corvan::Framework::BaseEvent<> OnStickmanPlaced;                 // a passenger sat down
    static inline Corvan::Framework::BaseEvent<> OnClickFullSlot;                  // tapped with no free bay
    static inline Corvan::Framework::BaseEvent<Car*> OnCarStartMoving;             // set off for a bay
    static inline Corvan::Framework::BaseEvent<::PlaceArea*, Car*> OnCarExitArea;    // full, left its bay
    static inline Corvan::Framework::BaseEvent<Car*, ::PlaceArea*> OnCarEnterArea;   // arrived in its bay

    // Template values (set by the bus template of its size).
    int MaxSeat = 4;
    int CarTypeIndex = 0;
    std::vector<Engine::Node*> seatPoints;   // one per seat, in seat order
    std::vector<Engine::MeshRenderer*> carRenders;  // body parts that take the colour
    std::vector<Engine::Node*> removeParts;  // hidden by RemoveParts, shown again on reuse
    Engine::MeshRenderer* colourMark = nullptr;  // the colour-blind mark on the cab's roof
    Engine::Node* model = nullptr;           // the visual model
    Engine::Node* vfxPoint = nullptr;        // where the boarding effect appears
    Engine::Node* smokeFx = nullptr;         // exhaust smoke
    ::WallChecker* WallChecker = nullptr;    // the way-clear probe
    CarImpactAnimation* impactAnimation = nullptr;
    Corvan::Framework::ScaleSpring* scaleSpring = nullptr;

    // Placement and play.
    int typeIndex = 0;   // the bus type it was placed with (set by the pool)
    int colorIndex = 0;
    bool isVipCar = false;
    glm::vec3 startPositon{0.0f};  // world position to return to after a bump
    float currentSpeed = 0.0f;     // speed of the bump move
    int placedPersonIndex = 0;     // seats promised: passengers assigned, walking or seated
    int SeatedStickmanNumber = 0;
    std::vector<Stickman*> stickmans;  // seated passengers
    bool IsPlacedInArea = false;       // has arrived in a bay (stays set while it drives off)
    ::PlaceArea* PlaceArea = nullptr;  // its bay once arrived

    CarState State() const { return state; }
    int CurrentSlot() const { return MaxSeat - SeatedStickmanNumber; }
    bool IsFullSeat() const { return placedPersonIndex >= static_cast<int>(seatPoints.size()); }
    static float MaxSpeed();
    static float accelrate();

    // The tap reaction.
    void OnClicked();
    // The way-clear probe, result only.
    bool CanMove() const;
    // Changes the state with its side effects; nothing when unchanged.
    void TrySetState(CarState newState);
    // Start position = where it stands now; seats and bay cleared. Called after lay-out.
    void OnLevelInited();
    void SetColorIndex(int color);
    void SetTypeIndex(int type) { typeIndex = type; }
    // The layer of the bus object and of each body part (not recursive).
    void SetLayer(int layer);

    // Seats, used by the passenger queue.
    bool CanPlaceColor(const Stickman* stickman) const;
    bool CanInputColor(int color) const;
    void AddStickman(Stickman* stickman);
    Engine::Node* GetFreeSeat(bool& isLast, int& seatIndex) const;
    void Seat(Stickman* stickman);
    bool isReadyForExit() const { return SeatedStickmanNumber >= MaxSeat; }

    // Arrived in `bay` (already standing in it): turns to the bay, raises OnCarEnterArea.
    void FinishEnterArea(::PlaceArea* bay);
    // Has left `bay`: raises OnCarExitArea.
    void ExitArea(::PlaceArea* bay);
    // Sound "CarFull" and smoke, on the way out.
    void ExitEffect();
    // Hides the removable parts and grows the model to CarScale.
    void RemoveParts();
    // The tutorial highlight on the model (BoosterVfx layer and a scale pop) or off.
    void ActiveForTutorial(bool active);

    void OnTriggerEnter(Engine::Collider* other) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void OnArrivedInBay();
    // Backs off from a blow against `other`, with the impact effect at the contact.
    void Bump(Engine::Collider* other);
    static void SetLayerRecursive(Engine::Node* root, int layer);

    friend class BusBayRelation;  // writes targetArea and the area fields as the bus moves between places

    CarState state = CarState::Idle;
    ::PlaceArea* targetArea = nullptr;  // the bay being driven to
    glm::vec3 modelScaleAtStart{1.0f};
};
