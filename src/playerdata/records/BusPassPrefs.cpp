// Season-pass reward lines: claiming and growing the tracks.
#include "playerdata/records/BusPassPrefs.h"

#include <utility>

#include "framework/events/Server.h"
#include "playerdata/events/DotKeys.h"
#include "playerdata/events/PlayerEvents.h"

void BusPassDataPrefs::Claim() {
    itemState = ItemState::CLAIMED;
    Corvan::Framework::Server::Get<OnShowDotNotifi>().Dispatch(DotKeys::pumpkin);
}

void BusPassPrefs::OnLoad(const PrefsLoadContext& context) {
    EnsureLines(context.busPassFreeLines, context.busPassIapLines);
}

void BusPassPrefs::EnsureLines(int freeLines, int iapLines) {
    for (auto [track, count] : {std::pair{&lstBusPassDataPrefs_Free, freeLines}, std::pair{&lstBusPassDataPrefs_IAP, iapLines}}) {
        while (static_cast<int>(track->size()) < count) {
            track->push_back({static_cast<int>(track->size()), ItemState::LOCKED});
        }
    }
}
