// Routing: buses from the lot border to their bay, full buses out of the bay row one every half second,
// bumped buses straight back, passengers from the line to their bus.
#pragma once

#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "board/routing/MovingPathPool.h"
#include "platform/core/InplaceFunction.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Behaviour.h"

class Car;
class PlaceArea;

class PathHelper : public Engine::Behaviour {
public:
    // Runs when a route ends; stored in place (captures up to 32 bytes).
    using Completion = Engine::InplaceFunction<void(), 32>;

    static PathHelper* Instance() { return instance.Get(); }

    MovingPathPool movingPathPool;
    // Where buses are is written only through BusBayRelation.
    std::vector<Car*> exitCars;       // buses waiting for permission to leave, head first
    Engine::Node* exitPoint = nullptr;
    std::vector<glm::vec3> points;    // scratch list of the bay route
    std::vector<Car*> commingCars;    // buses driving to a bay
    float exitCarInterval = 0.5f;     // seconds between two releases
    float carExitTime = 0.0f;         // seconds since the last release tick

    // Reserves `bay` for the bus and drives it there from its border hit; on arrival the bus stands in
    // the bay, WaitingPassenger, and `completion` runs.
    void MovingCarToPlaceArea(Car* car, PlaceArea* bay, const Engine::RaycastHit& borderHit, Completion completion);
    // Frees the bay, queues the bus for the exit, tells it it left, and drives it off once released; it is
    // deactivated at the end.
    void PlaceAreaExitCar(PlaceArea* bay, Car* car);
    // Moves the node straight to `position` at `speed`, without turning, then runs `completion`.
    void CarBack(Engine::Node* car, glm::vec3 position, float speed, Completion completion);
    // Walks a passenger through the waypoints and on to `finalPosition`, then runs `completion`.
    void StickmanMovingTocar(Engine::Node* stickman, glm::vec3 finalPosition, Completion completion,
                             std::span<const glm::vec3> waypoints);

    bool IsExitQueued(const Car* car) const;
    // Ends every running route and frees its path: a board laid out again on the same scene (the
    // walk-through tool) must not have old routes move buses the pools hand out anew. The lists of
    // buses are emptied by the lay-out itself (BusBayRelation::NewBoard).
    void ResetRoutes();

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::Task BayDrive(Car* car, CachedPath* path, Completion completion);
    Engine::Task ExitDrive(Car* car, CachedPath* path);
    Engine::Task Back(Engine::Node* car, glm::vec3 position, float speed, Completion completion);
    Engine::Task Walk(Engine::Node* stickman, glm::vec3 finalPosition, Completion completion, CachedPath* path);

    static inline Engine::Handle<PathHelper> instance;
};
