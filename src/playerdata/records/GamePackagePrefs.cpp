// Pack unlocks and the free-coin flag with their events.
#include "playerdata/records/GamePackagePrefs.h"

#include "framework/events/Server.h"
#include "playerdata/events/DotKeys.h"
#include "playerdata/events/PlayerEvents.h"

using Corvan::Framework::Server;

void GamePackagePrefs::Unlock_StarterPack() {
    // The flag is set before the event goes out, so a listener that reads it back already finds
    // the pack unlocked. A repeated call raises the event again.
    starterPackUnlocked = true;
    Server::Get<OnPackageChanged>().Dispatch(PackageType::StarterPack);
}

void GamePackagePrefs::Unlock_EnjoyPack() {
    enjoyPackUnlocked = true;
    Server::Get<OnPackageChanged>().Dispatch(PackageType::EnjoyPack);
}

void GamePackagePrefs::Unlock_NoAdsPack() {
    noAdsPackUnlocked = true;
    Server::Get<OnPackageChanged>().Dispatch(PackageType::NoAds);
}

void GamePackagePrefs::Unlock_VIPSlotPack() {
    vipSlotPackUnlocked = true;
    // Both events follow the flag, so listeners of either one find the slot pack unlocked.
    Server::Get<OnVipSlotChanged>().Dispatch();
    Server::Get<OnPackageChanged>().Dispatch(PackageType::VIPSlot);
}

void GamePackagePrefs::Claim_FreeCoinShop() {
    freeCoinShopClaimed = true;
    Server::Get<OnShowDotNotifi>().Dispatch(DotKeys::shop);
}

void GamePackagePrefs::ResetDayFreeCoinShop() {
    freeCoinShopClaimed = false;
    // Claiming and resetting dispatch the same key without the new state, so a listener has to
    // read freeCoinShopClaimed to tell them apart.
    Server::Get<OnShowDotNotifi>().Dispatch(DotKeys::shop);
}
