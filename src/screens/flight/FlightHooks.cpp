/*
 * Listens for reward flights and passes each to a popup by reward type: coins to one, every other
 * type to the other.
 */
#include "screens/flight/FlightHooks.h"

#include "framework/events/Server.h"
#include "monetisation/RewardRouting.h"
#include "screens/flight/PopupCollectCoin.h"
#include "screens/flight/PopupCollectItem.h"
#include "screens/popup/PopupManager.h"

namespace FlightHooks {

namespace {

void Fly(const RewardFlight& flight) {
    // Without a popup manager the flight is dropped; it is not queued for later.
    if (!Corvan::Framework::PopupManager::Instance()) return;
    if (flight.reward.rewardType == CurrencyType::Coin)
        PopupCollectCoin::Collect(flight.from, flight.reward.number, flight.to);
    else
        PopupCollectItem::Collect(flight.reward, flight.from, flight.to);
}

}  // namespace

void Install() { Corvan::Framework::Server::Get<OnRewardFlight>().AddListener(&Fly); }

}  // namespace FlightHooks
