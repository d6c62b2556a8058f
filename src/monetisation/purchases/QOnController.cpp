/*
 * Connects offerings, purchases and restores to the player's data, analytics and the selling
 * screens. An offering request loads products through QOnData and passes their prices to the
 * tables. A purchase notes its intent first, and its charge later arrives in CreditTransaction,
 * either from the purchase's answer or from the pending listener set in Awake. Both routes share
 * the credited ids and intents in the player's data. Callbacks look the controller and its screens
 * up again when they run, since either may be gone by then.
 */
#include "monetisation/purchases/QOnController.h"

#include <algorithm>
#include <optional>

#include "monetisation/acquisition/CampaignController.h"
#include "monetisation/purchases/OfferingChoice.h"
#include "monetisation/RewardRouting.h"
#include "monetisation/purchases/PurchaseGoods.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "playerdata/data/DataManager.h"
#include "tables/DataConnector.h"
#include "tables/analytics/FirebaseManager.h"

namespace {

Engine::PurchaseService& Store() { return Engine::PurchaseService::Of(Engine::World::Current()); }

// Bounds the casts from list position to ProductType, so a longer store list cannot produce a
// value outside the enum.
constexpr std::size_t ProductCount = EnumNames<ProductType>::names.size();

// Position becomes product: the record at index 2 is listed as ProductType value 2. Records past
// the last product are dropped, and a missing currency symbol becomes an empty string.
std::vector<StoreProduct> ForTables(const std::vector<Engine::StoreProductRecord>& records) {
    std::vector<StoreProduct> products;
    for (std::size_t i = 0; i < records.size() && i < ProductCount; ++i) {
        const Engine::StoreProductRecord& record = records[i];
        products.push_back({static_cast<ProductType>(i), static_cast<float>(record.price), record.priceText,
                            record.currencyCode, record.offerCurrencySymbol.value_or("")});
    }
    return products;
}

// "iap_purchase" with the row's price and currency; a success also goes to the attribution service.
void LogPurchaseEvent(IAPPoint point, ProductType product, StatusType status, const std::string& issue) {
    // Without a row the purchase is still logged, with price 0 and no currency, but nothing goes
    // to attribution.
    const DB_Shop_Model* row = PurchaseGoods::RowOf(*DataConnector::Instance(), product);
    FirebaseManager& analytics = *FirebaseManager::Instance();
    analytics.LogEvent_iap_purchase(point, product, row ? row->price : 0.0, row ? row->currencyCode : "", status, issue);
    if (row && status == StatusType::success) analytics.LogEvent_attribution_purchase(*row);
}

}  // namespace

void QOnController::Awake() {
    SingletonDontDestroy<QOnController>::Awake();
    if (!IsInstance()) return;
    qOnData = node()->AddComponent<QOnData>();
    // Charges the store still holds from an earlier run come through here once the store initialises.
    Store().SetPendingListener([](const Engine::StoreTransaction& transaction) {
        // The listener captures no pointer and looks the controller up on each call, so it holds
        // nothing that could outlive the controller.
        if (HasInstance()) Instance()->CreditTransaction(transaction);
    });
}

void QOnController::GetProductsQOn() { RequestOffering(ChooseOffering(CampaignController::Instance()->campaignData)); }

void QOnController::GetProductIAAByOffer(bool _offertier0, bool _offertier1, bool _offertier2, bool _offertier3,
                                         bool _typeiaa) {
    RequestOffering(ChooseOfferingIAA(_offertier0, _offertier1, _offertier2, _offertier3, _typeiaa));
}

void QOnController::RequestOffering(const std::optional<OfferingChoice>& choice) {
    // Without a choice no event is sent and the products already loaded stay current.
    if (!choice) return Engine::Log::Info("No offering for this segment and tier");
    Engine::Log::Info("{}", choice->diagnostic);
    FirebaseManager::Instance()->LogEvent(choice->event);
    LoadOffering(choice->offerId);
}

void QOnController::LoadOffering(const std::string& offerId) {
    // The answer comes later, so the lambda holds a handle; if the component is gone by then, the
    // tables are not updated.
    Engine::Handle<QOnData> data(qOnData);
    qOnData->GetProductsByOfferId(offerId, [data] {
        if (data) DataConnector::Instance()->OnGetProductCompleted(ForTables(data->products));
    });
}

void QOnController::NotePurchaseIntent(const std::string& productId, ProductType product, IAPPoint point) {
    DataManager& manager = *DataManager::Instance();
    std::vector<PurchaseIntent>& intents = manager.GamePackagePrefs().purchaseIntents;
    // One intent is kept per store product id and the latest wins: a pack tried in the shop and
    // then at its own offer is credited as sold by the offer.
    auto it = std::find_if(intents.begin(), intents.end(), [&](const PurchaseIntent& i) { return i.productId == productId; });
    if (it == intents.end()) intents.push_back({productId, product, point});
    else *it = {productId, product, point};
    manager.OnSaveData();
}

void QOnController::CreditTransaction(const Engine::StoreTransaction& transaction) {
    DataManager& manager = *DataManager::Instance();
    std::vector<std::string>& credited = manager.GamePackagePrefs().creditedTransactions;
    // A repeated id adds no goods, but Finish is called again: an earlier run may have stopped
    // after saving and before finishing, and the store would keep handing the charge over.
    if (std::find(credited.begin(), credited.end(), transaction.id) != credited.end()) {
        Engine::Log::Info("Purchase {} is credited already; finished with the store", transaction.id);
        Store().Finish(transaction.id);
        return;
    }
    const std::vector<PurchaseIntent>& intents = manager.GamePackagePrefs().purchaseIntents;
    auto intent = std::find_if(intents.begin(), intents.end(),
                               [&](const PurchaseIntent& i) { return i.productId == transaction.productId; });
    // The noted intent comes first because it knows the selling screen. Failing that, the position
    // in the loaded list gives the product and DefaultPoint the screen, so a match at index 2
    // becomes ProductType value 2. With no intent and no loaded list, the goods stay unknown.
    std::optional<PurchaseIntent> sold;
    if (intent != intents.end()) sold = *intent;
    for (std::size_t i = 0; !sold && qOnData && i < qOnData->products.size() && i < ProductCount; ++i)
        if (qOnData->products[i].identifier == transaction.productId) {
            const auto product = static_cast<ProductType>(i);
            sold = PurchaseIntent{transaction.productId, product, PurchaseGoods::DefaultPoint(product)};
        }
    if (!sold) {
        Engine::Log::Error("Purchase {} of {} not credited yet: the game cannot tell its goods; the store keeps it",
                           transaction.id, transaction.productId);
        return;
    }
    // A refused credit returns before the id is recorded, so a later handover of the same charge
    // can try again.
    if (!PurchaseGoods::Credit(manager.GameData(), *DataConnector::Instance(), sold->product, sold->point)) return;
    // Must come before OnSaveData, so that the goods and the id go into the same write.
    credited.push_back(transaction.id);
    Engine::Log::Info("Purchase {} of {} credited", transaction.id, EnumName(sold->product));
    LogPurchaseEvent(sold->point, sold->product, StatusType::success, "");
    // Finished only once the goods and the id are stored together: until then the store hands it over again.
    if (manager.OnSaveData()) Store().Finish(transaction.id);
    else Engine::Log::Error("Purchase {} stays unfinished with the store until the goods are stored", transaction.id);
}

void QOnController::BuyFromScreen(ProductType product, IAPPoint point, std::function<void()> onGranted) {
    if (!screens) return Engine::Log::Error("Purchase of {} refused: no screens to run it", EnumName(product));
    screens->CheckConnection([product, point, onGranted = std::move(onGranted)] {
        // The connection check may answer after the controller has gone; the purchase is then not
        // started.
        if (!HasInstance()) return;
        QOnController& self = *Instance();
        self.qOnData->BuyPurchaseItem(
            product, point,
            [onGranted] {
                // The spinner goes first, then the screen's own continuation, which runs even if
                // the screens have been cleared. Success is not logged here because
                // CreditTransaction does that.
                if (HasInstance() && Instance()->screens) Instance()->screens->DismissSpinner();
                if (onGranted) onGranted();
            },
            [product, point](const std::string& error) {
                // Logged before the screens are checked, so a failure is counted even when there
                // is no screen left to show it.
                LogPurchaseEvent(point, product, StatusType::fail, error);
                if (!HasInstance() || !Instance()->screens) return;
                Instance()->screens->DismissSpinner();
                Instance()->screens->ShowPurchaseCancelled();
            });
    });
}

void QOnController::RestoreFromSettings() {
    if (!screens) return Engine::Log::Error("Restore refused: no screens to run it");
    screens->CheckConnection([] {
        if (!HasInstance()) return;
        Instance()->qOnData->Restores(
            [](bool noAds, bool vipSlot) {
                GameData& data = DataManager::Instance()->GameData();
                const TableSet& tables = *DataConnector::Instance();
                // Rows 2 and 3 are the NoAds and Vipslot rows of PackRow in PurchaseGoods. A pack
                // whose flag is already set is skipped, yet the success notification still shows.
                if (noAds && !data.GamePackagePrefs.noAdsPackUnlocked) {
                    RewardRouting::GrantPackRow(data, tables, 2, CoinInPoint::restore_pack);
                    data.GamePackagePrefs.Unlock_NoAdsPack();
                }
                if (vipSlot && !data.GamePackagePrefs.vipSlotPackUnlocked) {
                    RewardRouting::GrantPackRow(data, tables, 3, CoinInPoint::restore_pack);
                    data.GamePackagePrefs.Unlock_VIPSlotPack();
                }
                // Checked only after the grants, so the entitlements reach the player even when
                // the screens have gone.
                if (!HasInstance() || !Instance()->screens) return;
                Instance()->screens->DismissSpinner();
                Instance()->screens->ShowNotification("Setting/txt_restore_success");
            },
            [] {
                if (!HasInstance() || !Instance()->screens) return;
                Instance()->screens->DismissSpinner();
                Instance()->screens->ShowNotification("Setting/txt_restore_failed");
            });
    });
}
