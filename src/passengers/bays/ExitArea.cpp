/*
 * Answers questions about the parking row by scanning placeAreas in list order on each call, so
 * the results follow the bays' current locks and reservations and nothing is cached. Start puts
 * the bays into their opening lock state. While enabled, the component listens to two events: the
 * VIP slot change opens IapVipArea, and a bus tapped with no free bay makes the first locked Ads
 * bay pulse.
 */
#include "passengers/bays/ExitArea.h"

#include <algorithm>

#include "board/car/Car.h"
#include "board/level/Layers.h"
#include "framework/events/Server.h"
#include "passengers/bays/PlaceArea.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"
#include "playerdata/events/PlayerEvents.h"

namespace {

// A bay stops being free as soon as CarStartComing reserves it, before the bus arrives, so a
// second bus is not sent there.
bool IsFree(const PlaceArea& area) { return !area.Islock() && !area.HasPlacedCar(); }

// The looks of a bay change layer; the bay's own node keeps the tap target's layer.
void SetLookLayer(const Engine::Node& bay, int layer) {
    for (const auto& child : bay.Children()) {
        child->layer = layer;
        SetLookLayer(*child, layer);
    }
}

}  // namespace

void ExitArea::Awake() { placedCars.reserve(16); }

void ExitArea::Start() {
    if (adsVipArea) {
        adsVipArea->Init();  // locked from the start, like every VipAds bay
        // Init locks a VipAds bay but leaves its node's visibility alone, so the hiding is done
        // here.
        adsVipArea->node()->SetActive(false);
    }
    for (PlaceArea* area : placeAreas)
        if (area) area->Init();
}

void ExitArea::OnEnable() {
    Corvan::Framework::Server::Get<OnVipSlotChanged>().AddListener({this, &ExitArea::OnVipUnlock});
    Car::OnClickFullSlot.AddListener({this, &ExitArea::OnClickFullSlot});
}

void ExitArea::OnDisable() {
    Corvan::Framework::Server::Get<OnVipSlotChanged>().RemoveListener({this, &ExitArea::OnVipUnlock});
    Car::OnClickFullSlot.RemoveListener({this, &ExitArea::OnClickFullSlot});
}

// A null entry ends the search only when it comes before the first free bay; the counting and
// colour queries skip null entries instead. Whenever the result is false, `area` is null.
bool ExitArea::TryFindEmptyArea(PlaceArea*& area) const {
    area = nullptr;
    for (PlaceArea* candidate : placeAreas) {
        if (!candidate) {
            Engine::Log::Error("{}", placeAreas.size());
            Engine::Log::Error("null item");
            return false;
        }
        if (IsFree(*candidate)) {
            area = candidate;
            return true;
        }
    }
    return false;
}

bool ExitArea::IsHaveEmptyArea() const { return GetEmptyCount() > 0; }

int ExitArea::GetEmptyCount() const {
    return static_cast<int>(std::count_if(placeAreas.begin(), placeAreas.end(),
                                          [](const PlaceArea* area) { return area && IsFree(*area); }));
}

bool ExitArea::CanPlaceColor(int colorIndex) const {
    return std::any_of(placeAreas.begin(), placeAreas.end(), [colorIndex](const PlaceArea* area) {
        return area && !area->Islock() && area->Car() && area->Car()->CanInputColor(colorIndex);
    });
}

PlaceArea* ExitArea::GetFirstLockedArea() const {
    for (PlaceArea* area : placeAreas)
        if (area && area->Type() == PlaceType::Ads && area->Islock()) return area;
    return nullptr;
}

void ExitArea::ActiveForTutorial() {
    for (PlaceArea* area : placeAreas) {
        if (!area) continue;
        if (area->Type() == PlaceType::Ads)
            area->node()->SetActive(false);
        else
            SetLookLayer(*area->node(), Layers::BoosterVfx);
    }
}

void ExitArea::HideTutorial() {
    for (PlaceArea* area : placeAreas)
        if (area) SetLookLayer(*area->node(), Layers::Default);
}

void ExitArea::OnVipUnlock() {
    if (!IapVipArea) return;
    // The node is activated before Unlock, which starts the burst's hiding coroutine only for a
    // bay that is active in the hierarchy.
    IapVipArea->node()->SetActive(true);
    IapVipArea->Unlock();
}

void ExitArea::OnClickFullSlot() {
    PlaceArea* locked = GetFirstLockedArea();
    if (!locked) return;
    Engine::Node* bay = locked->node();
    Engine::Tween::Kill(bay);
    // A second tap can arrive in mid-pulse. Killing the old tween and resetting the scale makes
    // the new pulse run 1 → 1.1 → 1 instead of starting from, and returning to, a partly grown
    // size.
    bay->localScale = glm::vec3(1.0f);
    Engine::Tween::Scale(bay, 1.1f, 0.2f).SetLoops(2, Engine::LoopType::Yoyo);
}
