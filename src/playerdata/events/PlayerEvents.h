// The change events that player records raise on the event bus, dispatched right after the change.
#pragma once

#include <string>

#include "framework/events/BaseEvent.h"
#include "playerdata/economy/Enums.h"

struct OnCoinChanged : Corvan::Framework::BaseEvent<int> {};                     // new coin balance
struct OnBoosterChanged : Corvan::Framework::BaseEvent<BoosterType, int> {};     // booster, its new stock
struct OnPumpkinChanged : Corvan::Framework::BaseEvent<int, bool> {};            // pumpkins, level gained
struct OnBusPassChanged : Corvan::Framework::BaseEvent<> {};                     // season pass activated
struct OnShowDotNotifi : Corvan::Framework::BaseEvent<std::string> {};           // dot key (DotKeys)
struct OnPackageChanged : Corvan::Framework::BaseEvent<PackageType> {};          // pack unlocked
struct OnSettingChanged : Corvan::Framework::BaseEvent<> {};                     // music switched
struct OnVipSlotChanged : Corvan::Framework::BaseEvent<> {};                     // VIP slot bay opened
// Raised by the board once its No Ads introduction closes, not by GameInfoPrefs::SetAcceptShowBanner,
// which the board calls before it shows the offer.
struct OnAcceptShowBannerChanged : Corvan::Framework::BaseEvent<> {};            // banners may show now
