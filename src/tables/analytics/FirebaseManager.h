// The game's one gateway to analytics and remote configuration. Every logging operation builds its
// event and queues it; once the analytics service is ready the queue is sent one item a frame, in
// order. At start the remote configuration is fetched once and its keys applied to the player's
// remote settings and the popup-configuration table.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/singleton/SingletonDontDestroy.h"
#include "platform/services/AdRevenueInfo.h"
#include "platform/ui/UiCallbackList.h"
#include "playerdata/economy/Enums.h"
#include "tables/analytics/EventData.h"

struct DB_Shop_Model;

class FirebaseManager : public Corvan::Framework::SingletonDontDestroy<FirebaseManager> {
public:
    bool isInited = false;  // the analytics service is ready
    bool isDebug = false;   // also write many events to the diagnostic log as they are queued
    // Raised on the main thread once the fetched remote values have been applied.
    Engine::UiCallbackList OnFetchRemoteComplete;

    // "level_start", and "level_start_<level>" for levels 1 to 9.
    void LogEvent_level_start(int level);
    void LogEvent_level_win();
    // "level_lose" {complete_rate}
    void LogEvent_level_lose(int complete_rate);
    // "surrender" {complete_rate (int)}
    void LogEventSurrender(int completePercent);
    // "play_time" {p_time}: whole seconds since the level started.
    void LogEvent_play_time(long long time);
    void LogEvent_revive();
    // "load_time" {load_time}: whole seconds from application start.
    void LogEvent_load_time(long long time);
    // "booster_click" {complete_rate}
    void LogEvent_booster_click(int complete_rate);
    // "booster_show" {status_show, gold_out, booster_name}; gold is 0 for a video.
    void LogEvent_booster_show_by_gold(BoosterName boosterName, int gold, PriceStatus priceStatus);
    // "material_in" {amount, from_m}
    void LogEvent_material_in(int amount, CoinInPoint coinInPoint);
    // "material_out" {amount, from_m}
    void LogEvent_material_out(int amount, CoinOutPoint coinOutPoint);
    // "iap_show" {status_show, product_name}
    void LogEvent_iap_show(ProductType productType, IAPStatusShow statusShow);
    // "iap_purchase" {point, product_name, product_value, currency, status}, and "iap_issue" on failure.
    void LogEvent_iap_purchase(IAPPoint iAPPoint, ProductType productType, double price, const std::string& currency,
                               StatusType statusType, const std::string& issue);
    // "reward_show" {point, action, complete_rate (int)}, and "value" (double) for ad_impression.
    void LogEvent_reward_show(RewardPoint rewardPoint, AdsAction adsAction, int completeRate, double impression = 0);
    // "inter_show" {point, action}, and "value" (double) for ad_impression.
    void LogEvent_interstitial_show(InterPoint interPoint, AdsAction adsAction, double impression = 0);
    void LogEvent_Call_Interstitial();  // "ads_inter_call"
    void LogEvent_Fail_Interstitial();  // "ads_inter_fail"
    void LogEvent_Call_Rewarded();      // "ads_rewarded_call"
    void LogEvent_Fail_Rewarded();      // "ads_rewarded_fail"
    // "rate_app" {action, rate}: stars, 0 for not now.
    void LogEvent_rate_app(RateAction rateAction, int star);
    // An event without parameters ("revive", "reward_max", "shop_open", "user_iap_tier0", ...).
    void LogEvent(const std::string& name);
    // The user properties "campaign" and "level".
    void LogEventProperties_Campaign(const std::string& campaign);
    void LogEventProperties_Level(int level);
    // "ad_impression" {ad_platform, value (double), currency} from an advertisement's revenue.
    void LogEvent_ad_impression(const Engine::AdRevenueInfo& revenue);
    // The attribution service's purchase event for a bought row.
    void LogEvent_attribution_purchase(const DB_Shop_Model& row);

    // Items waiting to be sent, the next first.
    const std::deque<std::unique_ptr<EventData>>& Queued() const { return eventQueues; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void FetchRemoteConfig();
    // Activates what the fetch brought (or what an earlier run activated) and applies it.
    void ApplyRemoteConfig();
    void Queue(std::unique_ptr<EventData> item);
    void QueueEvent(std::string name, std::vector<Engine::AnalyticsParameter> parameters);

    std::deque<std::unique_ptr<EventData>> eventQueues;
};
