// The six coin packs of the shop, ids 0..5 in the order of the products Coin1..Coin6.
#pragma once

#include "tables/DB_Base.h"
#include "tables/TableRows.h"

class DB_Shop : public DB_Base<DB_Shop_Model, &DB_Shop_Model::id> {
public:
    DB_Shop() { sheetName = "DB_Shop"; }

    // The row of `id`; a miss logs "Cant Find Item DB_Shop_Model: " and the id and gives the keyDefault row.
    const DB_Shop_Model* GetModel(int id) const;
    // The row of `id`, or nullptr with "Cant Find Item DB_Shop_Model": what selling and granting use.
    const DB_Shop_Model* GetModelCheckNull(int id) const;

    // The import's price texts: "$" and the price for both, currency "USD".
    void SetAuthoredPrices();
};
