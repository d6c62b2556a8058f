// The sandbox store's account: the products in the order the game's offerings list them, and the
// offerings (one per segment and tier) that price them in a currency of their own.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/PurchaseService.h"
#include "platform/text/Outcome.h"

namespace Engine {

struct CatalogueProduct {
    std::string id;
    float price = 0;          // in the base currency; an offering scales it by its factor
    std::string entitlement;  // empty for a consumable
};

struct CatalogueOffering {
    std::string id;
    std::string currency;
    std::string symbol;
    float factor = 1;
    int decimals = 2;
    int count = -1;            // how many of the products it lists, from the first; -1 all
    bool offerSymbol = false;  // the store reports a one-time offer price with the symbol
};

struct StoreCatalogue {
    std::vector<CatalogueProduct> products;
    std::vector<CatalogueOffering> offerings;

    // Reads the catalogue file; the error names what is wrong.
    static Outcome<StoreCatalogue> Load(const std::filesystem::path& file);

    // Every offering as the store reports it. A product of an offering is "<product>.<offering>".
    std::vector<StoreOffering> Offerings() const;
    // The product behind an identifier of any offering.
    const CatalogueProduct* Find(const std::string& identifier) const;
};

}  // namespace Engine
