/*
 * Sets each offer button's visibility from the stored ownership flags. The three nodes must be
 * assigned before RefreshAll, which goes through all of them.
 */
#include "screens/shell/PackButtons.h"

#include "platform/scene/Node.h"
#include "playerdata/data/DataManager.h"

bool PackButtons::Refresh(PackageType pack) const {
    const GamePackagePrefs& packs = DataManager::Instance()->GamePackagePrefs();
    switch (pack) {
        // Owning just one of the two packs keeps the shared button visible.
        case PackageType::StarterPack:
        case PackageType::EnjoyPack: starterEnjoy->SetActive(!(packs.starterPackUnlocked && packs.enjoyPackUnlocked)); return true;
        case PackageType::VIPSlot: vipSlot->SetActive(!packs.vipSlotPackUnlocked); return true;
        case PackageType::NoAds: noAds->SetActive(!packs.noAdsPackUnlocked); return true;
        default: return false;
    }
}

void PackButtons::RefreshAll() const {
    // StarterPack covers EnjoyPack too, since both refresh the same button.
    for (PackageType pack : {PackageType::StarterPack, PackageType::VIPSlot, PackageType::NoAds}) Refresh(pack);
}
