/*
 * Adds a percent line to the shared revival offer. Show passes the percent through OpenOffer's
 * extra setup step, so it is stored before Init writes it.
 */
#include "screens/lose/PopupRevival_2.h"

#include "platform/text/Localization.h"
#include "platform/ui/Text.h"
#include "screens/popup/PopupBinder.h"

PopupRevival_2* PopupRevival_2::Show(int percent, int countTimesUsed, const DB_PopupConfig_Model& row,
                                     LoseScreens::OnRevival onRevival) {
    return OpenOffer(countTimesUsed, row, std::move(onRevival), [percent](PopupRevival_2& popup) { popup.percent = percent; });
}

void PopupRevival_2::Init() {
    RevivalPopup::Init();
    // With percent 35 the line reads as the localized text, a space and "35%".
    txtPercent->text = Engine::Localize("Game/txt_left") + " " + std::to_string(percent) + "%";
}

void PopupRevival_2::Bind(Corvan::Framework::PopupBinder& binder) {
    RevivalPopup::Bind(binder);
    binder.Bind("Panel/txtPercent", txtPercent);
}

void PopupRevival_2::OnClose() {
    Dismiss();
    Answer({});
}
