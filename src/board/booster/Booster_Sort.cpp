/*
 * Gathers what the buses still need as colour and seat pairs, pulls matching colours out of the
 * waiting ones, and writes the queue back with the picks in front. The lists are members shared by
 * the steps, so the order is fixed: bay needs, lot needs, waiting colours, then the picking. The
 * revive form runs the same sorting and plays a flicker over the passengers on screen.
 */
#include "board/booster/Booster_Sort.h"

#include <algorithm>

#include "board/car/Car.h"
#include "board/gameplay/Gameplay.h"
#include "framework/audio/AudioManager.h"
#include "passengers/bays/ExitArea.h"
#include "passengers/bays/PlaceArea.h"
#include "passengers/queue/Stickman.h"
#include "passengers/queue/StickmanQueue.h"
#include "platform/core/Random.h"

// Starts the needs list afresh, so it must run before the lot's needs are appended. Bays without a
// bus are skipped.
void Booster_Sort::GetCarColorAndNumber_Slot(const Gameplay& board) {
    lstCarColorAndNumber.clear();
    if (!board.ExitArea()) return;
    for (const PlaceArea* bay : board.ExitArea()->placeAreas)
        if (const Car* car = bay ? bay->Car() : nullptr) lstCarColorAndNumber.emplace_back(car->colorIndex, car->CurrentSlot());
}

// Subtracts the seats already listed from the target and fills the rest with whole buses, so it
// can overshoot. With 10 seats needed in the bays and a target of 30, 20 are wanted; free buses of
// 4, 10 and 10 seats are all taken, for 24. Nothing is added when the bays alone reach the target.
void Booster_Sort::GetCarColorAndNumber_All(const Gameplay& board) {
    int sum = 0;
    for (const glm::ivec2& need : lstCarColorAndNumber) sum += need.y;
    const int wanted = numberStickman - sum;
    if (wanted <= 0) return;
    int total = 0;
    for (const Car* car : board.lstCar) {
        if (!car->CanMove()) continue;
        lstCarColorAndNumber.emplace_back(car->colorIndex, car->MaxSeat);
        total += car->MaxSeat;
        if (total >= wanted) return;
    }
}

void Booster_Sort::PickColors() {
    // One count over every need: once it reaches the target, each later need still takes its first match.
    int count = 0;
    // Needs are served in list order, each scanning from the front of what is left. A need of two
    // seats in colour 2 against 1, 2, 3, 2, 2 moves two 2s to the picks and leaves 1, 3, 2.
    for (const glm::ivec2& need : lstCarColorAndNumber) {
        int picked = 0;
        for (size_t i = 0; i < lstStickmanColor.size();) {
            if (lstStickmanColor[i] != need.x) {
                ++i;
                continue;
            }
            lstStickmanColorPicked.push_back(need.x);
            // The erase moves the next colour into position i, so i stays put; advancing it here
            // would skip that colour.
            lstStickmanColor.erase(lstStickmanColor.begin() + static_cast<std::ptrdiff_t>(i));
            if (++picked >= need.y) break;
            if (++count >= numberStickman) break;
        }
    }
}

void Booster_Sort::SortLogic(Gameplay& board) {
    lstStickmanColor.clear();
    lstStickmanColorPicked.clear();
    GetCarColorAndNumber_Slot(board);
    GetCarColorAndNumber_All(board);
    StickmanQueue* queue = board.StickmanQueue();
    if (!queue) return;
    for (const Stickman* stickman : queue->stickmans) lstStickmanColor.push_back(stickman->colorIndex);
    lstStickmanColor.insert(lstStickmanColor.end(), queue->colorItems.begin(), queue->colorItems.end());
    // Emptied because its colours were just copied out. Below, the picks and the leftovers go back
    // in, so no colour is lost or doubled. The colours of the line go in too: 12 in line and 40
    // queued give 52 entries until RefreshStickmanColorIndex hands the line its share.
    queue->colorItems.clear();
    PickColors();
    queue->colorItems.insert(queue->colorItems.end(), lstStickmanColorPicked.begin(), lstStickmanColorPicked.end());
    queue->colorItems.insert(queue->colorItems.end(), lstStickmanColor.begin(), lstStickmanColor.end());
}

// The coroutine keeps using this object and `board` across its waits, so both must outlive it.
Engine::Task Booster_Sort::SortForRevive(Gameplay& board) {
    board.ChangeGameState(GameState::Booster_Sort);
    SortLogic(board);
    StickmanQueue* queue = board.StickmanQueue();
    if (!queue) {
        board.ChangeGameState(GameState::Playing);
        co_return;
    }
    // The line takes its new colours at once, so line and queue always hold every waiting passenger;
    // the flicker only shows random ones over them until the end.
    queue->RefreshStickmanColorIndex();
    lineColors.clear();
    for (const Stickman* stickman : queue->stickmans) lineColors.push_back(stickman->colorIndex);
    for (int flicker = 0; flicker < FlickerCount; ++flicker) {
        for (Stickman* stickman : queue->stickmans) stickman->SetColor(Engine::Random::Range(0, FlickerColors));
        co_await Engine::Seconds(FlickerSeconds);
    }
    Corvan::Framework::AudioManager::Play("SortComplete");
    // The line is read again after the waits, so both sizes bound the loop in case its length has
    // changed meanwhile.
    for (size_t i = 0; i < queue->stickmans.size() && i < lineColors.size(); ++i) queue->stickmans[i]->SetColor(lineColors[i]);
    board.ChangeGameState(GameState::Playing);
}
