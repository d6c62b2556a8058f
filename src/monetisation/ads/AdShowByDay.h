// Counts the days the player logged in, in the key-value store: "LastLoginDate" holds the last login
// day as an ISO 8601 date ("2026-12-24", the same text in every locale) and "DayLogin" the number of
// distinct days. It runs at its first frame, once a run (it sits on the ad manager's node).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Behaviour.h"

namespace Engine {
class PrefStore;
}

struct CalendarDate {
    int year = 1;
    int month = 1;
    int day = 1;

    auto operator<=>(const CalendarDate&) const = default;
    // "YYYY-MM-DD".
    std::string IsoText() const;
    // A real calendar day written "YYYY-MM-DD", else nothing (locale text, a time, a 30th of February).
    static std::optional<CalendarDate> FromIsoText(std::string_view text);
};

class AdShowByDay : public Engine::Behaviour {
public:
    static constexpr const char* LastLoginDateKey = "LastLoginDate";
    static constexpr const char* DayLoginKey = "DayLogin";

    // Counts `today` when it is later than the stored day, or when none (or an unreadable one) is
    // stored, and flushes the store; true then. A stored day later than today (the clock set back)
    // counts as the same day.
    static bool CountLoginDay(Engine::PrefStore& prefs, CalendarDate today);

protected:
    void Start() override;
};
