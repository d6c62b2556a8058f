// The analytics vocabulary as the service receives it (names, parameter order and value types), the
// queue that holds events until the service is ready and then sends one a frame, and the revenue
// conversion.
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/services/AttributionService.h"
#include "tables/TableRows.h"
#include "tables/analytics/FirebaseManager.h"
#include "tables/analytics/TrackingRevenueConnector.h"

namespace {

constexpr float Frame = 1.0f / 60.0f;

// An event as the test reads it: text quoted, 64-bit integers bare, doubles marked.
std::string Typed(const std::string& name, const std::vector<Engine::AnalyticsParameter>& parameters) {
    // The spelling of each value shows its type: a rate of 37 reads complete_rate="37" when sent
    // as text and complete_rate=37 when sent as an integer, so a changed parameter type breaks a
    // comparison even where the number is the same.
    std::string line = name;
    for (const auto& [key, value] : parameters) {
        if (const auto* text = std::get_if<std::string>(&value)) line += fmt::format(" {}=\"{}\"", key, *text);
        else if (const auto* whole = std::get_if<std::int64_t>(&value)) line += fmt::format(" {}={}", key, *whole);
        else line += fmt::format(" {}={}(double)", key, std::get<double>(value));
    }
    return line;
}

// Stands in for the analytics service and writes down what reaches it as readable lines. It keeps
// only a reference to the caller's list, which must therefore exist for as long as calls can
// arrive.
class RecordingAnalytics final : public Engine::AnalyticsService {
public:
    explicit RecordingAnalytics(bool available, std::vector<std::string>& sent) : available(available), sent(sent) {}
    void CheckAvailability(std::function<void(bool, std::string)> onAnswer) override {
        // The answer is posted to the world's inbox and not given inside the call, so the manager
        // stays unready until the world handles its inbox. The tests depend on that gap to log
        // events before the service is ready. The posted function holds this object's address, so
        // the object has to be alive when it runs.
        Engine::World::Current().inbox.Post([this, onAnswer = std::move(onAnswer)] { onAnswer(available, "status"); });
    }
    void LogEvent(const std::string& name, const std::vector<Engine::AnalyticsParameter>& parameters) override {
        sent.push_back(Typed(name, parameters));
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        // Properties go into the same list as events, with a "property" prefix, so one comparison
        // covers both kinds and their order.
        sent.push_back("property " + name + "=" + value);
    }

private:
    bool available;
    std::vector<std::string>& sent;
};

// Records revenue reports and events for attribution in a list of its own, apart from the
// analytics one, so a test can tell which service a call reached.
class RecordingAttribution final : public Engine::AttributionService {
public:
    explicit RecordingAttribution(std::vector<std::string>& sent) : sent(sent) {}
    // The listener is dropped and the same id, 0, is returned each time: no conversion data ever
    // arrives in these tests.
    ListenerId AddConversionListener(std::function<void(const Engine::ConversionData&)>) override { return 0; }
    void RemoveConversionListener(ListenerId) override {}
    std::string UserId() const override { return {}; }
    void LogAdRevenue(const Engine::AdRevenueReport& r) override {
        std::string line = fmt::format("revenue {} {} {}", r.monetisationNetwork, r.currency, r.revenue);
        for (const auto& [key, value] : r.extra) line += fmt::format(" {}={}", key, value);
        sent.push_back(line);
    }
    void LogEvent(const std::string& name, const std::map<std::string, std::string>& values) override {
        std::string line = name;
        // A std::map is walked in key order, so the recorded line lists its values alphabetically
        // whatever order the sender filled them in. The expected purchase line below relies on
        // this: content_type, currency, quantity, revenue.
        for (const auto& [key, value] : values) line += fmt::format(" {}={}", key, value);
        sent.push_back(line);
    }

private:
    std::vector<std::string>& sent;
};

class FirebaseManagerTest : public ::testing::Test {
protected:
    // Both recorders are installed before the manager is asked for, so that it meets them and no
    // other service from its first call. The flag becomes the availability answer, which arrives
    // only once the world is stepped; right after this call the manager is not ready yet.
    void Open(bool available) {
        Engine::AnalyticsService::Install(world, std::make_unique<RecordingAnalytics>(available, sent));
        Engine::AttributionService::Install(world, std::make_unique<RecordingAttribution>(attributed));
        firebase = FirebaseManager::Instance();
    }
    // Steps until the queue is empty (at most `frames`); what was sent.
    const std::vector<std::string>& Drain(int frames = 200) {
        // An empty queue alone does not end the loop, because the service may not have answered
        // yet; both conditions have to hold. With a manager that is ready and has nothing queued,
        // no step is made at all. The frame limit ends the loop when the service never becomes
        // available.
        for (int i = 0; i < frames && !(firebase->isInited && firebase->Queued().empty()); ++i) world.Step(Frame);
        return sent;
    }

    Engine::World world;
    std::vector<std::string> sent;
    std::vector<std::string> attributed;
    FirebaseManager* firebase = nullptr;
};

// One call, or a few, on the manager and the complete list of lines expected from it, so an
// unexpected extra event fails the case just as a missing one does.
struct VocabularyCase {
    std::function<void(FirebaseManager&)> log;
    std::vector<std::string> sent;
};

TEST_F(FirebaseManagerTest, EachOperationSendsItsEventWithItsParametersInOrderAndType) {
    // Several pairs of cases fix a rule between them. Level 3 adds a numbered event, level 10 does
    // not. The completion rate is text for level_lose but an integer for surrender. An empty
    // purchase issue leaves iap_issue out. A value is sent with ad_impression only: the click_ad
    // case passes 0.5 and expects no value parameter.
    const VocabularyCase cases[] = {
        {[](FirebaseManager& f) { f.LogEvent_level_start(3); }, {"level_start", "level_start_3"}},
        {[](FirebaseManager& f) { f.LogEvent_level_start(10); }, {"level_start"}},
        {[](FirebaseManager& f) { f.LogEvent_level_win(); }, {"level_win"}},
        {[](FirebaseManager& f) { f.LogEvent_level_lose(37); }, {"level_lose complete_rate=\"37\""}},
        {[](FirebaseManager& f) { f.LogEventSurrender(37); }, {"surrender complete_rate=37"}},
        {[](FirebaseManager& f) { f.LogEvent_play_time(42); }, {"play_time p_time=\"42\""}},
        {[](FirebaseManager& f) { f.LogEvent_revive(); }, {"revive"}},
        {[](FirebaseManager& f) { f.LogEvent_load_time(3); }, {"load_time load_time=\"3\""}},
        {[](FirebaseManager& f) { f.LogEvent_booster_click(55); }, {"booster_click complete_rate=\"55\""}},
        {[](FirebaseManager& f) { f.LogEvent_booster_show_by_gold(BoosterName::vip_parking, 0, PriceStatus::ad_reward); },
         {"booster_show status_show=\"ad_reward\" gold_out=\"0\" booster_name=\"vip_parking\""}},
        {[](FirebaseManager& f) { f.LogEvent_material_in(500, CoinInPoint::win_x2_reward); },
         {"material_in amount=\"500\" from_m=\"win_x2_reward\""}},
        {[](FirebaseManager& f) { f.LogEvent_material_out(90, CoinOutPoint::revival_1); },
         {"material_out amount=\"90\" from_m=\"revival_1\""}},
        {[](FirebaseManager& f) { f.LogEvent_iap_show(ProductType::StarterPack, IAPStatusShow::auto_); },
         {"iap_show status_show=\"auto\" product_name=\"starterpack\""}},
        {[](FirebaseManager& f) {
             f.LogEvent_iap_purchase(IAPPoint::shop, ProductType::Coin3, 4.99, "EUR", StatusType::success, "");
         },
         {"iap_purchase point=\"shop\" product_name=\"coin3\" product_value=\"4.99\" currency=\"EUR\" status=\"success\""}},
        {[](FirebaseManager& f) {
             f.LogEvent_iap_purchase(IAPPoint::bus_pass, ProductType::BusPass, 9.99, "USD", StatusType::fail, "cancelled");
         },
         {"iap_purchase point=\"bus_pass\" product_name=\"buspass\" product_value=\"9.99\" currency=\"USD\" "
          "status=\"fail\" iap_issue=\"cancelled\""}},
        {[](FirebaseManager& f) { f.LogEvent_reward_show(RewardPoint::revival_1, AdsAction::click_ad, 40, 0.5); },
         {"reward_show point=\"revival_1\" action=\"click_ad\" complete_rate=40"}},
        {[](FirebaseManager& f) { f.LogEvent_reward_show(RewardPoint::place_area, AdsAction::ad_impression, 40, 0.0125); },
         {"reward_show point=\"place_area\" action=\"ad_impression\" complete_rate=40 value=0.0125(double)"}},
        {[](FirebaseManager& f) { f.LogEvent_interstitial_show(InterPoint::win, AdsAction::ad_show); },
         {"inter_show point=\"win\" action=\"ad_show\""}},
        {[](FirebaseManager& f) { f.LogEvent_interstitial_show(InterPoint::next_stage, AdsAction::ad_impression, 2.0); },
         {"inter_show point=\"next_stage\" action=\"ad_impression\" value=2(double)"}},
        {[](FirebaseManager& f) {
             f.LogEvent_Call_Interstitial();
             f.LogEvent_Fail_Interstitial();
             f.LogEvent_Call_Rewarded();
             f.LogEvent_Fail_Rewarded();
         },
         {"ads_inter_call", "ads_inter_fail", "ads_rewarded_call", "ads_rewarded_fail"}},
        {[](FirebaseManager& f) { f.LogEvent_rate_app(RateAction::not_now, 0); }, {"rate_app action=\"not_now\" rate=\"0\""}},
        {[](FirebaseManager& f) { f.LogEvent("user_roasd7_tier2"); }, {"user_roasd7_tier2"}},
        {[](FirebaseManager& f) { f.LogEvent_ad_impression({.revenue = 0.02}); },
         {"ad_impression ad_platform=\"Android\" value=0.02(double) currency=\"USD\""}},
        {[](FirebaseManager& f) {
             f.LogEventProperties_Campaign("spring_cpa");
             f.LogEventProperties_Level(12);
         },
         {"property campaign=spring_cpa", "property level=12"}},
    };
    // One manager serves all the cases. The first Drain also waits for the service to answer;
    // later cases begin with a manager that is ready and an emptied queue.
    Open(true);
    for (const VocabularyCase& c : cases) {
        // The list is shared by all the cases, so without this each comparison would also see the
        // lines of the cases before it.
        sent.clear();
        c.log(*firebase);
        EXPECT_EQ(Drain(), c.sent);
    }
}

TEST_F(FirebaseManagerTest, EventsLoggedBeforeTheServiceIsReadyAreSentOneAFrameInOrder) {
    Open(true);
    // No step has been made since Open, so the service's answer is still waiting and all ten
    // events have to be held in the queue.
    for (int i = 0; i < 10; ++i) firebase->LogEvent(fmt::format("e{}", i));
    int frames = 0;
    // The limit of ten frames keeps a manager that never becomes ready from hanging the test; the
    // assertion after the loop then reports it.
    while (!firebase->isInited && frames < 10) {
        world.Step(Frame);
        ++frames;
    }
    ASSERT_TRUE(firebase->isInited);
    EXPECT_LE(sent.size(), 1u) << "at most the first goes out in the frame the service became ready";
    // The frame that made the service ready may or may not have sent an event, and both are
    // accepted. With 1 already sent, the loop runs nine times and expects totals of 2 to 10; with
    // 0 it runs ten times and expects 1 to 10.
    const size_t already = sent.size();
    for (size_t i = 1; i <= 10 - already; ++i) {
        world.Step(Frame);
        EXPECT_EQ(sent.size(), already + i) << "one a frame";
    }
    std::vector<std::string> expected;
    for (int i = 0; i < 10; ++i) expected.push_back(fmt::format("e{}", i));
    // The counts above prove the pace only; this comparison proves that e0 to e9 went out in the
    // order they were logged, with none lost or repeated.
    EXPECT_EQ(sent, expected);
}

TEST_F(FirebaseManagerTest, AnUnavailableServiceSendsNothingAndTheQueueKeepsEverything) {
    const Engine::Log::Capture log;
    Open(false);
    firebase->LogEvent_level_win();
    firebase->LogEvent_revive();
    // Thirty frames leave ample time for the refusal to arrive and for a wrongly running queue to
    // send both events.
    for (int i = 0; i < 30; ++i) world.Step(Frame);
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(firebase->isInited);
    EXPECT_EQ(firebase->Queued().size(), 2u);
    // "status" is the text the recording service gives with its answer, so finding it in the log
    // shows that the service's own reason is passed on.
    EXPECT_TRUE(log.Contains("Analytics unavailable: status"));
}

TEST_F(FirebaseManagerTest, RevenueGoesToAnalyticsAndAttributionAndAPurchaseToAttribution) {
    Open(true);
    const Engine::AdRevenueInfo revenue{.revenue = 0.25, .networkName = "network"};
    TrackingRevenueConnector::TrackRevenueToFirebase(&revenue);
    TrackingRevenueConnector::TrackRevenueToAttribution(&revenue);
    // A null report must be ignored by both functions: besides a crash, any line it produced would
    // show up as an extra entry in the exact lists compared below.
    TrackingRevenueConnector::TrackRevenueToFirebase(nullptr);
    TrackingRevenueConnector::TrackRevenueToAttribution(nullptr);
    DB_Shop_Model row;
    row.name = "Starter Pack";
    // 2.99f is not exactly 2.99 and would print as 2.9900000095... if merely widened to a double.
    // The expected revenue=2.99 therefore also checks how the price is turned into text.
    row.price = 2.99f;
    row.currencyCode = "EUR";
    firebase->LogEvent_attribution_purchase(row);
    // Analytics events pass through the queue, so the world has to be stepped before they can be
    // compared. The purchase is absent from this list: it goes to attribution alone.
    EXPECT_EQ(Drain(), std::vector<std::string>{"ad_impression ad_platform=\"Android\" value=0.25(double) currency=\"USD\""});
    // The extra parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the comma between the two list entries.
    EXPECT_EQ(attributed, (std::vector<std::string>{
                              "revenue ad_mediation USD 0.25 ad_format=unit ad_source=ad_mediation",
                              "purchase content_type=Starter Pack currency=EUR quantity=1 revenue=2.99"}));
}

TEST(TrackingRevenueConnector, ConvertRevenueScalesAdmobMicrosAndFlagsLargeValues) {
    const Engine::Log::Capture log;
    // Admob amounts are in millionths: 2500000 / 1000000 = 2.5.
    EXPECT_DOUBLE_EQ(TrackingRevenueConnector::ConvertRevenue(2500000, RevenueSource::Admob), 2.5);
    // From any other source the amount is taken as it is. The large value is still returned
    // unchanged; the warning only reports it.
    EXPECT_DOUBLE_EQ(TrackingRevenueConnector::ConvertRevenue(2500000, RevenueSource::Any), 2500000);
    EXPECT_EQ(log.Count(Engine::Log::Level::Warning), 1);
    EXPECT_TRUE(log.Contains("Impression Fail: 2500000////////////////// Check"));
    EXPECT_DOUBLE_EQ(TrackingRevenueConnector::ConvertRevenue(999.5, RevenueSource::Any), 999.5);
    // The count stays at 1, so 999.5 raised no warning. These cases place the limit somewhere
    // between 999.5 and 2500000 without fixing it exactly.
    EXPECT_EQ(log.Count(Engine::Log::Level::Warning), 1);
}

}  // namespace
