/*
 * Reads products and offerings from a JSON file and turns them into the priced records a store
 * would report. The Fields structs add a field list to the plain catalogue types so that
 * Json::ReadStrict can fill them, and Load copies the result back into the plain types. Offerings
 * joins a product id and an offering id with a dot and prices each pair; Find splits such an
 * identifier again, so the two must agree on that format.
 */
#include "platform/services/StoreCatalogue.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/text/JsonRecord.h"

namespace Engine {

namespace {

struct ProductFields : CatalogueProduct {
    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("id", self.id);
        v("price", self.price, Json::FieldRule::AtLeast(0));
        v("entitlement", self.entitlement);
    }
};

struct OfferingFields : CatalogueOffering {
    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("id", self.id);
        v("currency", self.currency);
        v("symbol", self.symbol);
        v("factor", self.factor, Json::FieldRule::AtLeast(0));
        // Offerings uses this both as a power of ten and as the printed precision.
        v("decimals", self.decimals, Json::FieldRule::Between(0, 6));
        v("count", self.count, Json::FieldRule::AtLeast(-1));
        v("offerSymbol", self.offerSymbol);
    }
};

struct CatalogueFields {
    std::vector<ProductFields> products;
    std::vector<OfferingFields> offerings;

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("products", self.products);
        v("offerings", self.offerings);
    }
};

}  // namespace

Outcome<StoreCatalogue> StoreCatalogue::Load(const std::filesystem::path& file) {
    Outcome<Json::Value> json = Json::ParseFile(file);
    if (!json) return Outcome<StoreCatalogue>::Fail(file.string() + ": " + json.error);
    Outcome<CatalogueFields> read = Json::ReadStrict<CatalogueFields>(*json);
    if (!read) return Outcome<StoreCatalogue>::Fail(file.string() + ": " + read.error);
    StoreCatalogue catalogue;
    catalogue.products.assign(read->products.begin(), read->products.end());
    catalogue.offerings.assign(read->offerings.begin(), read->offerings.end());
    return Outcome<StoreCatalogue>::Ok(std::move(catalogue));
}

std::vector<StoreOffering> StoreCatalogue::Offerings() const {
    std::vector<StoreOffering> answer;
    for (const CatalogueOffering& offering : offerings) {
        StoreOffering listed{offering.id, {}};
        // With five products, a count of 3 lists three, while 8 and -1 list all five; 0 still
        // yields an offering, with no products in it.
        const std::size_t count = offering.count < 0 ? products.size()
                                                     : std::min(products.size(), static_cast<std::size_t>(offering.count));
        const double unit = std::pow(10.0, offering.decimals);
        for (std::size_t i = 0; i < count; ++i) {
            // Rounded before formatting, so the number and the text agree: 1.99 at factor 0.9 with
            // 2 decimals gives 179.1, then 179, then 1.79.
            const double price = std::round(double(products[i].price) * double(offering.factor) * unit) / unit;
            StoreProductRecord record{products[i].id + "." + offering.id, price,
                                      offering.symbol + fmt::format("{:.{}f}", price, offering.decimals),
                                      offering.currency, std::nullopt};
            if (offering.offerSymbol) record.offerCurrencySymbol = offering.symbol;
            listed.products.push_back(std::move(record));
        }
        answer.push_back(std::move(listed));
    }
    return answer;
}

// The last dot splits the identifier, so a product id may contain dots but an offering id may not:
// "a.b.c" is product "a.b" in offering "c". The pointer refers into products and is valid only
// while that vector is unchanged; null means no dot, an unknown offering or an unknown product.
const CatalogueProduct* StoreCatalogue::Find(const std::string& identifier) const {
    const auto dot = identifier.rfind('.');
    if (dot == std::string::npos) return nullptr;
    const std::string product = identifier.substr(0, dot);
    const std::string offering = identifier.substr(dot + 1);
    bool offered = false;
    for (const CatalogueOffering& o : offerings) offered = offered || o.id == offering;
    if (!offered) return nullptr;
    for (const CatalogueProduct& p : products)
        if (p.id == product) return &p;
    return nullptr;
}

}  // namespace Engine
