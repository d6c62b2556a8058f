/*
 * Keeps two separate facts about a bay: whether it is locked and which bus is reserved for it.
 * Init derives the lock from the kind, and Unlock clears it. A tap on a locked Ads bay runs
 * through OnClick to a rewarded video, whose callback calls Unlock. CarStartComing and ClearPlace
 * set and drop the bus.
 */
#include "passengers/bays/PlaceArea.h"

#include "board/gameplay/Gameplay.h"
#include "board/scene/EffectPrefabs.h"
#include "framework/audio/AudioManager.h"
#include "passengers/PassengerSeams.h"
#include "passengers/bays/BoxButton.h"
#include "passengers/queue/NumberDisplayBoard.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "playerdata/data/DataManager.h"

namespace {

bool VipSlotPackUnlocked() { return DataManager::Instance()->GamePackagePrefs().vipSlotPackUnlocked; }

// Without a running gameplay or a board the level counts as untouched, 100 percent remaining.
int RemainingPercent() {
    const Gameplay* gameplay = Gameplay::Instance();
    return gameplay && gameplay->Board() ? gameplay->Board()->GetPercent() : 100;
}

}  // namespace

glm::vec3 PlaceArea::EnterPosition() const {
    if (!enterPoint) {
        Engine::Log::Error("enter point null");
        return node()->Position();
    }
    return enterPoint->Position();
}

glm::vec3 PlaceArea::PlacedPosition() const { return stopPoint ? stopPoint->Position() : node()->Position(); }

void PlaceArea::Init() {
    switch (type) {
        case PlaceType::Normal:
            islock = false;
            if (unlockAnimator) unlockAnimator->SetActive(false);
            break;
        case PlaceType::Ads:
        case PlaceType::VipAds:
            islock = true;
            break;
        case PlaceType::VipIAP:
            islock = !VipSlotPackUnlocked();
            // An unowned VipIAP bay is hidden as well as locked, so opening it later takes both an
            // activation of the node and Unlock.
            node()->SetActive(!islock);
            break;
    }
}

void PlaceArea::Start() {
    button = node()->GetComponent<BoxButton>();
    // A bay without a BoxButton works normally but does not react to taps.
    if (button) button->onClick.emplace_back([this] { OnClick(); });
    if (unlockAnimator) unlockAnimator->SetActive(false);
}

void PlaceArea::OnClick() {
    if (type != PlaceType::Ads || !islock) return;
    PassengerSeams::ShowRewardedVideo(RewardPoint::place_area, RemainingPercent(), [this](bool rewarded) {
        // A video that ends without a reward leaves the bay locked, and it can be tapped again.
        if (!rewarded) return;
        Unlock();
        DataManager::Instance()->UserInfoPrefs().SetCountUnlockSlot();
    });
}

void PlaceArea::Unlock() {
    // Cleared before the OnUnlock actions run, so they already see the bay as open.
    islock = false;
    PlayEffect(unlockAnimator);
    for (const auto& action : OnUnlock) action();
    // A bay hidden for the tutorial has no running burst to hide later.
    if (node()->ActiveInHierarchy())
        StartCoroutine(HideUnlockAnimatorLater());
    else if (unlockAnimator)
        unlockAnimator->SetActive(false);
    Corvan::Framework::AudioManager::Play(type == PlaceType::VipIAP ? "UnlockSlotVip" : "UnlockSlot");
}

Engine::Task PlaceArea::HideUnlockAnimatorLater() {
    co_await Engine::RealSeconds(0.5f);
    if (unlockAnimator) unlockAnimator->SetActive(false);
}

void PlaceArea::CarStartComing(::Car* comingCar) { car = comingCar; }

void PlaceArea::ClearPlace() {
    car = nullptr;
    // Ads and VipIAP bays stay open after their bus leaves; the VipAds bay needs a new Unlock for
    // each use.
    if (type == PlaceType::VipAds) {
        islock = true;
        node()->SetActive(false);
    }
}
