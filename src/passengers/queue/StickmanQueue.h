// The passenger line beside the bays: spawns passengers from the level's colour queue, walks the line
// forward every frame and hands the head passenger to the first bus in a bay that takes its colour.
#pragma once

#include <array>
#include <deque>
#include <vector>

#include <glm/vec3.hpp>

#include "framework/events/BaseEvent.h"
#include "platform/scene/Behaviour.h"

class Car;
class ExitArea;
class PlaceArea;
class Stickman;

namespace Engine {
class Node;
}

class StickmanQueue : public Engine::Behaviour {
public:
    // Raised once per level when the initial line has been spawned.
    static inline Corvan::Framework::BaseEvent<> OnStickmanSpawnDone;

    static constexpr float Spacing = 1.15517258644104f;  // gap behind the last passenger when spawning

    int StickmanTotal = 0;                          // passengers of the level
    std::vector<Engine::Node*> pathPoints;          // the line's spots: [0] head ... [last] spawn point
    std::array<Engine::Node*, 2> stickmanExitPoints{};  // waypoints from the head towards the bays
    int turnPointIndex = 0;                         // the spot where the line turns
    ExitArea* exitArea = nullptr;                   // the bay row, given at Init
    float Speed = 10.0f;                            // walking speed along the line (m/s)
    glm::vec3 turnPostion{0.0f};                    // position of spot turnPointIndex
    std::vector<Stickman*> stickmans;               // on screen, head first
    std::deque<int> colorItems;                     // colours not yet on screen, queue order
    std::vector<Stickman*> movingToCarStickman;     // walking to a bus, not yet seated
    std::deque<int> vipTmpQueue;                    // scratch of TakeVip
    bool initedComplete = false;                    // the initial line is complete
    std::vector<glm::vec3> stickmanMovingPoints;    // scratch of a walk to a bus
    std::vector<int> vipRemoveIndexs;               // scratch of TakeVip

    // Queues the level's colours (element 0 first) and starts spawning the initial line.
    void Init(const std::vector<int>& colors, ExitArea* row);
    // Spawns the next queued colour at the tail of the line; nothing when the queue is empty.
    void EnterStickman();
    // Promises the passenger a seat on the bay's bus and walks it there. False, with an error line, when
    // the bay has no bus or the bus no seat point (an authoring error): nothing is promised then.
    bool TakeStickmanForArea(PlaceArea* area, Stickman* stickman);
    glm::vec3 GetPosition(int index) const;
    // Recolours the passengers on screen, head first, from the front of colorItems.
    void RefreshStickmanColorIndex();
    // Takes every passenger of the bus's colour that can fill it out of turn, from the line first and
    // then from the queue (made at the spawn point); the other queued colours keep their order.
    std::vector<Stickman*> TakeVip(Car* car, int& takenFromLine);

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Task SpawnInitialLine(int count);
    void MoveLine(float deltaTime);
    void DispatchHead();
    void OnStickmanArrived(Stickman* stickman);
    Stickman* SpawnStickman(int color, glm::vec3 position);

    Engine::CoroutineHandle spawning;
};
