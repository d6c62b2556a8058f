/*
 * Finds pack rows by id and writes their authored price texts. Display lookups fall back to the
 * keyDefault row, while the CheckNull ones return nullptr. SetAuthoredPrices works out former
 * prices through GetPrice, which the store's price refresh uses too.
 */
#include "tables/DB_Pack.h"

#include <cmath>

#include "platform/core/Log.h"
#include "tables/PriceText.h"

namespace {
void LogMiss() { Engine::Log::Error("Cant Find Item DB_Shop_Model"); }
void LogBusPassMiss() { Engine::Log::Error("Cant Find Item DB_Shop_Model: {}", DB_Pack::BusPass); }
}  // namespace

const DB_Shop_Model* DB_Pack::GetModel(int id) const { return FindOrDefault(id, LogMiss); }

const DB_Shop_Model* DB_Pack::GetModel_BusPass() const { return FindOrDefault(BusPass, LogBusPassMiss); }

const DB_Shop_Model* DB_Pack::GetModel_StarterPack_CheckNull() const {
    return FindOrNull(StarterPack, [] { Engine::Log::Error("Cant Find Item DB_Pack"); });
}

const DB_Shop_Model* DB_Pack::GetModel_BusPass_CheckNull() const { return FindOrNull(BusPass, LogBusPassMiss); }

const DB_Shop_Model* DB_Pack::GetModelCheckNull(int id) const { return FindOrNull(id, LogMiss); }

float DB_Pack::GetPrice(float price, float multiply) {
    // Adding the cent first scales a whole amount: 2.99 x 1.5 becomes 3.00 x 1.5 = 4.50, and less
    // the cent 4.49.
    const float raw = (price + 0.01f) * multiply - 0.01f;
    // Cents, halves to even: nearbyint rounds so under the default rounding mode.
    return static_cast<float>(std::nearbyint(static_cast<double>(raw) * 100.0) / 100.0);
}

void DB_Pack::SetAuthoredPrices() {
    int position = 0;
    // The map runs in ascending id, so positions 0 and 1 are the starter and enjoy packs while
    // rows 0 and 1 both exist.
    for (auto& [id, row] : dbs) {
        row.priceUI = DollarText(row.price);
        if (position == 0) row.priceUIOld = DollarText(GetPrice(row.price, starterPackMultiply));
        else if (position == 1) row.priceUIOld = DollarText(GetPrice(row.price, enjoyPackMultiply));
        else row.priceUIOld = row.priceUI;
        row.currencyCode = "USD";
        ++position;
    }
}
