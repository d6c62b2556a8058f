/*
 * Forwards the purchase flow's screen requests to the shell's connection check, the loading popup
 * and the gameplay toasts, and keeps no state of its own.
 */
#include "screens/shell/ShellPurchaseScreens.h"

#include "platform/text/Localization.h"
#include "screens/hud/PopupGameplayToast.h"
#include "screens/popup/PopupLoading.h"
#include "screens/shell/Manager.h"

void ShellPurchaseScreens::CheckConnection(std::function<void()> onConnected) {
    Manager::Instance()->InternetConnected(std::move(onConnected));
}

void ShellPurchaseScreens::DismissSpinner() { Corvan::Framework::PopupLoading::Dismiss(); }

void ShellPurchaseScreens::ShowPurchaseCancelled() { PopupGameplayToast::Show(Engine::Localize("Shop/txt_purchase_cancelled")); }

// `term` is a localisation key, not the finished text.
void ShellPurchaseScreens::ShowNotification(const std::string& term) { PopupGameplayToast::Show(Engine::Localize(term)); }
