/*
 * Runs a passenger line in which a passenger's index is also its target spot, so removing one
 * makes those behind it step forward. Init fills the colour queue and starts a coroutine that
 * spawns the opening line. While the board is playing, each Update first walks the line and then
 * tries to send the head to a bus, which pulls the next colour in at the tail. A sent passenger
 * moves to a separate walking list until the routing callback seats it. TakeVip bypasses this
 * order and pulls matching passengers from both the line and the queue.
 */
#include "passengers/queue/StickmanQueue.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "board/pool/PoolManager.h"
#include "board/routing/PathHelper.h"
#include "passengers/bays/ExitArea.h"
#include "passengers/bays/PlaceArea.h"
#include "passengers/queue/Stickman.h"
#include "passengers/queue/StickmanAnimation.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/VectorMath.h"
#include "platform/scene/Node.h"

namespace {

// The line stretches along +z away from its head: new passengers are added forward of the tail and
// face back while walking, then left once past the corner.
constexpr glm::vec3 forward{0.0f, 0.0f, 1.0f};
constexpr glm::vec3 back{0.0f, 0.0f, -1.0f};
constexpr glm::vec3 left{-1.0f, 0.0f, 0.0f};
// Passengers walking to a VIP bus go round the row on this side.
constexpr glm::vec3 vipWalkShift{-1.0f, 0.0f, 1.0f};
// Squared distance within which a passenger counts as at its spot.
constexpr float arrivedSqr = 0.1f;
// New passengers face back, towards the head of the line.
const glm::quat facingBack = glm::angleAxis(glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f));

// A scene without a Gameplay counts as playing, so the line still moves there.
bool BoardIsPlaying() {
    const Gameplay* gameplay = Gameplay::Instance();
    return !gameplay || gameplay->State() == GameState::Playing;
}

}  // namespace

// The corner is read once here, so pathPoints and turnPointIndex must be set before this runs.
// With an index out of range, turnPostion keeps the value it had.
void StickmanQueue::Awake() {
    stickmans.reserve(32);
    movingToCarStickman.reserve(64);
    stickmanMovingPoints.reserve(8);
    vipRemoveIndexs.reserve(16);
    if (turnPointIndex >= 0 && turnPointIndex < static_cast<int>(pathPoints.size()))
        turnPostion = pathPoints[static_cast<size_t>(turnPointIndex)]->Position();
    else
        Engine::Log::Error("StickmanQueue: turn point {} outside the {} spots", turnPointIndex, pathPoints.size());
}

// Stopping the old coroutine first keeps a half-finished spawn from adding passengers to the new
// line. The opening line is capped by the number of spots: 40 colours on 30 spots spawn 30 and
// leave 10 in colorItems.
void StickmanQueue::Init(const std::vector<int>& colors, ExitArea* row) {
    // A level laid out again on the same scene (the walk-through tool) starts from an empty line.
    StopCoroutine(spawning);
    for (Stickman* stickman : stickmans) stickman->node()->SetActive(false);
    stickmans.clear();
    colorItems.assign(colors.begin(), colors.end());
    exitArea = row;
    StickmanTotal = static_cast<int>(colors.size());
    movingToCarStickman.clear();
    const int count = std::min(static_cast<int>(colors.size()), static_cast<int>(pathPoints.size()));
    spawning = StartCoroutine(SpawnInitialLine(count));
}

// Spawns one passenger per frame after a short wait, spreading the cost. The flag is set before
// the event goes out, so listeners already see the line as complete; a count of zero still raises
// the event.
Engine::Task StickmanQueue::SpawnInitialLine(int count) {
    initedComplete = false;
    co_await Engine::Seconds(0.1f);
    for (int i = 0; i < count; ++i) {
        co_await Engine::NextFrame();
        EnterStickman();
    }
    initedComplete = true;
    OnStickmanSpawnDone.Dispatch();
}

Stickman* StickmanQueue::SpawnStickman(int color, glm::vec3 position) {
    PoolManager* pools = PoolManager::Instance();
    if (!pools) {
        Engine::Log::Error("StickmanQueue: no PoolManager to place a passenger");
        return nullptr;
    }
    // The queue's node stands at the origin, so world positions serve as positions under it.
    return pools->PlaceStickman(color, position, facingBack, node());
}

void StickmanQueue::EnterStickman() {
    if (colorItems.empty() || pathPoints.empty()) return;
    // The first passenger starts on the last spot, later ones Spacing behind the current tail,
    // wherever it has walked to. With the tail at z = 10 the next appears at about 11.155.
    const glm::vec3 position = stickmans.empty() ? pathPoints.back()->Position()
                                                 : stickmans.back()->node()->Position() + forward * Spacing;
    const int color = colorItems.front();
    colorItems.pop_front();
    if (Stickman* stickman = SpawnStickman(color, position)) stickmans.push_back(stickman);
}

glm::vec3 StickmanQueue::GetPosition(int index) const { return pathPoints[static_cast<size_t>(index)]->Position(); }

void StickmanQueue::Update() {
    if (!BoardIsPlaying()) return;
    MoveLine(Engine::Time::deltaTime());
    DispatchHead();
}

void StickmanQueue::MoveLine(float deltaTime) {
    // Passengers beyond the last spot have no target and stand still until the line shortens.
    const size_t count = std::min(stickmans.size(), pathPoints.size());
    const float step = Speed * deltaTime;
    for (size_t i = 0; i < count; ++i) {
        Stickman* stickman = stickmans[i];
        Engine::Node* walker = stickman->node();
        const glm::vec3 target = pathPoints[i]->Position();
        // Spots before turnPointIndex lie past the corner. A passenger bound for one walks to the
        // corner until isTurned is set, and only then to its spot, so it does not cut diagonally
        // across the bend.
        const bool afterTurn = static_cast<int>(i) < turnPointIndex;
        glm::vec3 facing = back;
        if (afterTurn && !stickman->isTurned) {
            walker->SetPosition(Engine::MoveTowards(walker->Position(), turnPostion, step));
            if (Engine::DistanceSquared(walker->Position(), turnPostion) < arrivedSqr) stickman->isTurned = true;
        } else {
            walker->SetPosition(Engine::MoveTowards(walker->Position(), target, step));
            if (afterTurn) facing = left;
        }
        stickman->UpdateTurn(facing);
        // Distance is measured to the passenger's own spot even while it heads for the corner, so
        // reaching the corner does not drop it into idle.
        if (StickmanAnimation* animation = stickman->Animation())
            animation->UpdateLocomotion(Engine::DistanceSquared(walker->Position(), target) > arrivedSqr ? 0.8f : 0.0f);
    }
}

// Sends at most one passenger per call, to the first matching bus in placedCars order that has
// seats left. If the promise fails, the head stays in front and is tried again next frame.
void StickmanQueue::DispatchHead() {
    if (stickmans.empty() || !exitArea) return;
    Stickman* head = stickmans.front();
    for (Car* car : exitArea->placedCars) {
        if (!car->CanPlaceColor(head) || car->SeatedStickmanNumber >= car->MaxSeat) continue;
        if (!TakeStickmanForArea(car->PlaceArea, head)) return;
        // Erase before entering the next one: if the head was alone, the newcomer must start at
        // the last spot, not behind a passenger that is leaving.
        stickmans.erase(stickmans.begin());
        EnterStickman();
        return;
    }
}

bool StickmanQueue::TakeStickmanForArea(PlaceArea* area, Stickman* stickman) {
    Car* car = area ? area->Car() : nullptr;
    PathHelper* routing = PathHelper::Instance();
    if (!car || !routing) {
        Engine::Log::Error("StickmanQueue: no bus in the bay or no routing for passenger {}", stickman->node()->name);
        return false;
    }
    bool isLast = false;
    int seatIndex = 0;
    Engine::Node* seat = car->GetFreeSeat(isLast, seatIndex);
    if (!seat) {
        Engine::Log::Error("StickmanQueue: bus {} has no seat point {}", car->node()->name, seatIndex);
        return false;
    }
    // The checks that can return false are behind us, so the promise is recorded only from here.
    // PlaceArea must be set before the walk starts, because OnStickmanArrived finds the bus
    // through it.
    car->AddStickman(stickman);
    stickman->PlaceArea = area;
    stickman->SeatIndex = seatIndex;
    stickman->IsLastPlace = isLast;
    if (StickmanAnimation* animation = stickman->Animation()) animation->UpdateLocomotion(1.0f);
    movingToCarStickman.push_back(stickman);

    stickmanMovingPoints.clear();
    // A passenger still short of the corner goes round it first. With the corner at z = 5, one at
    // 5.4 gets the extra waypoint and one at 5.2 does not.
    if (stickman->node()->Position().z >= turnPostion.z + 0.3f) stickmanMovingPoints.push_back(turnPostion);
    for (Engine::Node* point : stickmanExitPoints) stickmanMovingPoints.push_back(point->Position());
    stickmanMovingPoints.push_back(area->StickmanEnterPoint()->Position());
    if (car->isVipCar)
        for (glm::vec3& point : stickmanMovingPoints) point += vipWalkShift;

    routing->StickmanMovingTocar(stickman->node(), seat->Position(), [this, stickman] { OnStickmanArrived(stickman); },
                                 stickmanMovingPoints);
    return true;
}

void StickmanQueue::OnStickmanArrived(Stickman* stickman) {
    PlaceArea* area = stickman->PlaceArea;
    Car* car = area->Car();
    car->Seat(stickman);
    if (StickmanAnimation* animation = stickman->Animation()) animation->Sit();
    // The search tolerates a missing entry, since Init may have cleared the list during the walk.
    if (auto it = std::find(movingToCarStickman.begin(), movingToCarStickman.end(), stickman);
        it != movingToCarStickman.end())
        movingToCarStickman.erase(it);
    // The fail check is made only when this arrival does not send the bus off.
    if (car->isReadyForExit()) {
        if (PathHelper* routing = PathHelper::Instance()) routing->PlaceAreaExitCar(area, car);
    } else if (Gameplay* gameplay = Gameplay::Instance()) {
        gameplay->CheckFail();
    }
}

// Uses up one queued colour per passenger, so colorItems must hold the line's colours ahead of
// those still waiting. If it runs out, the remaining passengers keep their colour.
void StickmanQueue::RefreshStickmanColorIndex() {
    for (Stickman* stickman : stickmans) {
        if (colorItems.empty()) return;
        stickman->SetColor(colorItems.front());
        colorItems.pop_front();
    }
}

// The result lists line passengers first, and takenFromLine tells the caller where the newly made
// ones begin. The gaps left in the line are not refilled here.
std::vector<Stickman*> StickmanQueue::TakeVip(Car* car, int& takenFromLine) {
    vipRemoveIndexs.clear();
    vipTmpQueue.clear();
    std::vector<Stickman*> taken;
    // Clamped because a negative MaxSeat would become a huge unsigned count.
    const size_t seats = static_cast<size_t>(std::max(car->MaxSeat, 0));

    for (size_t i = 0; i < stickmans.size() && taken.size() < seats; ++i) {
        if (stickmans[i]->colorIndex != car->colorIndex) continue;
        taken.push_back(stickmans[i]);
        vipRemoveIndexs.push_back(static_cast<int>(i));
    }
    // Erasing from the highest index down keeps the smaller ones valid: with 1 and 3, removing 1
    // first would shift the passenger at 3 to 2.
    for (auto it = vipRemoveIndexs.rbegin(); it != vipRemoveIndexs.rend(); ++it)
        stickmans.erase(stickmans.begin() + *it);
    takenFromLine = static_cast<int>(taken.size());

    const int fromQueue = car->MaxSeat - takenFromLine;
    const glm::vec3 spawn = pathPoints.empty() ? glm::vec3(0.0f) : pathPoints.back()->Position();
    int made = 0;
    // Drains the whole queue and puts back what was not used, in order. For a bus of colour 2 with
    // one seat to fill, 2, 1, 2, 3 becomes 1, 2, 3.
    while (!colorItems.empty()) {
        const int color = colorItems.front();
        colorItems.pop_front();
        if (made < fromQueue && color == car->colorIndex) {
            ++made;
            if (Stickman* stickman = SpawnStickman(color, spawn + forward * (0.5f * static_cast<float>(made))))
                taken.push_back(stickman);
        } else {
            vipTmpQueue.push_back(color);
        }
    }
    colorItems.insert(colorItems.end(), vipTmpQueue.begin(), vipTmpQueue.end());
    vipTmpQueue.clear();
    return taken;
}
