// The scene-surviving owner of the shipped tables: loads them all at creation, hands them out, and
// refreshes the prices when the store's product list arrives.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "framework/singleton/SingletonDontDestroy.h"
#include "platform/ui/UiCallbackList.h"
#include "tables/StoreProduct.h"
#include "tables/TableSet.h"

namespace Engine {
class World;
}

// Where the DataConnector of a world reads its tables.
struct DataConnectorOptions {
    std::filesystem::path folder;  // holds <table>.json
};

class DataConnector : public Corvan::Framework::SingletonDontDestroy<DataConnector>, public TableSet {
public:
    // Points the DataConnector of `world` at `assetsDir` (a folder of table assets) before the world's
    // first Instance(); without it the shipped assets/DB is read.
    static void Configure(Engine::World& world, const std::filesystem::path& assetsDir);

    // Raised after every price refresh; screens that show prices read them again.
    Engine::UiCallbackList OnUpdatePrice;

    // The level at which the season pass opens, its length in days, the bonus pig's coins and their step.
    static constexpr int GetLevelUnlockBusPassEvent() { return 6; }
    static constexpr int GetDayOfBusPassEvent() { return 15; }
    static constexpr int GetCoinBonusPig() { return 800; }
    static constexpr int GetCoinBonusDelta() { return 40; }

    // The popup row of `type` from the purchaser table when `enableBoosterIap`, else the reward table.
    const DB_PopupConfig_Model* GetDB_PopupConfig_Model(PopupConfigType type, bool enableBoosterIap) const;
    // As above, with enable_booster_iap of the player's remote settings.
    const DB_PopupConfig_Model* GetDB_PopupConfig_Model(PopupConfigType type) const;

    // Whether level `level` is marked hard.
    bool IsHardLevel(int level) const { return DB_HardLevel.IsHard(level); }
    // The scenery of level `level` (Paris, logged, for a level the table lacks).
    ThemeType ThemeOf(int level) const { return DB_Theme.GetModel(level).themeType; }

    // The price refresh: the coin packs, the starter, enjoy, no-ads, VIP-slot and pass rows take the
    // store's prices and texts; a product missing from `products` or without a currency code, and a
    // row the tables lack, keep what they have. Raises OnUpdatePrice.
    void OnGetProductCompleted(const std::vector<StoreProduct>& products);

    // The table files that failed to load at creation, each with its reason.
    const std::vector<std::string>& LoadErrors() const { return loadErrors; }

protected:
    void Awake() override;

private:
    std::vector<std::string> loadErrors;
};
