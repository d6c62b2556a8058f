/*
 * Looks up coin packs by id and writes their authored price texts, which hold until the store's
 * price refresh replaces them.
 */
#include "tables/DB_Shop.h"

#include "platform/core/Log.h"
#include "tables/PriceText.h"

const DB_Shop_Model* DB_Shop::GetModel(int id) const {
    return FindOrDefault(id, [id] { Engine::Log::Error("Cant Find Item DB_Shop_Model: {}", id); });
}

const DB_Shop_Model* DB_Shop::GetModelCheckNull(int id) const {
    return FindOrNull(id, [] { Engine::Log::Error("Cant Find Item DB_Shop_Model"); });
}

void DB_Shop::SetAuthoredPrices() {
    for (auto& [id, row] : dbs) {
        row.priceUI = DollarText(row.price);
        // Coin packs have no multiplier, so the former price equals the current one.
        row.priceUIOld = row.priceUI;
        row.currencyCode = "USD";
    }
}
