/*
 * Forwards ad events to FirebaseManager and revenue to both the analytics and the attribution
 * trackers. MaxAdsManager calls in here as ads are displayed, paid for and closed; nothing is
 * stored here between calls.
 */
#include "monetisation/ads/AdAnalytics.h"

#include "tables/analytics/FirebaseManager.h"
#include "tables/analytics/TrackingRevenueConnector.h"

namespace AdAnalytics {

namespace {

// Dereferenced without a null test, so the FirebaseManager instance must exist before the first
// event is sent.
FirebaseManager& Analytics() { return *FirebaseManager::Instance(); }

}  // namespace

void InterCall() { Analytics().LogEvent_Call_Interstitial(); }
void InterFail() { Analytics().LogEvent_Fail_Interstitial(); }

void InterShow(InterPoint point, AdsAction action, double value) {
    Analytics().LogEvent_interstitial_show(point, action, value);
}

void RewardShow(RewardPoint point, AdsAction action, int completeRate, double value) {
    Analytics().LogEvent_reward_show(point, action, completeRate, value);
}

void RewardedCall() { Analytics().LogEvent_Call_Rewarded(); }
void RewardedFail() { Analytics().LogEvent_Fail_Rewarded(); }
void RewardMax() { Analytics().LogEvent("reward_max"); }
void RewardInter() { Analytics().LogEvent("reward_inter"); }

void Revenue(const Engine::AdRevenueInfo& revenue) {
    TrackingRevenueConnector::TrackRevenueToFirebase(&revenue);
    TrackingRevenueConnector::TrackRevenueToAttribution(&revenue);
}

}  // namespace AdAnalytics
