// The ad units of the mediation account: deployment settings "ads.bannerID", "ads.interstitialID",
// "ads.rewardedID" (16 lowercase hexadecimal digits each), and the account key "ads.sdkKey".
#pragma once

#include <string>

namespace Engine {
class Settings;
}

struct MaxKeys {
    std::string bannerID;
    std::string interstitialID;
    std::string rewardedID;

    static MaxKeys From(const Engine::Settings& settings);
};
