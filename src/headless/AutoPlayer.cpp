/*
 * Plays the board by itself, one tap at a time. Frame first lets the screen probe press through a
 * menu, and only when there is nothing to press does it ask Choose for a bus. Choose ranks the
 * idle buses by how early in the line their colour lacks a seat, which FirstUnservedPlace works
 * out from the bays and the queue.
 */
#include "headless/AutoPlayer.h"

#include <array>
#include <limits>

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "board/level/ColorRange.h"
#include "headless/BoardTaps.h"
#include "headless/ScreenProbe.h"
#include "passengers/bays/ExitArea.h"
#include "passengers/bays/PlaceArea.h"
#include "passengers/queue/Stickman.h"
#include "passengers/queue/StickmanQueue.h"

namespace {

// Tables by colour span the passenger colours, which hold every bus colour too.
constexpr int Colors = MaxPassengerColor + 1;
// Larger than any real place, so a colour that keeps it never beats the starting value in Choose.
constexpr int NotNeeded = std::numeric_limits<int>::max();

// For each colour, how far down the waiting passengers its first one stands that no bus in a bay will
// take: the seats still free in the bays are handed out in queue order first.
std::array<int, Colors> FirstUnservedPlace(const Gameplay& gameplay) {
    std::array<int, Colors> freeSeats{};
    for (const PlaceArea* bay : gameplay.ExitArea()->placeAreas)
        if (const Car* car = bay ? bay->Car() : nullptr; car && IsPassengerColor(car->colorIndex))
            freeSeats[static_cast<size_t>(car->colorIndex)] += car->MaxSeat - car->placedPersonIndex;
    std::array<int, Colors> first;
    first.fill(NotNeeded);
    int place = 0;
    auto visit = [&](int color) {
        if (!IsPassengerColor(color)) return;
        const auto c = static_cast<size_t>(color);
        // With 2 free red seats and a line of red, red, blue, red, the first two use up the seats,
        // blue gets place 2 and red gets place 3.
        if (freeSeats[c] > 0)
            --freeSeats[c];
        else if (first[c] == NotNeeded)
            first[c] = place;
        ++place;
    };
    // Places run on from stickmans into colorItems, so a colour found only in colorItems ranks
    // behind everyone in stickmans.
    const StickmanQueue& queue = *gameplay.StickmanQueue();
    for (const Stickman* stickman : queue.stickmans) visit(stickman->colorIndex);
    for (int color : queue.colorItems) visit(color);
    return first;
}

}  // namespace

Car* AutoPlayer::Choose() {
    const Gameplay* gameplay = Gameplay::Instance();
    if (!gameplay || gameplay->State() != GameState::Playing || gameplay->result != BoardResult::Playing) return nullptr;
    if (!gameplay->ExitArea() || !gameplay->StickmanQueue() || !gameplay->ExitArea()->IsHaveEmptyArea()) return nullptr;
    const std::array<int, Colors> first = FirstUnservedPlace(*gameplay);
    Car* best = nullptr;
    int bestPlace = NotNeeded;
    for (Car* car : gameplay->lstCar) {
        if (car->State() != CarState::Idle || !IsPassengerColor(car->colorIndex)) continue;
        const int place = first[static_cast<size_t>(car->colorIndex)];
        // The strict comparison keeps the earlier bus of the list on a tie, and CanMove is asked
        // only for a bus that would improve the choice.
        if (place < bestPlace && car->CanMove()) {
            best = car;
            bestPlace = place;
        }
    }
    return best;
}

void AutoPlayer::Frame(Engine::World& world) {
    if (cooldown > 0) {
        --cooldown;
        return;
    }
    // Set on every look, whether or not a tap follows: a look at frame 0 is followed by the next
    // at frame 9.
    cooldown = FramesBetweenTaps;
    if (const auto press = screens ? screens->PressTowardsBoard() : std::nullopt) {
        if (const auto point = screens->TapPoint(*press)) BoardTaps::Tap(world, *point);
        return;
    }
    if (Car* car = Choose()) BoardTaps::TapBus(world, *car);
}
