// The purchases' entry point for the whole run: it loads the offering of the install's segment and tier,
// credits every charge the store makes exactly once by transaction id (stored with the goods, then
// finished with the store), and runs the selling screens' purchase and the settings' restore.
//
// A charge may reach the game more than once (two answers to one request, a late answer after the
// spinner gave up, the store handing an unfinished charge over again at the next start); the credited
// ids are part of the player's data and saved in the same write as the goods, so a kill at any moment
// neither loses a charge nor credits it twice.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/singleton/SingletonDontDestroy.h"
#include "monetisation/purchases/OfferingChoice.h"
#include "monetisation/purchases/QOnData.h"
#include "playerdata/economy/Enums.h"

// How a purchase reaches the screens above: the connectivity check with its spinner and no-internet
// notice, dismissing the spinner, the purchase-cancelled popup, a notification by localisation term.
class PurchaseScreens {
public:
    virtual ~PurchaseScreens() = default;
    virtual void CheckConnection(std::function<void()> onConnected) = 0;
    virtual void DismissSpinner() = 0;
    virtual void ShowPurchaseCancelled() = 0;
    virtual void ShowNotification(const std::string& term) = 0;
};

class QOnController : public Corvan::Framework::SingletonDontDestroy<QOnController> {
public:
    QOnData* qOnData = nullptr;

    // Chooses the offering from the acquisition flags, sends its event and loads it; the prices then
    // go to the tables (DataConnector::OnGetProductCompleted).
    void GetProductsQOn();
    void GetProductIAAByOffer(bool _offertier0, bool _offertier1, bool _offertier2, bool _offertier3, bool _typeiaa);

    // A selling screen's purchase: the connection check, then the buy. On success `onGranted` runs after
    // the goods are credited; on an error the purchase-cancelled popup opens. Nothing is charged when
    // the check fails.
    void BuyFromScreen(ProductType product, IAPPoint point, std::function<void()> onGranted = {});
    // The settings screen's restore: the connection check, then the restore; each active entitlement not
    // yet owned is granted, and the success or failure notification shows.
    void RestoreFromSettings();

    // Stored before the store is asked, so a charge handed over after a restart is credited as the
    // screen that sold it would have.
    void NotePurchaseIntent(const std::string& productId, ProductType product, IAPPoint point);
    // Credits the goods of a charge unless its id is already credited, saves, and only then finishes it
    // with the store. A charge whose product the game cannot tell stays unfinished with the store.
    void CreditTransaction(const Engine::StoreTransaction& transaction);

    // The screens the purchase flows reach; without them a purchase is refused (logged). Not owned: the
    // caller clears it before the screens go.
    void SetScreens(PurchaseScreens* value) { screens = value; }

protected:
    void Awake() override;

private:
    void RequestOffering(const std::optional<OfferingChoice>& choice);
    void LoadOffering(const std::string& offerId);

    PurchaseScreens* screens = nullptr;
};
