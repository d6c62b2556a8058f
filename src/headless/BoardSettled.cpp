/*
 * Decides whether the board is at rest by going through everything that could still be moving and
 * returning false at the first sign of it. The last question is about the next move: even with
 * nobody walking, a head of the line that has a matching bus is about to set off.
 */
#include "headless/BoardSettled.h"

#include <algorithm>

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "board/routing/PathHelper.h"
#include "passengers/bays/ExitArea.h"
#include "passengers/garage/Gara.h"
#include "passengers/queue/StickmanQueue.h"

namespace {

// The queue's dispatcher would hand the head to a bus this frame.
bool HeadCanBoard(const StickmanQueue& queue, const ExitArea& row) {
    // front() below needs a passenger; an empty line has nobody left to board.
    if (queue.stickmans.empty()) return false;
    const Stickman* head = queue.stickmans.front();
    return std::any_of(row.placedCars.begin(), row.placedCars.end(), [&](const Car* car) {
        return car->CanPlaceColor(head) && car->SeatedStickmanNumber < car->MaxSeat;
    });
}

}  // namespace

bool BoardSettled(const Gameplay& gameplay) {
    const StickmanQueue* queue = gameplay.StickmanQueue();
    const ExitArea* row = gameplay.ExitArea();
    const PathHelper* routing = gameplay.PathHelper();
    // A board without one of these parts counts as not settled, so a waiting caller keeps waiting.
    if (!queue || !row || !routing) return false;
    if (gameplay.State() != GameState::Playing || gameplay.result != BoardResult::Playing) return false;
    if (!queue->initedComplete || !queue->movingToCarStickman.empty() || !routing->commingCars.empty()) return false;
    if (std::any_of(gameplay.entryGaras.begin(), gameplay.entryGaras.end(),
                    [](const Gara* gara) { return gara && gara->isSpawingNewCar; }))
        return false;
    // True for an empty lot as well, since there is no bus that could be moving.
    if (std::any_of(gameplay.lstCar.begin(), gameplay.lstCar.end(), [](const Car* car) { return car->State() != CarState::Idle; }))
        return false;
    return !HeadCanBoard(*queue, *row);
}
