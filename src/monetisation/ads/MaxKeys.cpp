/*
 * Reads the three ad unit ids from the settings into a MaxKeys value.
 */
#include "monetisation/ads/MaxKeys.h"

#include "platform/core/Settings.h"

MaxKeys MaxKeys::From(const Engine::Settings& settings) {
    return {settings.GetString("ads.bannerID"), settings.GetString("ads.interstitialID"),
            settings.GetString("ads.rewardedID")};
}
