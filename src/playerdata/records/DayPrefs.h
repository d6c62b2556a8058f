// The calendar-day counter.
#pragma once

#include <cstdint>
#include <string>

#include "playerdata/records/BasePrefs.h"

class DayPrefs : public BasePrefs {
public:
    std::int64_t firstTimeOpenApp = 0;  // binary local date of the last day change (0: not set yet)
    int day = 0;                        // number of later calendar days on which the game was opened
    std::string dayToString;            // kept; not set by the game
    bool firstOpenApp = true;           // one-shot first-open flag

    // Stamps the reference date when it is unset, then counts a new day when now's year, else month,
    // else day of month is greater than the reference's; a new day moves the reference to now.
    void OnLoad(const PrefsLoadContext& context) override;
    // The flag's value; it reads false from then on.
    bool IsFirstOpenApp();

    template <class Self, class V>
    static void Fields(Self& self, V&& v) {
        v("firstTimeOpenApp", self.firstTimeOpenApp, FieldRule::Timestamp);
        v("day", self.day);
        v("dayToString", self.dayToString);
        v("firstOpenApp", self.firstOpenApp);
    }
    bool operator==(const DayPrefs&) const = default;
};
