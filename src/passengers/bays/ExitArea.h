// The row of parking bays: finds the first free bay, answers the fail test's questions and keeps the
// buses standing in bays in arrival order.
#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"

class Car;
class PlaceArea;

class ExitArea : public Engine::Behaviour {
public:
    std::vector<PlaceArea*> placeAreas;  // search order; the VipIAP bay is one of them
    PlaceArea* IapVipArea = nullptr;     // the bay of the VIP slot pack (also in placeAreas)
    PlaceArea* adsVipArea = nullptr;     // the VIP parking booster's bay (never searched)
    std::vector<Car*> placedCars;        // buses that finished entering a bay, in arrival order (see BusBayRelation)

    // The first bay of placeAreas that is unlocked and reserved by no bus. A null entry is an
    // authoring error: an error line with the list's length, then "null item", and false.
    bool TryFindEmptyArea(PlaceArea*& area) const;
    bool IsHaveEmptyArea() const;
    int GetEmptyCount() const;
    // Some unlocked bay holds a bus of this colour with fewer passengers seated than seats.
    bool CanPlaceColor(int colorIndex) const;
    // The first locked bay of kind Ads, or null.
    PlaceArea* GetFirstLockedArea() const;
    // Hides the Ads bays and lifts every other bay above the tutorial's dimming overlay.
    void ActiveForTutorial();
    void HideTutorial();
    // The VIP slot pack was bought: show and open its bay.
    void OnVipUnlock();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Pulses the first locked Ads bay when a tapped bus found no free bay.
    void OnClickFullSlot();
};
