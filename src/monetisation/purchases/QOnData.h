// The purchase service as the game uses it: the current offering's products (position i is the product
// of ProductType value i), buying one, and restoring the two entitlements. Answers come at a frame
// boundary; a purchase's goods are credited by QOnController whatever became of the screen that asked.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/services/PurchaseService.h"
#include "playerdata/economy/Enums.h"

class QOnData : public Engine::Behaviour {
public:
    // The current offering's products; empty until one arrives, replaced by each that does.
    std::vector<Engine::StoreProductRecord> products;

    // Asks for the offerings. On an error, or when none has `offerId`, stops with a diagnostic line;
    // otherwise logs each product, makes the list current and runs `onCompleted`.
    void GetProductsByOfferId(const std::string& offerId, std::function<void()> onCompleted);
    // The store's record of `product`, or nothing when no list is loaded or the list is too short.
    std::optional<Engine::StoreProductRecord> Price(ProductType product) const;
    // Buys `product` for the screen at `point`. A product missing from the list runs `callbackError`
    // (logged). A charge is credited (once, by QOnController) and then runs `callback`; an error or a
    // cancel logs "Error" and the text and runs `callbackError` with it. Only the first answer of a
    // request reaches the callbacks.
    void BuyPurchaseItem(ProductType product, IAPPoint point, std::function<void()> callback,
                         std::function<void(const std::string&)> callbackError);
    // Restores: `restore(noAdsActive, vipSlotActive)` when at least one is active, else `restoreError`.
    void Restores(std::function<void(bool, bool)> restore, std::function<void()> restoreError);

protected:
    void Start() override;
};
