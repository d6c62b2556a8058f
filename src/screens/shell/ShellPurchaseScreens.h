// The purchases' way to the screens: the app shell's connectivity check (spinner, no-internet notice),
// the spinner's dismissal, and the notices. The purchase-cancelled popup and the notification come with
// the shop; until then both are toasts.
#pragma once

#include "monetisation/purchases/QOnController.h"

class ShellPurchaseScreens final : public PurchaseScreens {
public:
    void CheckConnection(std::function<void()> onConnected) override;
    void DismissSpinner() override;
    void ShowPurchaseCancelled() override;
    void ShowNotification(const std::string& term) override;
};
