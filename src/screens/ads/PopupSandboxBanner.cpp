/*
 * Opens the banner popup with an empty setup callback, as Show has no values to pass.
 */
#include "screens/ads/PopupSandboxBanner.h"

void PopupSandboxBanner::Show() {
    Open([](PopupSandboxBanner&) {});
}
