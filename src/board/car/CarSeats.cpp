// The seats of a bus: which passenger it takes, the seat promised to each, and seating on arrival.
#include "board/car/Car.h"

#include <algorithm>

#include "board/pool/PoolManager.h"
#include "framework/motion/ScaleSpring.h"
#include "passengers/emoji/EmojiManager.h"
#include "passengers/queue/Stickman.h"

// Goes by seats promised, while CanInputColor goes by passengers seated. With four seats, all
// promised and two filled, this refuses a matching colour and CanInputColor still accepts it.
bool Car::CanPlaceColor(const Stickman* stickman) const {
    return !IsFullSeat() && stickman->colorIndex == colorIndex;
}

bool Car::CanInputColor(int color) const { return color == colorIndex && SeatedStickmanNumber < MaxSeat; }

// Only counts the promise; the passenger joins `stickmans` in Seat.
void Car::AddStickman(Stickman*) { ++placedPersonIndex; }

// The seat follows from the promises made so far: three of four give index 3 and isLast true.
// Asked after AddStickman, it would skip the passenger's own seat.
Engine::Node* Car::GetFreeSeat(bool& isLast, int& seatIndex) const {
    seatIndex = std::clamp(placedPersonIndex, 0, MaxSeat - 1);
    isLast = seatIndex + 1 == MaxSeat;
    return seatIndex < static_cast<int>(seatPoints.size()) ? seatPoints[static_cast<size_t>(seatIndex)] : nullptr;
}

void Car::Seat(Stickman* stickman) {
    // Counted before the event, so listeners see isReadyForExit with this passenger included,
    // though `stickmans` does not hold it yet.
    ++SeatedStickmanNumber;
    const size_t seat = static_cast<size_t>(std::clamp(stickman->SeatIndex, 0, static_cast<int>(seatPoints.size()) - 1));
    stickman->Seat(seatPoints[seat]);
    OnStickmanPlaced.Dispatch();
    if (PoolManager* pools = PoolManager::Instance()) pools->CarCollectStickmanVFX(this);
    stickmans.push_back(stickman);
    if (EmojiManager* emoji = EmojiManager::Instance()) emoji->AddInCarStickman(stickman);
    if (scaleSpring) scaleSpring->Pulse(3.0f);
}
