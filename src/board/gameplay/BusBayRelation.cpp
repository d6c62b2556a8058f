/*
 * Keeps the lists of the lot, the routing and the bay row in step with the fields of each bus. A
 * bus passes through PutOnLot, SetOff, Reserve, Arrive, Leave and ReleaseNext in that order, and
 * the moves take it out of one list and put it into the next. Apart from the duplicate test in
 * PutOnLot, they do not verify that the earlier move has happened. Check changes nothing: it
 * compares lists, bays, bus fields and the passenger counter and returns the first disagreement.
 */
#include "board/gameplay/BusBayRelation.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "board/pool/PoolManager.h"
#include "board/routing/PathHelper.h"
#include "framework/pool/Pool.h"
#include "passengers/bays/ExitArea.h"
#include "passengers/bays/PlaceArea.h"
#include "passengers/garage/Gara.h"
#include "passengers/queue/NumberDisplayBoard.h"
#include "passengers/queue/StickmanQueue.h"
#include "platform/scene/Node.h"

namespace {

bool Contains(const std::vector<Car*>& list, const Car* car) {
    return std::find(list.begin(), list.end(), car) != list.end();
}

// Removes the first match only and does nothing when the bus is not listed.
void Erase(std::vector<Car*>& list, const Car* car) {
    if (auto it = std::find(list.begin(), list.end(), car); it != list.end()) list.erase(it);
}

::ExitArea* Row() {
    Gameplay* board = Gameplay::Instance();
    return board ? board->ExitArea() : nullptr;
}

// Calls `visit` with every bay of the row, the VIP booster's bay included.
template <class Visit>
void ForEachBay(const ::ExitArea& row, Visit visit) {
    for (PlaceArea* bay : row.placeAreas)
        if (bay) visit(*bay);
    if (row.adsVipArea) visit(*row.adsVipArea);
}

// Calls `visit` with every bus or garage of the pool that is in play (active).
template <class T, class Visit>
void ForEachActive(const Corvan::Framework::Pool* pool, Visit visit) {
    if (!pool) return;
    for (const auto& handle : pool->pooledList) {
        const Engine::Node* node = handle.Get();
        if (!node || !node->ActiveSelf()) continue;
        if (T* item = node->GetComponent<T>()) visit(*item);
    }
}

// A garage refers to its buses in two ways, insideCar and carQueue, and either one counts as being
// inside.
bool InsideAGarage(const Car& car) {
    const PoolManager* pools = PoolManager::Instance();
    if (!pools) return false;
    bool inside = false;
    ForEachActive<Gara>(pools->garaPool, [&](const Gara& gara) {
        inside = inside || gara.insideCar == &car ||
                 std::find(gara.carQueue.begin(), gara.carQueue.end(), &car) != gara.carQueue.end();
    });
    return inside;
}

std::string Name(const Car& car) {
    const glm::vec3 at = car.node()->Position();
    return fmt::format("{} (colour {}, at {:.2f}, {:.2f})", car.node()->name, car.colorIndex, at.x, at.z);
}
std::string Name(const PlaceArea& bay) { return fmt::format("bay {}", bay.AreaIndex); }

}  // namespace

// Clears the lists and the bays but not the fields of the buses; ForgetBay does that for each bus.
// It must run before the first bus of a level is placed, or that bus would be dropped from the lot
// again.
void BusBayRelation::NewBoard(Gameplay& board) {
    board.lstCar.clear();
    if (board.pathHelper) {
        board.pathHelper->commingCars.clear();
        board.pathHelper->exitCars.clear();
    }
    if (board.exitArea) {
        board.exitArea->placedCars.clear();
        ForEachBay(*board.exitArea, [](PlaceArea& bay) {
            if (bay.HasPlacedCar()) bay.ClearPlace();
        });
    }
}

void BusBayRelation::PutOnLot(Gameplay& board, Car& car) {
    // The guard matters because SetOff erases a single entry: a bus listed twice would still count
    // as standing on the lot after it had driven off.
    if (!Contains(board.lstCar, &car)) board.lstCar.push_back(&car);
}

void BusBayRelation::SetOff(Gameplay& board, Car& car) { Erase(board.lstCar, &car); }

// The reservation is written on both sides, bus and bay, and Check demands that they agree. The
// bus must have left lstCar through SetOff, or it would be in two places at once.
void BusBayRelation::Reserve(PathHelper& routing, Car& car, PlaceArea& bay) {
    car.targetArea = &bay;
    routing.commingCars.push_back(&car);
    bay.CarStartComing(&car);
}

void BusBayRelation::Arrive(PathHelper& routing, Car& car) {
    Erase(routing.commingCars, &car);
    car.TrySetState(CarState::WaitingPassenger);
    car.IsPlacedInArea = true;
    // The bay moves from targetArea to PlaceArea, so the clearing has to come second; the other
    // way round the bus would forget which bay it stands in.
    car.PlaceArea = car.targetArea;
    car.targetArea = nullptr;
    if (::ExitArea* row = Row()) row->placedCars.push_back(&car);
}

// The bus keeps IsPlacedInArea and its WaitingPassenger state, because Check uses them to
// recognise a bus that queues for the exit or drives off.
void BusBayRelation::Leave(PathHelper& routing, Car& car, PlaceArea& bay) {
    bay.ClearPlace();
    if (::ExitArea* row = Row()) Erase(row->placedCars, &car);
    routing.exitCars.push_back(&car);
}

// Releases buses in the order in which they left their bays. The released bus is then in no list
// at all, although it stays active while it drives off.
void BusBayRelation::ReleaseNext(PathHelper& routing) {
    if (!routing.exitCars.empty()) routing.exitCars.erase(routing.exitCars.begin());
}

// Touches the bus's side only: a bay that still names this bus, or a list that holds it, stays as
// it is.
void BusBayRelation::ForgetBay(Car& car) {
    car.IsPlacedInArea = false;
    car.PlaceArea = nullptr;
    car.targetArea = nullptr;
}

std::optional<std::string> BusBayRelation::Check(const Gameplay& board) {
    const PathHelper* routing = board.pathHelper;
    const ::ExitArea* row = board.exitArea;
    const PoolManager* pools = PoolManager::Instance();
    // Without routing, bay row or pools there is nothing to compare, and the result reads the same
    // as no problem.
    if (!routing || !row || !pools) return std::nullopt;
    std::optional<std::string> problem;
    // The first problem wins; the remaining tests still run, but their texts are dropped.
    auto fail = [&](std::string text) {
        if (!problem) problem = std::move(text);
    };

    struct Place {
        const char* name;
        const std::vector<Car*>& list;
    };
    // The order is part of the logic: the branches below tell the places apart by their position
    // in this array, so a moved or added entry needs matching branches.
    const Place places[] = {{"on the lot", board.lstCar},
                            {"driving to a bay", routing->commingCars},
                            {"in a bay", row->placedCars},
                            {"queued to leave", routing->exitCars}};
    // This pass goes from the lists to the buses, because the pass over the pools sees active
    // buses only and would miss one that went home while still listed.
    for (const Place& place : places)
        for (const Car* car : place.list)
            if (!car->node()->ActiveSelf())
                fail(fmt::format("bus {} is {} but no longer in play", Name(*car), place.name));

    for (const auto* pool : pools->carPools) {
        ForEachActive<Car>(pool, [&](const Car& car) {
            const Place* where = nullptr;
            for (const Place& place : places) {
                const auto times = std::count(place.list.begin(), place.list.end(), &car);
                if (times == 0) continue;
                // Catches a bus listed twice in one place as well as a bus in two places. One
                // found in lstCar and placedCars gives "is on the lot and in a bay"; one listed
                // twice in a bay gives the same name twice.
                if (times > 1 || where)
                    fail(fmt::format("bus {} is {} and {}", Name(car), where ? where->name : place.name, place.name));
                where = &place;
            }
            const CarState state = car.State();
            if (!where) {
                // Being in no list is legal in two cases: the bus has been released and is driving
                // off, or it still belongs to a garage.
                const bool leaving = state == CarState::WaitingPassenger && car.IsPlacedInArea;
                if (!leaving && !InsideAGarage(car)) fail(fmt::format("bus {} is in no place", Name(car)));
            } else if (where == &places[0]) {
                if (state == CarState::MovingToPlacedPoint || state == CarState::WaitingPassenger || car.IsPlacedInArea ||
                    car.PlaceArea || car.targetArea)
                    fail(fmt::format("bus {} is on the lot but has set off or holds a bay", Name(car)));
            } else if (where == &places[1]) {
                if (state != CarState::MovingToPlacedPoint || !car.targetArea || car.targetArea->Car() != &car ||
                    car.IsPlacedInArea)
                    fail(fmt::format("bus {} drives to a bay that is not reserved for it", Name(car)));
            } else if (where == &places[2]) {
                if (state != CarState::WaitingPassenger || !car.IsPlacedInArea || !car.PlaceArea ||
                    car.PlaceArea->Car() != &car)
                    fail(fmt::format("bus {} is in a bay that does not hold it", Name(car)));
            } else if (state != CarState::WaitingPassenger || !car.IsPlacedInArea) {
                fail(fmt::format("bus {} is queued to leave without having been in a bay", Name(car)));
            }
        });
    }

    // The same link seen from the bay. A bus queued to leave whose bay was not cleared passes the
    // tests above and is caught only here.
    ForEachBay(*row, [&](const PlaceArea& bay) {
        const Car* car = bay.Car();
        if (!car) return;
        const bool coming = Contains(routing->commingCars, car) && car->targetArea == &bay;
        const bool standing = Contains(row->placedCars, car) && car->PlaceArea == &bay;
        if (!coming && !standing)
            fail(fmt::format("{} holds bus {}, which neither drives to it nor stands in it", Name(bay), Name(*car)));
    });

    if (const NumberDisplayBoard* counter = board.board; counter && board.stickmanQueue) {
        const StickmanQueue& line = *board.stickmanQueue;
        // With 3 passengers in line, 40 colours still to come and 2 walking, the counter has to
        // show 45.
        const auto left = line.stickmans.size() + line.colorItems.size() + line.movingToCarStickman.size();
        if (counter->stickmanNumber != static_cast<int>(left))
            fail(fmt::format("the counter shows {} passengers but {} are left ({} in line, {} to come, {} walking)",
                             counter->stickmanNumber, left, line.stickmans.size(), line.colorItems.size(),
                             line.movingToCarStickman.size()));
    }
    return problem;
}
