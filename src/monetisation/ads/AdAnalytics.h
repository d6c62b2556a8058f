// The analytics events of the ads, in one place so the entry points and the notices send the same
// names and parameters.
#pragma once

#include "platform/services/AdRevenueInfo.h"
#include "playerdata/economy/Enums.h"

namespace AdAnalytics {

void InterCall();
void InterFail();
void InterShow(InterPoint point, AdsAction action, double value = 0);
void RewardShow(RewardPoint point, AdsAction action, int completeRate, double value = 0);
void RewardedCall();
void RewardedFail();
void RewardMax();
void RewardInter();
// Revenue of one impression, to analytics and attribution.
void Revenue(const Engine::AdRevenueInfo& revenue);

}  // namespace AdAnalytics
