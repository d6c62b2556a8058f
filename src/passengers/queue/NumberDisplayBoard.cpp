/*
 * Counts down the passengers still to be seated and shows the number and its share of the total.
 * Init sets the total; after that each Car::OnStickmanPlaced event lowers the count, recomputes
 * the share, moves the percent text to suit its digits and redraws. At zero it raises
 * OnStickmanCleared.
 */
#include "passengers/queue/NumberDisplayBoard.h"

#include <string>

#include "board/car/Car.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Node.h"

// The position set by the prefab serves as the two-digit one, and the others differ from it in x
// alone. The group starts at the three-digit place because a level opens at 100%.
void NumberDisplayBoard::Awake() {
    if (!percentGroup) return;
    twoNumberPos = percentGroup->localPosition;
    oneNumberPos = {oneTextXPos, twoNumberPos.y, twoNumberPos.z};
    threeNumberPos = {threeTextXPos, twoNumberPos.y, twoNumberPos.z};
    percentGroup->localPosition = threeNumberPos;
}

// Listening is tied to being enabled, so passengers seated while the board is disabled are not
// counted.
void NumberDisplayBoard::OnEnable() { Car::OnStickmanPlaced.AddListener({this, &NumberDisplayBoard::OnStickmanPlaced}); }

void NumberDisplayBoard::OnDisable() {
    Car::OnStickmanPlaced.RemoveListener({this, &NumberDisplayBoard::OnStickmanPlaced});
}

void NumberDisplayBoard::Init(int total) {
    numberText = std::to_string(total);
    percentText = "100";
    stickmanNumber = maxNumber = total;
    percent = 100;
    ShowTexts();
}

void NumberDisplayBoard::ShowTexts() {
    if (numberLabel) numberLabel->text = numberText;
    if (percentLabel) percentLabel->text = percentText + "%";
}

int NumberDisplayBoard::GetPercent() const {
    // No passengers at all means none is left waiting.
    if (maxNumber <= 0) return 0;
    // Exact in integers, so a share of exactly one half is seen as one and goes to the even neighbour.
    const long long scaled = 100LL * stickmanNumber;
    // For 1 of 8 this gives 12 with rest 4, exactly half, and the even 12 stays; 3 of 8 gives 37
    // with rest 4, and the odd 37 goes up to 38. One of 200 is half a percent and shows as 0.
    const long long quotient = scaled / maxNumber;
    const long long twiceRest = 2 * (scaled % maxNumber);
    const bool up = twiceRest > maxNumber || (twiceRest == maxNumber && quotient % 2 != 0);
    return static_cast<int>(quotient + (up ? 1 : 0));
}

void NumberDisplayBoard::OnStickmanPlaced() {
    --stickmanNumber;
    numberText = std::to_string(stickmanNumber);
    percent = GetPercent();
    percentText = std::to_string(percent);
    if (percentGroup)
        percentGroup->localPosition = percent >= 100 ? threeNumberPos : percent > 9 ? twoNumberPos : oneNumberPos;
    ShowTexts();
    // Raised last, so listeners find the count, share and labels already updated.
    if (stickmanNumber <= 0) OnStickmanCleared.Dispatch();
}
