// A garage on the lot: holds a queue of buses, shows how many are left and the colour of the next, and
// lets the next one out when the previous one has set off and the spot in front is clear for its size.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"

class Car;
class GarageChecker;

namespace Engine {
class MeshRenderer;
class Node;
class TextLabel;
}

class Gara : public Engine::Behaviour {
public:
    int step = 0;                           // releases so far in the garage tutorial level
    std::vector<int> colorList;             // colour of each queued bus, release order
    std::vector<int> carIndexList;          // BusType of each queued bus, parallel to colorList
    GarageChecker* garageChecker = nullptr; // exit probes
    Engine::Node* startCarPosition = nullptr;  // inside: where queued buses wait
    Engine::Node* endCarPosition = nullptr;    // in front: where a released bus stops
    std::string txtCarNumber;               // buses still inside, as shown
    Engine::Node* txtCarNumberNode = nullptr;  // the counter text's node
    Engine::TextLabel* txtCarNumberLabel = nullptr;  // draws txtCarNumber
    Engine::MeshRenderer* render = nullptr;           // the body that takes the colour of the next bus
    Engine::MeshRenderer* transparentBody = nullptr;  // see-through body of the garage tutorial level
    Engine::MeshRenderer* opaqueBody = nullptr;
    Engine::Node* animator = nullptr;       // the roller door: rolls up (scales down in y) while open
    Engine::MeshRenderer* colourMark = nullptr;  // the colour-blind mark of the next bus, on the sign
    Engine::Node* txtPosition = nullptr;
    Engine::Node* txtTutorialPosition = nullptr;
    bool isSpawingNewCar = false;           // a release is running
    std::deque<Car*> carQueue;              // buses waiting behind the next one
    Car* insideCar = nullptr;               // the next bus to leave
    Car* activeCar = nullptr;               // the last released bus while it stands in front
    std::vector<Car*> releasedCars;         // every bus it has let out this level, release order
    bool isTutorial = false;                // this level is the garage tutorial level
    bool doorOpen = false;                  // the door's "open"

    // Queues the buses of a level entry (BusType values and colours, release order).
    void Init(const std::vector<int>& types, const std::vector<int>& colors);
    // A bus is inside and the exit probe of its size is clear.
    bool CanSpawnNewCar() const;
    // Buses still held: the next one (if any) and those behind it.
    int CarsLeft() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStickmanSpawnDone();
    void OnCarStartMoving(Car* car);
    void TryRelease();
    Engine::Task Release();
    void TakeNextCarOut();
    void UpdateCounter();
    void SetDoorOpen(bool open);
    void ShowTutorialLook();
};
