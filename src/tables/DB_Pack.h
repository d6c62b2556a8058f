// The packs: fixed rows by id, the starter and enjoy packs' former-price multipliers.
#pragma once

#include "tables/DB_Base.h"
#include "tables/TableRows.h"

class DB_Pack : public DB_Base<DB_Shop_Model, &DB_Shop_Model::id> {
public:
    static constexpr int StarterPack = 0;
    static constexpr int EnjoyPack = 1;
    static constexpr int NoAds = 2;
    static constexpr int VipSlot = 3;
    static constexpr int FreeCoinShop = 4;
    static constexpr int LuckyGift = 5;
    static constexpr int BusPass = 6;
    static constexpr int BonusPig = 7;

    float starterPackMultiply = 2.5f;
    float enjoyPackMultiply = 1.5f;

    DB_Pack() { sheetName = "DB_Pack"; }

    // The row of `id`; a miss logs "Cant Find Item DB_Shop_Model" and gives the keyDefault row.
    const DB_Shop_Model* GetModel(int id) const;
    const DB_Shop_Model* GetModel_StarterPack() const { return GetModel(StarterPack); }
    const DB_Shop_Model* GetModel_EnjoyPack() const { return GetModel(EnjoyPack); }
    const DB_Shop_Model* GetModel_NoAds() const { return GetModel(NoAds); }
    const DB_Shop_Model* GetModel_VipSlot() const { return GetModel(VipSlot); }
    const DB_Shop_Model* GetModel_FreeCoinShop() const { return GetModel(FreeCoinShop); }
    const DB_Shop_Model* GetModel_LuckyGift() const { return GetModel(LuckyGift); }
    const DB_Shop_Model* GetModel_BonusPig() const { return GetModel(BonusPig); }
    // As GetModel, the message "Cant Find Item DB_Shop_Model: 6".
    const DB_Shop_Model* GetModel_BusPass() const;

    // The row or nullptr: what selling and granting use, so a miss never grants another pack's goods.
    const DB_Shop_Model* GetModel_StarterPack_CheckNull() const;  // "Cant Find Item DB_Pack"
    const DB_Shop_Model* GetModel_EnjoyPack_CheckNull() const { return GetModelCheckNull(EnjoyPack); }
    const DB_Shop_Model* GetModel_NoAds_CheckNull() const { return GetModelCheckNull(NoAds); }
    const DB_Shop_Model* GetModel_VipSlot_CheckNull() const { return GetModelCheckNull(VipSlot); }
    const DB_Shop_Model* GetModel_BusPass_CheckNull() const;  // "Cant Find Item DB_Shop_Model: 6"
    // Any id: "Cant Find Item DB_Shop_Model" on a miss.
    const DB_Shop_Model* GetModelCheckNull(int id) const;

    // (price + 0.01) x multiply - 0.01 in single precision, rounded to cents (halves to even): a price
    // ending in .99 gives a former price ending in .99 (1.99 x 2.5 is 4.99).
    static float GetPrice(float price, float multiply);

    // The import's price texts: "$" and the price; the former price of the first two rows (by position)
    // from their multipliers, of the others the price itself; currency "USD".
    void SetAuthoredPrices();

    template <class Self, class V>
    static void Settings(Self& self, V&& v) {
        DB_Base::Settings(self, v);
        v("starterPackMultiply", self.starterPackMultiply, ColumnRule::NotNegative);
        v("enjoyPackMultiply", self.enjoyPackMultiply, ColumnRule::NotNegative);
    }
};
