// What the store says about one product when its product list arrives.
#pragma once

#include <string>

#include "playerdata/economy/Enums.h"

struct StoreProduct {
    ProductType product = ProductType::Coin1;
    float price = 0;
    std::string priceText;       // the store's own formatted price
    std::string currencyCode;    // empty: the store gave no usable record; the authored prices stay
    std::string currencySymbol;  // of the one-time offer price, when the store gives one
};
