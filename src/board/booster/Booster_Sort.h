// The Sort booster's reordering of the waiting passengers, and its short revive form: the front of the
// line gets the colours the buses in the bays, then the buses free to drive out, still need. The hat
// sequence of the full booster builds on SortLogic.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/coroutine/Task.h"

class Gameplay;

class Booster_Sort {
public:
    static constexpr int FlickerCount = 10;
    static constexpr float FlickerSeconds = 0.1f;
    static constexpr int FlickerColors = 10;  // the flicker draws from the first ten colours

    int numberStickman = 30;                      // passengers to bring forward
    std::vector<int> lstStickmanColorPicked;      // the front, in pick order
    std::vector<int> lstStickmanColor;            // every waiting colour, line then queue; picks leave it
    std::vector<glm::ivec2> lstCarColorAndNumber; // needs (colour, seats) in the order they are served

    // Reorders the board's waiting colours into its queue (colorItems); the passengers on screen keep
    // their looks until RefreshStickmanColorIndex.
    void SortLogic(Gameplay& board);
    // Needs of the bays: every bay with a bus, in row order, with its free seats.
    void GetCarColorAndNumber_Slot(const Gameplay& board);
    // Needs of the lot: buses free to drive out, until the target is met.
    void GetCarColorAndNumber_All(const Gameplay& board);

    // The revive form: the reordering, a 1 s colour flicker on the line, then the new colours. The board
    // is in Booster_Sort meanwhile and Playing again at the end.
    Engine::Task SortForRevive(Gameplay& board);

private:
    void PickColors();

    std::vector<int> lineColors;  // the line's sorted colours, shown again after the flicker
};
