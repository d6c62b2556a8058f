// The goods of a product bought at a selling point (shop, an offer, the season pass): the row's reward
// lines through the reward routing and the pack's unlock, in the order that screen grants them.
#pragma once

#include <optional>

#include "playerdata/economy/Enums.h"

struct DB_Shop_Model;
struct GameData;
struct TableSet;

namespace PurchaseGoods {

// Where the row's coins come from in analytics: nothing when the product is not sold at that point.
std::optional<CoinInPoint> CoinPointOf(ProductType product, IAPPoint point);
// Where a product is sold when the screen that sold it is not known: the shop, the pass at its own screen.
IAPPoint DefaultPoint(ProductType product);

// The table row that prices and fills `product`, or null when the tables lack it.
const DB_Shop_Model* RowOf(const TableSet& tables, ProductType product);

// Credits the goods; false (logged, nothing credited) when the product is not sold at `point` or its row
// is missing.
bool Credit(GameData& data, const TableSet& tables, ProductType product, IAPPoint point);

}  // namespace PurchaseGoods
