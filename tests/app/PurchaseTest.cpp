// Purchases through the real game headless: a scripted buy runs the connectivity check, the sandbox
// store's answer and the crediting; every failure of the store leaves the player uncharged and ungranted,
// and a charge is credited exactly once however many times, and however late, it is answered.
#include <algorithm>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "StoreScenario.h"
#include "support/AnalyticsLines.h"
#include "app/ScratchDataDir.h"
#include "headless/BoardTaps.h"
#include "monetisation/purchases/QOnController.h"
#include "platform/core/Assets.h"
#include "platform/core/World.h"
#include "platform/net/ConnectivityCheck.h"
#include "platform/net/LocalHttpServer.h"
#include "platform/services/PurchaseService.h"
#include "platform/text/Json.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/data/DataManager.h"
#include "screens/hud/PopupGameplayToast.h"
#include "screens/popup/PopupLoading.h"
#include "screens/shell/PopupNoInternet.h"
#include "tables/DataConnector.h"

namespace {

using Corvan::Framework::PopupLoading;
using StoreScenario::Coins;
using StoreScenario::Play;

// Frames in a second of game time. The lengths handed to Play are frames, while the delays in the
// store's settings are seconds.
constexpr int Second = 60;

// Goes through the whole log without stopping, so a later purchase event replaces an earlier one.
// An empty result means that no purchase was reported at all, which the table of failures tells
// apart from a reported failure.
std::optional<nlohmann::json> LastPurchaseEvent(const std::filesystem::path& dataDir) {
    std::optional<nlohmann::json> last;
    for (const nlohmann::json& event : AnalyticsEvents(dataDir))
        if (event["event"] == "iap_purchase") last = event;
    return last;
}

// A game of its own for each case of a table.
struct FreshGame {
    // Sets up a complete game and plays one second, enough for a store that answers after 0.1 s to
    // deliver its offering. A constructor cannot use ASSERT, so a failed start is only recorded in
    // started, and each test has to check that before it touches the game.
    explicit FreshGame(const std::string& storeKnobs) {
        std::string error;
        started = StoreScenario::Start(world, data.Path(), storeKnobs, server.Url(), error);
        EXPECT_TRUE(started) << error;
        if (started) Play(world, "", Second);
    }
    // The order of these members matters: they are destroyed from the last to the first, so the
    // world ends while its server and its data folder still exist.
    LocalHttpServer server{LocalHttpServer::Answer(200)};
    ScratchDataDir data;
    Engine::World world;
    bool started = false;
};

class Purchases : public ::testing::Test {
protected:
    // Starts the game and waits for the offering's prices.
    void Start(const std::string& storeKnobs = R"({"answerSeconds": 0.1})") {
        std::string error;
        ASSERT_TRUE(StoreScenario::Start(world, data.Path(), storeKnobs, server.Url(), error)) << error;
        Play(world, "", Second);
        // A product has no price until the store's offering has arrived. A test that bought
        // earlier would run into the failure path for that reason and not for its own.
        ASSERT_TRUE(Controller().qOnData->Price(ProductType::Coin1)) << "the offering has not arrived";
    }
    // The pointer is followed without a check, so this may be called only after Start has brought
    // the game up.
    QOnController& Controller() { return *QOnController::Instance(); }
    Engine::PurchaseService& Store() { return Engine::PurchaseService::Of(world); }
    const GamePackagePrefs& Packs() { return DataManager::Instance()->GamePackagePrefs(); }
    std::vector<std::string> Toasts() { return PopupGameplayToast::ShownTexts(); }

    LocalHttpServer server{LocalHttpServer::Answer(200)};
    ScratchDataDir data;
    Engine::World world;
};

TEST_F(Purchases, ASuccessCreditsTheRowOnceAndFinishesTheCharge) {
    Start();
    const int before = Coins();
    // The buy runs on the first frame, and the rest of the second leaves room for the connectivity
    // check, the store's answer after 0.1 s and the crediting.
    Play(world, "0 buy Coin1 shop\n", Second);
    EXPECT_EQ(Coins(), before + 500);
    EXPECT_TRUE(Store().Unfinished().empty()) << "the charge is finished once the goods are stored";
    // Coins alone cannot tell one credit from a repeat that was later undone; the stored list must
    // hold this one transaction.
    EXPECT_EQ(Packs().creditedTransactions.size(), 1u);
    EXPECT_EQ(PopupLoading::Instance(), nullptr) << "the spinner goes with the answer";
    EXPECT_TRUE(Toasts().empty());
    const auto names = AnalyticsEventNames(data.Path());
    EXPECT_NE(std::find(names.begin(), names.end(), "user_iap_tier3"), names.end()) << "the offering's request";
    const auto purchase = LastPurchaseEvent(data.Path());
    ASSERT_TRUE(purchase);
    EXPECT_EQ((*purchase)["params"]["status"], "success");
    EXPECT_EQ((*purchase)["params"]["product_name"], "coin1");
    EXPECT_EQ((*purchase)["params"]["point"], "shop");
}

TEST_F(Purchases, TheShopsNoAdsPackUnlocksAndTheStoreEntitlesIt) {
    Start();
    Play(world, "0 buy NoAds shop\n", Second);
    // The purchase is checked on both sides: the flag in the player's data and the entitlement the
    // store itself keeps, which is a separate record.
    EXPECT_TRUE(Packs().noAdsPackUnlocked);
    ASSERT_EQ(Store().Entitlements().size(), 1u);
    EXPECT_EQ(Store().Entitlements()[0].id, "noads");
}

// Each way a purchase can fail: nothing charged, nothing granted, and the player told (or left waiting
// on the spinner, whose cancel shows after 10 s, when the store never answers).
TEST(PurchaseFailures, ChargeNothingAndGrantNothing) {
    // A row gives the store's behaviour and then what the player is left with. The cancelledToast
    // column also decides whether a purchase event is expected, because the two cases with a toast
    // are the two in which the store gave an answer.
    struct Case {
        const char* name;
        const char* knobs;
        bool offline;
        bool cancelledToast;
        bool spinnerStays;
        bool noInternet;
    };
    const Case cases[] = {
        {"cancel", R"({"answerSeconds": 0.1, "purchase": "cancel"})", false, true, false, false},
        {"error", R"({"answerSeconds": 0.1, "purchase": "error"})", false, true, false, false},
        {"never", R"({"answerSeconds": 0.1, "purchase": "never"})", false, false, true, false},
        {"offline", R"({"answerSeconds": 0.1})", true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshGame game(c.knobs);
        ASSERT_TRUE(game.started);
        Engine::World& world = game.world;
        // Taken offline only after FreshGame has played its first second, so the start and the
        // offering went through and it is the purchase that meets the missing connection.
        Engine::ConnectivityCheck::Of(world).SetOffline(c.offline);
        const int before = Coins();
        // Two seconds are plenty for an answer due after 0.1 s, and well short of the 10 s after
        // which the spinner offers its cancel. The "never" case must therefore still show the
        // spinner.
        Play(world, "0 buy EnjoyPack enjoy_pack\n", 2 * Second);
        EXPECT_EQ(Coins(), before);
        EXPECT_FALSE(DataManager::Instance()->GamePackagePrefs().enjoyPackUnlocked);
        EXPECT_TRUE(Engine::PurchaseService::Of(world).Unfinished().empty()) << "nothing was charged";
        EXPECT_TRUE(DataManager::Instance()->GamePackagePrefs().creditedTransactions.empty());
        const auto toasts = PopupGameplayToast::ShownTexts();
        // The list is tested for being empty first, because front() may not be called on an empty
        // one.
        EXPECT_EQ(!toasts.empty() && toasts.front() == "Purchase cancelled", c.cancelledToast);
        EXPECT_EQ(PopupLoading::Instance() != nullptr, c.spinnerStays);
        EXPECT_EQ(PopupNoInternet::Instance() != nullptr, c.noInternet);
        const auto purchase = LastPurchaseEvent(game.data.Path());
        EXPECT_EQ(purchase.has_value(), c.cancelledToast) << "a failed answer is reported, no answer is not";
        if (purchase) EXPECT_EQ((*purchase)["params"]["status"], "fail");
    }
}

TEST_F(Purchases, TwoAnswersToOneRequestCreditOnce) {
    Start(R"({"answerSeconds": 0.1, "purchase": "twice"})");
    const int before = Coins();
    Play(world, "0 buy Coin2 shop\n", Second);
    // Coin2 is worth 2800 coins. Crediting both answers would give 5600.
    EXPECT_EQ(Coins(), before + 2800);
    EXPECT_EQ(Packs().creditedTransactions.size(), 1u);
    EXPECT_TRUE(Store().Unfinished().empty());
}

// The store charged at once and answers after 12 s; the player gave up on the spinner at 10 s. The goods
// still arrive with the answer, once.
TEST_F(Purchases, ALateAnswerAfterTheSpinnersCancelCreditsOnce) {
    Start(R"({"answerSeconds": 0.1, "purchase": "late", "lateSeconds": 12})");
    const int before = Coins();
    // 10 * 60 + 30 frames are 10.5 s: past the 10 s at which the cancel shows, and before the
    // answer due at 12 s. Both bounds are needed for the tap below to fall in between.
    Play(world, "0 buy Coin1 shop\n", 10 * Second + 30);
    ASSERT_NE(PopupLoading::Instance(), nullptr);
    const Engine::Node* cancel = PopupLoading::Instance()->ButtonClose->node();
    ASSERT_TRUE(cancel->ActiveInHierarchy()) << "the spinner's cancel shows after its 10 s";
    // Pressed as a player would, by a tap at the middle of the button on the screen, so the button
    // has to be reachable and not just present.
    BoardTaps::Tap(world, cancel->GetComponent<Engine::RectTransform>()->ScreenBounds().Center());
    Play(world, "", 10);
    ASSERT_EQ(PopupLoading::Instance(), nullptr) << "the cancel closed the spinner";
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(Store().Unfinished().size(), 1u) << "the store holds the charge meanwhile";
    // With the 10.5 s and the few frames already played, three more seconds reach about 13.7 s,
    // beyond the answer at 12 s.
    Play(world, "", 3 * Second);
    EXPECT_EQ(Coins(), before + 500);
    EXPECT_TRUE(Store().Unfinished().empty());
}

// An offering of ten products has no position 10 (the bus pass): its price is none, and buying it runs
// the failure path instead of nothing at all. The coin packs still sell.
TEST_F(Purchases, AShortOfferingHasNoBusPassAndBuyingItFailsVisibly) {
    // The game's own catalogue is loaded and a single number in it changed, so the test follows
    // any other change to the catalogue. The edited copy goes to the scratch folder, and the
    // original stays untouched.
    Engine::Json::Value catalogue = *Engine::Json::ParseFile(Engine::Assets::Path("store/catalogue.json"));
    for (auto& offering : catalogue["offerings"])
        if (offering["id"] == "offer_iap_tier_3") offering["count"] = 10;
    const auto file = data.Path() / "catalogue.json";
    std::ofstream(file) << catalogue.dump();
    // The path is pasted into the JSON text without escaping, so it must contain no quotes or
    // backslashes. The file has to be complete by now, which it is: the temporary stream above
    // closes at the end of its statement.
    Start(R"({"answerSeconds": 0.1, "catalogue": ")" + file.string() + R"("})");
    EXPECT_FALSE(Controller().qOnData->Price(ProductType::BusPass));
    // NoAds still has a price, which shows that the offering did arrive and merely lacks the bus
    // pass.
    EXPECT_TRUE(Controller().qOnData->Price(ProductType::NoAds));
    Play(world, "0 buy BusPass bus_pass\n", Second);
    EXPECT_FALSE(DataManager::Instance()->BusPassPrefs().activateBusPass);
    EXPECT_EQ(PopupLoading::Instance(), nullptr) << "the failure path dismisses the spinner";
    ASSERT_FALSE(Toasts().empty());
    EXPECT_EQ(Toasts().front(), "Purchase cancelled");
    EXPECT_TRUE(Store().Unfinished().empty());
    // Counted only now, after the failed purchase, to show that the failure leaves the shop able
    // to sell.
    const int before = Coins();
    Play(world, "0 buy Coin1 shop\n", Second);
    EXPECT_EQ(Coins(), before + 500);
}

TEST(PurchaseRestores, GrantWhatIsActiveAndNotOwnedAndSayHowItWent) {
    // A row names what the store reports as restorable, whether the player already owns NoAds, the
    // two unlocks expected afterwards and the notice. The third row covers a pack that is active
    // and already owned: it stays unlocked, and the player is still told that the purchases are
    // restored.
    struct Case {
        const char* restore;
        bool ownedNoAds;
        bool noAds;
        bool vipSlot;
        const char* notice;
    };
    const Case cases[] = {
        {"none", false, false, false, "Nothing to restore"},
        {"error", false, false, false, "Nothing to restore"},
        {"noads", true, true, false, "Your purchases are restored"},
        {"both", false, true, true, "Your purchases are restored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.restore);
        FreshGame game(R"({"answerSeconds": 0.1})");
        ASSERT_TRUE(game.started);
        Engine::World& world = game.world;
        // Written straight into the running game's data, so ownership is in place without a
        // purchase that would leave a charge or a toast of its own.
        DataManager::Instance()->GamePackagePrefs().noAdsPackUnlocked = c.ownedNoAds;
        // The store is told its answer on frame 0 and asked on frame 1, so the setting is in force
        // before the restore starts.
        Play(world, std::string("0 store restore ") + c.restore + "\n1 restore\n", Second);
        const GamePackagePrefs& packs = DataManager::Instance()->GamePackagePrefs();
        EXPECT_EQ(packs.noAdsPackUnlocked, c.noAds);
        EXPECT_EQ(packs.vipSlotPackUnlocked, c.vipSlot);
        const auto toasts = PopupGameplayToast::ShownTexts();
        // Exactly one notice, also for "both": restoring two packs must not produce a toast for
        // each of them.
        ASSERT_EQ(toasts.size(), 1u);
        EXPECT_EQ(toasts.front(), c.notice);
        EXPECT_EQ(PopupLoading::Instance(), nullptr);
    }
}

}  // namespace

namespace {

// The offerings request fails: the shop keeps the authored prices, and a buy takes the failure path.
TEST(PurchaseOfferings, AFailedRequestKeepsTheAuthoredPricesAndBuyingFailsVisibly) {
    // The request for the offerings fails while the game still starts, so started is true although
    // no store price ever arrives.
    FreshGame game(R"({"answerSeconds": 0.1, "offerings": "error"})");
    ASSERT_TRUE(game.started);
    // The store has no price for Coin1, so the shop's figures can only come from the table row
    // read below.
    EXPECT_FALSE(QOnController::Instance()->qOnData->Price(ProductType::Coin1));
    const DB_Shop_Model* row = DataConnector::Instance()->DB_Shop.GetModelCheckNull(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->currencyCode, "USD");
    EXPECT_FLOAT_EQ(row->price, 0.99f);
    const int before = Coins();
    // Without an offering there is nothing to buy from, yet the player must still get the same
    // visible message as after a cancelled purchase, with no coins added and no charge left open.
    Play(game.world, "0 buy Coin1 shop\n", Second);
    EXPECT_EQ(Coins(), before);
    ASSERT_FALSE(PopupGameplayToast::ShownTexts().empty());
    EXPECT_EQ(PopupGameplayToast::ShownTexts().front(), "Purchase cancelled");
    EXPECT_TRUE(Engine::PurchaseService::Of(game.world).Unfinished().empty());
}

}  // namespace
