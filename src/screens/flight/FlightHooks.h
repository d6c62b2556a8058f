// Every credited reward the routing announces (OnRewardFlight) flies on the scene's flight popups: coins
// on PopupCollectCoin, boosters and pumpkins on PopupCollectItem. A scene without popups shows nothing.
#pragma once

namespace FlightHooks {

void Install();

}  // namespace FlightHooks
