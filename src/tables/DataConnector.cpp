/*
 * Loads the tables once when the singleton awakes, then serves rows from them and overwrites
 * authored prices with the store's. A folder given to Configure must be in the world's services
 * before Awake runs, as it is read only there. When the product list arrives, each row is matched
 * to a usable store record and changed in place, so row pointers already handed out see the new
 * prices. Listeners are told once, after the last row.
 */
#include "tables/DataConnector.h"

#include <cmath>

#include "framework/utils/Helper.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "playerdata/data/DataManager.h"
#include "tables/PriceText.h"

void DataConnector::Configure(Engine::World& world, const std::filesystem::path& assetsDir) {
    world.services.Emplace<DataConnectorOptions>(DataConnectorOptions{assetsDir});
}

void DataConnector::Awake() {
    SingletonDontDestroy<DataConnector>::Awake();
    // An object that is not the singleton's instance stops here and loads no tables.
    if (!IsInstance()) return;
    const DataConnectorOptions* options = Engine::World::Current().services.Find<DataConnectorOptions>();
    loadErrors = Load(options ? options->folder : Engine::Assets::Path("DB"));
    // A failed table is logged and startup goes on; the reasons stay readable through LoadErrors.
    for (const std::string& error : loadErrors) Engine::Log::Error("Table not loaded, left empty: {}", error);
}

const DB_PopupConfig_Model* DataConnector::GetDB_PopupConfig_Model(PopupConfigType type, bool enableBoosterIap) const {
    return (enableBoosterIap ? DB_PopupConfig_IAP : DB_PopupConfig_Reward).GetModel(type);
}

const DB_PopupConfig_Model* DataConnector::GetDB_PopupConfig_Model(PopupConfigType type) const {
    // Without a DataManager instance the flag counts as off, which selects the reward table.
    const bool enableBoosterIap = DataManager::HasInstance() && DataManager::Instance()->RemotePrefs().enable_booster_iap;
    return GetDB_PopupConfig_Model(type, enableBoosterIap);
}

namespace {

// The store's record of `product`, when it has a usable one: a currency code and a price that is a
// number of at least 0 (a negative price would pay the player for buying).
const StoreProduct* Usable(const std::vector<StoreProduct>& products, ProductType product) {
    for (const StoreProduct& record : products) {
        // The first record of the product decides; if it is unusable, later ones for the same
        // product are not tried.
        if (record.product != product) continue;
        if (record.currencyCode.empty()) return nullptr;
        // The finite test is needed beside the sign test, because NaN < 0 is false and would pass.
        if (!std::isfinite(record.price) || record.price < 0) {
            Engine::Log::Error("Store price {} of {} refused; the authored price stays", record.price, EnumName(product));
            return nullptr;
        }
        return &record;
    }
    return nullptr;
}

std::string WholeText(const StoreProduct& record, float price) {
    return record.currencySymbol + Corvan::Framework::Helper::FormatCurrency2(price);
}

// The store's price, text and currency on `row`.
void TakeStorePrice(DB_Shop_Model& row, const StoreProduct& record) {
    row.price = record.price;
    row.priceUI = record.priceText;
    row.currencyCode = record.currencyCode;
}

// A row sold with its own price as the former one (coin packs), or with a multiplied one (packs).
void TakeStorePrices(DB_Shop_Model& row, const StoreProduct& record, float formerPrice) {
    TakeStorePrice(row, record);
    // Without a symbol the store's own text stays as the current price and the former one is a
    // bare number. With a symbol both texts are built the same way, so they match on screen.
    if (record.currencySymbol.empty()) {
        row.priceUIOld = PlainPriceText(formerPrice);
    } else {
        row.priceUIOld = WholeText(record, formerPrice);
        row.priceUI = WholeText(record, record.price);
    }
}

}  // namespace

void DataConnector::OnGetProductCompleted(const std::vector<StoreProduct>& products) {
    for (int id = 0; id < 6; ++id) {
        // Relies on Coin1 to Coin6 being consecutive in the enumeration: id 2 takes Coin3.
        const StoreProduct* record = Usable(products, static_cast<ProductType>(static_cast<int>(ProductType::Coin1) + id));
        if (DB_Shop_Model* row = DB_Shop.Find(id); row && record) TakeStorePrices(*row, *record, record->price);
    }
    // The leading :: names the class, since inside this class plain DB_Pack is the table member.
    const std::pair<int, ProductType> multiplied[] = {{::DB_Pack::StarterPack, ProductType::StarterPack},
                                                      {::DB_Pack::EnjoyPack, ProductType::EnjoyPack}};
    for (const auto& [id, product] : multiplied) {
        const StoreProduct* record = Usable(products, product);
        DB_Shop_Model* row = DB_Pack.Find(id);
        if (!row || !record) continue;
        const float multiply = id == ::DB_Pack::StarterPack ? DB_Pack.starterPackMultiply : DB_Pack.enjoyPackMultiply;
        // The former price is derived from the store's price, not the authored one: 3.99 with a
        // multiplier of 2.5 gives 9.99.
        TakeStorePrices(*row, *record, ::DB_Pack::GetPrice(record->price, multiply));
    }
    const std::pair<int, ProductType> single[] = {{::DB_Pack::NoAds, ProductType::NoAds},
                                                  {::DB_Pack::VipSlot, ProductType::Vipslot},
                                                  {::DB_Pack::BusPass, ProductType::BusPass}};
    for (const auto& [id, product] : single) {
        const StoreProduct* record = Usable(products, product);
        DB_Shop_Model* row = DB_Pack.Find(id);
        if (!row || !record) continue;
        // These packs have no multiplier; their priceUIOld is left as it was.
        TakeStorePrice(*row, *record);
        if (!record->currencySymbol.empty()) row->priceUI = WholeText(*record, record->price);
    }
    // Raised even when no row changed, and after all rows are done so that listeners never read a
    // half-refreshed set.
    OnUpdatePrice.Invoke();
}
