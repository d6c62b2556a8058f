/*
 * Turns game happenings into queued analytics items and drives the remote configuration fetch. The
 * logging methods build parameters with the helpers below and append to eventQueues, which Update
 * drains from the front. Start's availability check opens the queue by setting isInited and then
 * starts the fetch, whose callback applies the values and raises OnFetchRemoteComplete. The
 * attribution purchase is the exception: it goes straight to its own service.
 */
#include "tables/analytics/FirebaseManager.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/services/AttributionService.h"
#include "platform/services/RemoteConfigService.h"
#include "playerdata/data/DataManager.h"
#include "tables/DataConnector.h"
#include "tables/TableRows.h"
#include "tables/remote/RemoteConfigApply.h"

namespace {

Engine::AnalyticsParameter Text(std::string name, std::string value) { return {std::move(name), std::move(value)}; }
// Formats the number as text: 75 is sent as "75", where Whole sends the integer 75. Swapping the
// two helpers changes the type reported under that parameter name.
Engine::AnalyticsParameter Text(std::string name, long long value) { return {std::move(name), fmt::format("{}", value)}; }
Engine::AnalyticsParameter Whole(std::string name, long long value) {
    return {std::move(name), static_cast<std::int64_t>(value)};
}
Engine::AnalyticsParameter Real(std::string name, double value) { return {std::move(name), value}; }

// The text sent is whatever EnumName gives, so changing an enum's name there changes the reported
// value. It is copied into an owned string because the item outlives this call.
template <class E>
Engine::AnalyticsParameter Named(std::string name, E value) {
    return {std::move(name), std::string(EnumName(value))};
}

// Product names go out in lower case ("starterpack").
Engine::AnalyticsParameter Product(std::string name, ProductType product) {
    std::string text(EnumName(product));
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return {std::move(name), std::move(text)};
}

}  // namespace

void FirebaseManager::Awake() {
    SingletonDontDestroy<FirebaseManager>::Awake();
    if (!IsInstance()) return;
    isInited = false;
}

void FirebaseManager::Start() {
    // The answer may come after this object is gone, so the callback holds a handle and tests it
    // instead of capturing the raw pointer.
    Engine::Handle<FirebaseManager> self = this;
    Engine::AnalyticsService::Of(Engine::World::Current())
        .CheckAvailability([self](bool available, const std::string& status) {
            FirebaseManager* live = self.Get();
            if (!live) return;
            // Without analytics the fetch is not started either, so this class does not raise
            // OnFetchRemoteComplete and queued items stay unsent.
            if (!available) {
                Engine::Log::Warning("Analytics unavailable: {}", status);
                return;
            }
            // Set before the fetch, so sending can begin whatever the fetch's outcome.
            live->isInited = true;
            live->FetchRemoteConfig();
        });
}

void FirebaseManager::FetchRemoteConfig() {
    Engine::Handle<FirebaseManager> self = this;
    Engine::RemoteConfigService::Of(Engine::World::Current()).Fetch(0.0, [self](bool succeeded) {
        FirebaseManager* live = self.Get();
        if (!live) return;
        Engine::Log::Info("Log::: Fetch Remote Config: {}........", succeeded ? "Completed" : "Failed");
        // Runs after a failed fetch too, so values activated earlier still apply and listeners are
        // still told.
        live->ApplyRemoteConfig();
    });
}

void FirebaseManager::ApplyRemoteConfig() {
    Engine::RemoteConfigService& service = Engine::RemoteConfigService::Of(Engine::World::Current());
    service.Activate();
    // With no DataManager there are no remote settings to write, so applying is skipped but the
    // event below is still raised. The leading :: picks the free function; the plain name would
    // find this member, which takes no arguments.
    if (DataManager::HasInstance()) {
        ::ApplyRemoteConfig(service, DataManager::Instance()->RemotePrefs(), *DataConnector::Instance());
    }
    // Raised last, so listeners read the settings after they have been applied.
    OnFetchRemoteComplete.Invoke();
}

void FirebaseManager::Update() {
    // Items logged before the availability check answers wait here in their order.
    if (!isInited || eventQueues.empty()) return;
    // The item leaves the queue before it fires, so it is sent at most once and no emptied pointer
    // stays at the front. The local unique_ptr frees it on return.
    const std::unique_ptr<EventData> item = std::move(eventQueues.front());
    eventQueues.pop_front();
    item->FireEvent(Engine::AnalyticsService::Of(Engine::World::Current()));
}

void FirebaseManager::Queue(std::unique_ptr<EventData> item) { eventQueues.push_back(std::move(item)); }

void FirebaseManager::QueueEvent(std::string name, std::vector<Engine::AnalyticsParameter> parameters) {
    Queue(std::make_unique<ParatermterEventData>(std::move(name), std::move(parameters)));
}

void FirebaseManager::LogEvent(const std::string& name) {
    if (isDebug) Engine::Log::Info("{}", name);
    Queue(std::make_unique<NormalEventData>(name));
}

void FirebaseManager::LogEvent_level_start(int level) {
    LogEvent("level_start");
    // Level 5 queues "level_start" and then "level_start_5"; level 10 queues only the first.
    if (level >= 1 && level <= 9) LogEvent(fmt::format("level_start_{}", level));
}

void FirebaseManager::LogEvent_level_win() { LogEvent("level_win"); }

void FirebaseManager::LogEvent_level_lose(int complete_rate) {
    QueueEvent("level_lose", {Text("complete_rate", complete_rate)});
}

void FirebaseManager::LogEventSurrender(int completePercent) {
    // The rate is an integer here but text in "level_lose" and "booster_click", so the same
    // parameter name carries two types.
    QueueEvent("surrender", {Whole("complete_rate", completePercent)});
}

void FirebaseManager::LogEvent_play_time(long long time) {
    if (isDebug) Engine::Log::Info("play_time: {}", time);
    QueueEvent("play_time", {Text("p_time", time)});
}

void FirebaseManager::LogEvent_revive() { LogEvent("revive"); }

void FirebaseManager::LogEvent_load_time(long long time) { QueueEvent("load_time", {Text("load_time", time)}); }

void FirebaseManager::LogEvent_booster_click(int complete_rate) {
    QueueEvent("booster_click", {Text("complete_rate", complete_rate)});
}

void FirebaseManager::LogEvent_booster_show_by_gold(BoosterName boosterName, int gold, PriceStatus priceStatus) {
    QueueEvent("booster_show",
               {Named("status_show", priceStatus), Text("gold_out", gold), Named("booster_name", boosterName)});
}

void FirebaseManager::LogEvent_material_in(int amount, CoinInPoint coinInPoint) {
    QueueEvent("material_in", {Text("amount", amount), Named("from_m", coinInPoint)});
}

// The amount goes out with the sign it was given; the event name is what tells spending from
// earning.
void FirebaseManager::LogEvent_material_out(int amount, CoinOutPoint coinOutPoint) {
    QueueEvent("material_out", {Text("amount", amount), Named("from_m", coinOutPoint)});
}

void FirebaseManager::LogEvent_iap_show(ProductType productType, IAPStatusShow statusShow) {
    QueueEvent("iap_show", {Named("status_show", statusShow), Product("product_name", productType)});
}

void FirebaseManager::LogEvent_iap_purchase(IAPPoint iAPPoint, ProductType productType, double price,
                                            const std::string& currency, StatusType statusType,
                                            const std::string& issue) {
    // fmt writes the shortest digits that read back as the same double, so a price of 4.99 goes
    // out as "4.99".
    std::vector<Engine::AnalyticsParameter> parameters{Named("point", iAPPoint), Product("product_name", productType),
                                                       Text("product_value", fmt::format("{}", price)),
                                                       Text("currency", currency), Named("status", statusType)};
    // For any other status the issue text is dropped, so its content matters only on failure.
    if (statusType == StatusType::fail) parameters.push_back(Text("iap_issue", issue));
    QueueEvent("iap_purchase", std::move(parameters));
}

void FirebaseManager::LogEvent_reward_show(RewardPoint rewardPoint, AdsAction adsAction, int completeRate,
                                           double impression) {
    std::vector<Engine::AnalyticsParameter> parameters{Named("point", rewardPoint), Named("action", adsAction),
                                                       Whole("complete_rate", completeRate)};
    // The impression value is ignored for other actions, which is why callers may leave it at its
    // default of 0.
    if (adsAction == AdsAction::ad_impression) parameters.push_back(Real("value", impression));
    QueueEvent("reward_show", std::move(parameters));
}

void FirebaseManager::LogEvent_interstitial_show(InterPoint interPoint, AdsAction adsAction, double impression) {
    // Built like "reward_show", but with no completion rate.
    std::vector<Engine::AnalyticsParameter> parameters{Named("point", interPoint), Named("action", adsAction)};
    if (adsAction == AdsAction::ad_impression) parameters.push_back(Real("value", impression));
    QueueEvent("inter_show", std::move(parameters));
}

void FirebaseManager::LogEvent_Call_Interstitial() { LogEvent("ads_inter_call"); }
void FirebaseManager::LogEvent_Fail_Interstitial() { LogEvent("ads_inter_fail"); }
void FirebaseManager::LogEvent_Call_Rewarded() { LogEvent("ads_rewarded_call"); }
void FirebaseManager::LogEvent_Fail_Rewarded() { LogEvent("ads_rewarded_fail"); }

void FirebaseManager::LogEvent_rate_app(RateAction rateAction, int star) {
    QueueEvent("rate_app", {Named("action", rateAction), Text("rate", star)});
}

void FirebaseManager::LogEventProperties_Campaign(const std::string& campaign) {
    if (isDebug) Engine::Log::Info("campaign{}", campaign);
    Queue(std::make_unique<PropertyEventData>("campaign", campaign));
}

void FirebaseManager::LogEventProperties_Level(int level) {
    if (isDebug) Engine::Log::Info("level{}", level);
    // Each call queues another item, and because order is kept, the level set last is also the
    // last one sent.
    Queue(std::make_unique<PropertyEventData>("level", fmt::format("{}", level)));
}

void FirebaseManager::LogEvent_ad_impression(const Engine::AdRevenueInfo& revenue) {
    // The revenue is passed on without conversion, so it must already be in US dollars to match
    // the fixed currency text.
    QueueEvent("ad_impression", {Text("ad_platform", "Android"), Real("value", revenue.revenue), Text("currency", "USD")});
}

void FirebaseManager::LogEvent_attribution_purchase(const DB_Shop_Model& row) {
    namespace P = Engine::AttributionPurchase;
    // Sent at once, without waiting for isInited or a turn in the queue. The price is formatted as
    // a float, so 4.99f gives "4.99"; widened to double first, it would give "4.989999771118164".
    // Price and currencyCode are read from the same row and must describe the same currency.
    Engine::AttributionService::Of(Engine::World::Current())
        .LogEvent(P::kEvent, {{P::kCurrency, row.currencyCode},
                              {P::kRevenue, fmt::format("{}", row.price)},
                              {P::kContentType, row.name},
                              {P::kQuantity, "1"}});
}
