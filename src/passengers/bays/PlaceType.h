// The kind of a parking bay; the values are part of the scene data.
#pragma once

enum class PlaceType : int {
    Normal = 0,  // always open
    Ads = 1,     // locked each level until a rewarded video (or the first revive offer) opens it
    VipIAP = 2,  // exists only while the VIP slot pack is owned; then open
    VipAds = 3,  // the VIP parking booster's bay: locked, hidden, never offered by the row's searches
};
