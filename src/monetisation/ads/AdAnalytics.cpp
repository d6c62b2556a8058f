#include "monetisation/ads/AdAnalytics.h"

#include "platform/core/Log.h"

namespace AdAnalytics {

void InterCall() { Engine::Log::Info("Analytics event \"ads_inter_call\""); }
void InterFail() { Engine::Log::Info("Analytics event \"ads_inter_fail\""); }

void InterShow(InterPoint point, AdsAction action, double value) {
    Engine::Log::Info("Analytics event \"inter_show\" point={} action={} value={}", EnumName(point), EnumName(action), value);
}

void RewardShow(RewardPoint point, AdsAction action, int completeRate, double value) {
    Engine::Log::Info("Analytics event \"reward_show\" point={} action={} complete_rate={} value={}", EnumName(point),
                      EnumName(action), completeRate, value);
}

void RewardedCall() { Engine::Log::Info("Analytics event \"ads_rewarded_call\""); }
void RewardedFail() { Engine::Log::Info("Analytics event \"ads_rewarded_fail\""); }
void RewardMax() { Engine::Log::Info("Analytics event \"reward_max\""); }
void RewardInter() { Engine::Log::Info("Analytics event \"reward_inter\""); }

void Revenue(const char* format, double revenue) {
    Engine::Log::Info("Ad revenue {} of a {} impression", revenue, format);
}

}  // namespace AdAnalytics
