// One advertisement's revenue as the ad mediation service reports it.
#pragma once

#include <string>

namespace Engine {

struct AdRevenueInfo {
    double revenue = 0;       // in US dollars
    std::string networkName;  // the network that served the advertisement
    std::string adUnitId;
    std::string format;       // "INTER", "REWARDED", "BANNER"
    std::string placement;
};

}  // namespace Engine
