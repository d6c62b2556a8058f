// The day step of the load pass.
#include "playerdata/records/DayPrefs.h"

#include <optional>

#include "playerdata/records/Saturating.h"

void DayPrefs::OnLoad(const PrefsLoadContext& context) {
    const Engine::DateTime& now = context.now;
    std::optional<Engine::DateTime> reference;
    if (firstTimeOpenApp != 0) reference = Engine::DateTime::FromBinary(firstTimeOpenApp, context.zone);
    if (!reference) {
        firstTimeOpenApp = now.ToBinary();
        reference = now;
    }
    // Field by field on purpose, not a date comparison: a later month in an earlier year also counts.
    const bool newDay = now.Year() > reference->Year() || now.Month() > reference->Month() ||
                        now.Day() > reference->Day();
    if (!newDay) return;
    day = SaturatingAdd(day, 1);
    firstTimeOpenApp = now.ToBinary();
}

bool DayPrefs::IsFirstOpenApp() {
    const bool value = firstOpenApp;
    firstOpenApp = false;
    return value;
}
