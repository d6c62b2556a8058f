/*
 * Moves buses and passengers with coroutines that advance once per frame. Bay drives, exits and
 * walks each claim a pooled path, follow its points and give it back at the end; a bumped bus goes
 * straight to one position without a path. Changes to which bus holds or leaves a bay go through
 * BusBayRelation, before a drive starts and again on arrival. An exit drive also waits until its
 * bus is out of exitCars, which Update paces with a timer.
 */
#include "board/routing/PathHelper.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "board/car/Car.h"
#include "board/gameplay/BusBayRelation.h"
#include "board/level/GameSetting.h"
#include "board/routing/Facing.h"
#include "board/routing/LevelGraphPoint.h"
#include "board/routing/TurnHelper.h"
#include "board/scene/BoardContext.h"
#include "passengers/bays/PlaceArea.h"
#include "platform/core/Time.h"
#include "platform/core/VectorMath.h"
#include "platform/scene/Node.h"

namespace {

// The root of 0.1 is about 0.32, so a waypoint counts as reached from roughly a third of a unit
// away.
constexpr float ArriveSquared = 0.1f;     // a waypoint is reached once the bus was this close (squared)
constexpr float StepArrive = 0.01f;       // back-off and walks end this close to their target
constexpr float SlowestShare = 0.3f;      // the bay drive never goes slower than this share of top speed
constexpr float ExitBackOff = 1.3f;       // the exit route backs up this far from the enter point
constexpr float ExitRun = 8.0f;           // then runs this far past it
constexpr float ExitLaneShift = 2.28f;    // exit target shift per bay index
constexpr float ExitAlignDegrees = 1.0f;
constexpr float WalkAcceleration = 50.0f;
constexpr float WalkTurnSpeed = 20.0f;

// Both vectors must be non-zero. The clamp is needed because rounding can push the cosine just
// past 1, where acos returns NaN.
float DegreesBetween(glm::vec3 a, glm::vec3 b) {
    const float cosine = glm::dot(glm::normalize(a), glm::normalize(b));
    return glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
}

}  // namespace

void PathHelper::Awake() {
    instance = this;
    exitCars.reserve(10);
    points.reserve(5);
    commingCars.reserve(8);
}

void PathHelper::Update() {
    // The timer runs whether or not a bus waits, and the reset drops any overshoot, so the gap is
    // rounded up to whole frames: with 0.2 s frames the time reads 0.2, 0.4, 0.6 and releases come
    // 0.6 s apart.
    if (carExitTime > exitCarInterval) {
        carExitTime = 0.0f;
        BusBayRelation::ReleaseNext(*this);
    }
    carExitTime += Engine::Time::deltaTime();
}

void PathHelper::ResetRoutes() {
    StopAllCoroutines();
    // A stopped route never reaches the line that clears isWorking, so without this loop its path
    // would stay taken.
    for (auto& [count, pool] : movingPathPool.pathDic)
        for (const auto& path : pool.paths) path->isWorking = false;
    carExitTime = 0.0f;
}

bool PathHelper::IsExitQueued(const Car* car) const {
    return std::find(exitCars.begin(), exitCars.end(), car) != exitCars.end();
}

void PathHelper::MovingCarToPlaceArea(Car* car, PlaceArea* bay, const Engine::RaycastHit& borderHit,
                                      Completion completion) {
    BusBayRelation::Reserve(*this, *car, *bay);
    LevelGraphPoint::Instance()->FindPath(borderHit, points);
    // The hit, then no, one or two corners, then these two make 3, 4 or 5 points, the counts the
    // pools are prepared for.
    points.push_back(bay->EnterPosition());
    points.push_back(bay->PlacedPosition());
    const float height = car->node()->Position().y;
    // With all points at the bus's own height the drive stays level; a corner or bay at another y
    // would lift and tilt the bus.
    for (glm::vec3& p : points) p.y = height;
    // GetPath copies the scratch list, so the next bus can refill it while this one is still
    // driving.
    StartCoroutine(BayDrive(car, movingPathPool.GetPath(points), std::move(completion)));
}

Engine::Task PathHelper::BayDrive(Car* car, CachedPath* path, Completion completion) {
    const GameSetting& setting = BoardContext::Current().setting;
    Engine::Node& bus = *car->node();
    const float turnRate = setting.carMovingTurnSpeed;
    const float topSpeed = setting.carMovingSpeed;
    float speed = 0.0f;
    float sign = 1.0f;
    const int last = path->MaxPointNumber - 1;
    for (int target = 0; target <= last;) {
        const glm::vec3 goal = path->points[static_cast<size_t>(target)];
        // The lower bound applies from the first frame, so a bus starts at 30% of top speed at
        // least, and braking on the last leg cannot stall it short of the bay.
        speed = std::clamp(speed + setting.carMovingAccelRate * Engine::Time::deltaTime() * sign,
                           SlowestShare * topSpeed, topSpeed);
        // Measured before the step, so the frame that starts within the arrival radius still makes
        // its move before the target advances.
        const float before = Engine::DistanceSquared(bus.Position(), goal);
        const float smooth = Engine::Time::smoothDeltaTime();
        bus.SetPosition(Engine::MoveTowards(bus.Position(), goal, speed * smooth));
        // Once the bus stands on the goal there is no direction left to normalize, so it keeps its
        // rotation.
        if (const glm::vec3 ahead = goal - bus.Position(); Facing::HasDirection(ahead))
            Facing::TurnToward(bus, Facing::Of(ahead), turnRate * smooth);
        co_await Engine::NextFrame();
        if (before > ArriveSquared) continue;
        // The last leg brakes at half the acceleration rate; with 4 points this begins when target
        // becomes 3.
        if (++target == last) sign = -0.5f;
    }
    // The path is given back and the arrival recorded before the completion runs, so the
    // completion sees the finished state and may start a new route.
    path->isWorking = false;
    BusBayRelation::Arrive(*this, *car);
    completion();
}

void PathHelper::PlaceAreaExitCar(PlaceArea* bay, Car* car) {
    const glm::vec3 enter = bay->EnterPosition();
    const float height = car->node()->Position().y;
    const glm::vec3 x(1.0f, 0.0f, 0.0f);
    // Bay 2 has its exit target moved 2 × 2.28 = 4.56 toward -x.
    const float lane = static_cast<float>(bay->AreaIndex) * ExitLaneShift;
    std::array<glm::vec3, 4> route{enter, enter - ExitBackOff * x, enter + ExitRun * x, exitPoint->Position() - lane * x};
    for (glm::vec3& p : route) p.y = height;
    CachedPath* path = movingPathPool.GetPath(route);
    // Leave queues the bus, so it must come before ExitDrive starts: the wait there ends as soon
    // as the bus is not in the queue.
    BusBayRelation::Leave(*this, *car, *bay);
    car->ExitArea(bay);
    StartCoroutine(ExitDrive(car, path));
}

Engine::Task PathHelper::ExitDrive(Car* car, CachedPath* path) {
    co_await Engine::Until([this, car] { return !IsExitQueued(car); });
    const GameSetting& setting = BoardContext::Current().setting;
    Engine::Node& bus = *car->node();
    const glm::vec3 x(1.0f, 0.0f, 0.0f);
    const glm::quat alongX = Facing::Of(x);
    float speed = 0.0f;
    for (int target = 0; target < path->MaxPointNumber;) {
        const glm::vec3 goal = path->points[static_cast<size_t>(target)];
        const float dt = Engine::Time::deltaTime();
        speed = std::clamp(speed + setting.carExitAccelrate * dt, 0.0f, setting.carExitSpeed);
        const float before = Engine::DistanceSquared(bus.Position(), goal);
        bus.SetPosition(Engine::MoveTowards(bus.Position(), goal, speed * dt));
        // On the way to the back-off point the bus first turns on the spot to face along the lane.
        if (target == 1 && DegreesBetween(bus.Forward(), x) > ExitAlignDegrees) {
            // The bus turns without moving until it is aligned. Each turn covers a share of the
            // remaining angle and may never quite reach zero, hence the one degree tolerance.
            do {
                Facing::TurnToward(bus, alongX, setting.carExitTurnSpeed * Engine::Time::deltaTime());
                co_await Engine::NextFrame();
            } while (DegreesBetween(bus.Forward(), x) > ExitAlignDegrees);
            // Goes round again with a fresh distance and time step instead of testing arrival with
            // values from before the turn.
            continue;
        }
        co_await Engine::NextFrame();
        if (before > ArriveSquared) continue;
        // The back-off gathers speed from rest. There is no such reset at the next point, so the
        // run forward starts with the speed gained while backing up.
        if (target == 0) speed = 0.0f;
        if (target == 1) car->ExitEffect();
        ++target;
    }
    path->isWorking = false;
    bus.SetActive(false);
}

void PathHelper::CarBack(Engine::Node* car, glm::vec3 position, float speed, Completion completion) {
    StartCoroutine(Back(car, position, speed, std::move(completion)));
}

Engine::Task PathHelper::Back(Engine::Node* car, glm::vec3 position, float speed, Completion completion) {
    // Needs a positive speed, or a node away from its target would never get there.
    while (glm::distance(car->Position(), position) > StepArrive) {
        car->SetPosition(Engine::MoveTowards(car->Position(), position, speed * Engine::Time::deltaTime()));
        co_await Engine::NextFrame();
    }
    // The loop ends up to 0.01 short, so the node is put exactly on its target before the
    // completion runs.
    car->SetPosition(position);
    completion();
}

void PathHelper::StickmanMovingTocar(Engine::Node* stickman, glm::vec3 finalPosition, Completion completion,
                                     std::span<const glm::vec3> waypoints) {
    // The waypoints are copied here, so the caller's span need not outlive this call. An empty
    // span is fine: the walk then goes straight to the final position.
    StartCoroutine(Walk(stickman, finalPosition, std::move(completion), movingPathPool.GetPath(waypoints)));
}

Engine::Task PathHelper::Walk(Engine::Node* stickman, glm::vec3 finalPosition, Completion completion, CachedPath* path) {
    const float topSpeed = BoardContext::Current().setting.personMovingSpeed;
    float speed = topSpeed;
    // One round more than there are waypoints: with 3 of them, i = 0 to 2 are waypoints and i = 3
    // is the final position.
    for (int i = 0; i <= path->MaxPointNumber; ++i) {
        const glm::vec3 goal = i < path->MaxPointNumber ? path->points[static_cast<size_t>(i)] : finalPosition;
        while (glm::distance(stickman->Position(), goal) > StepArrive) {
            const float dt = Engine::Time::deltaTime();
            stickman->SetPosition(Engine::MoveTowards(stickman->Position(), goal, speed * dt));
            // The walk follows the height of its points, but Turn ignores it, so a step up does
            // not tip the passenger.
            TurnHelper::Turn(stickman, goal - stickman->Position(), WalkTurnSpeed);
            speed = std::clamp(speed + WalkAcceleration * dt, 0.0f, topSpeed);
            co_await Engine::NextFrame();
        }
    }
    stickman->SetPosition(finalPosition);
    completion();
    // Cleared after the completion, so a walk started from inside it takes a different path.
    path->isWorking = false;
}
