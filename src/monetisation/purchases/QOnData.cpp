/*
 * Wraps the store's asynchronous calls for the rest of the game. Start initialises the store,
 * GetProductsByOfferId fills the product list, and Price and BuyPurchaseItem read that list by
 * ProductType value, so a purchase needs a loaded offering. Charges are handed to QOnController
 * for crediting before the asking screen hears of them. Restores only reports which entitlements
 * are active and grants nothing itself.
 */
#include "monetisation/purchases/QOnData.h"

#include <algorithm>
#include <memory>

#include "monetisation/purchases/QOnController.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace {

Engine::PurchaseService& Store() { return Engine::PurchaseService::Of(Engine::World::Current()); }

// An entitlement that is listed but no longer active counts the same as one that is absent.
bool Active(const std::vector<Engine::StoreEntitlement>& entitlements, const char* id) {
    return std::any_of(entitlements.begin(), entitlements.end(),
                       [&](const Engine::StoreEntitlement& e) { return e.id == id && e.active; });
}

}  // namespace

void QOnData::Start() {
    Engine::PurchaseSettings settings;
    settings.projectKey = Engine::World::Current().settings.GetString("purchases.projectKey");
    // An empty key is only reported; the store is initialised with it all the same.
    if (settings.projectKey.empty()) Engine::Log::Warning("Purchases: no purchases.projectKey is set");
    Store().Initialise(settings);
}

void QOnData::GetProductsByOfferId(const std::string& offerId, std::function<void()> onCompleted) {
    Engine::Handle<QOnData> self(this);
    Store().FetchOfferings([self, offerId, onCompleted = std::move(onCompleted)](std::vector<Engine::StoreOffering> offerings,
                                                                                 const std::string& error) {
        // The component may be destroyed before the offerings arrive; the answer is then dropped
        // and `onCompleted` does not run.
        if (!self) return;
        if (!error.empty()) return Engine::Log::Warning("Offerings not loaded: {}", error);
        auto offering = std::find_if(offerings.begin(), offerings.end(), [&](const auto& o) { return o.id == offerId; });
        if (offering == offerings.end()) return Engine::Log::Warning("Offerings not loaded: no offering {}", offerId);
        for (const Engine::StoreProductRecord& product : offering->products)
            Engine::Log::Info("Product Id  {}  Price {}", product.identifier, product.priceText);
        // Moved only after the logging loop, which still reads the list. The earlier returns leave
        // the previous products in place, so a failed request does not empty the shop.
        self->products = std::move(offering->products);
        if (onCompleted) onCompleted();
    });
}

std::optional<Engine::StoreProductRecord> QOnData::Price(ProductType product) const {
    // A list of N products has positions 0 to N - 1.
    const auto position = static_cast<std::size_t>(product);
    if (position >= products.size()) return std::nullopt;
    return products[position];
}

void QOnData::BuyPurchaseItem(ProductType product, IAPPoint point, std::function<void()> callback,
                              std::function<void(const std::string&)> callbackError) {
    // Price returns a copy, so the record stays valid here even if a new offering replaces the
    // list.
    const std::optional<Engine::StoreProductRecord> record = Price(product);
    if (!record) {
        const std::string why = "the store's offering has no product " + std::string(EnumName(product));
        Engine::Log::Error("Purchase not started: {}", why);
        if (callbackError) callbackError(why);
        return;
    }
    // Has to precede Purchase, because CreditTransaction looks the intent up by this same
    // identifier.
    QOnController::Instance()->NotePurchaseIntent(record->identifier, product, point);
    // Shared on the heap because a std::function can be copied: all copies of the callback then
    // see the same flag, and it outlives this call.
    auto answered = std::make_shared<bool>(false);
    Store().Purchase(record->identifier, [answered, callback = std::move(callback),
                                          callbackError = std::move(callbackError)](const Engine::PurchaseResult& result) {
        // The charge is credited on every answer (once by its id); the screen hears the first only.
        if (result.transaction && QOnController::HasInstance()) QOnController::Instance()->CreditTransaction(*result.transaction);
        if (*answered) return Engine::Log::Warning("Purchase answered again; already handled");
        *answered = true;
        // The presence of a transaction decides success; the error text is read only without one.
        if (result.transaction) {
            if (callback) callback();
            return;
        }
        Engine::Log::Info("Error {}", result.error);
        if (callbackError) callbackError(result.error);
    });
}

void QOnData::Restores(std::function<void(bool, bool)> restore, std::function<void()> restoreError) {
    Store().Restore([restore = std::move(restore), restoreError = std::move(restoreError)](const Engine::RestoreResult& result) {
        if (!result.error.empty()) {
            Engine::Log::Info("Restore Fail: {}", result.error);
            if (restoreError) restoreError();
            return;
        }
        // One active entitlement is enough for success. With neither active the restore counts as
        // failed, although the store reported no error.
        const bool noAds = Active(result.entitlements, "noads");
        const bool vipSlot = Active(result.entitlements, "vipslot");
        if (noAds) Engine::Log::Info("Restore No Ads Done");
        if (vipSlot) Engine::Log::Info("Restore Vip Slot Done");
        if (noAds || vipSlot) {
            if (restore) restore(noAds, vipSlot);
            return;
        }
        Engine::Log::Info("Restore Fail");
        if (restoreError) restoreError();
    });
}
