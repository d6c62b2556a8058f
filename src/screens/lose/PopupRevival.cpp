/*
 * Opens the shared offer with no extra setup; closing sends the default answer, which declines it.
 */
#include "screens/lose/PopupRevival.h"

PopupRevival* PopupRevival::Show(int countTimesUsed, const DB_PopupConfig_Model& row, LoseScreens::OnRevival onRevival) {
    return OpenOffer(countTimesUsed, row, std::move(onRevival), [](PopupRevival&) {});
}

void PopupRevival::OnClose() {
    Answer({});
    Dismiss();
}
