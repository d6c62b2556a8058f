// The login-day count: a new day counts once, the same day (or a clock set back) does not, and the
// stored day is ISO 8601 text that reads the same in every locale; text it cannot read counts as no day.
#include <optional>

#include <gtest/gtest.h>

#include "monetisation/ads/AdShowByDay.h"
#include "platform/storage/PrefStore.h"
#include "platform/storage/StorageTestFolder.h"

namespace {

struct LoginCase {
    const char* name;
    std::optional<const char*> stored;  // "LastLoginDate" before, none for a first start
    CalendarDate today;
    bool counted;
    const char* storedAfter;
};

void PrintTo(const LoginCase& c, std::ostream* out) { *out << c.name; }

class LoginDays : public ::testing::TestWithParam<LoginCase> {};

TEST_P(LoginDays, CountTheDayWhenItIsNew) {
    const LoginCase& c = GetParam();
    StorageTestFolder folder;
    {
        Engine::PrefStore prefs(folder / "prefs.db");
        if (c.stored) prefs.SetString(AdShowByDay::LastLoginDateKey, *c.stored);
        prefs.SetInt(AdShowByDay::DayLoginKey, 4);
        prefs.Flush();
        EXPECT_EQ(AdShowByDay::CountLoginDay(prefs, c.today), c.counted);
    }
    // Read back from the file: a counted day is flushed.
    Engine::PrefStore reopened(folder / "prefs.db");
    EXPECT_EQ(reopened.GetInt(AdShowByDay::DayLoginKey), c.counted ? 5 : 4);
    EXPECT_EQ(reopened.GetString(AdShowByDay::LastLoginDateKey), c.storedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Days, LoginDays,
    ::testing::Values(LoginCase{"FirstStart", std::nullopt, {2026, 12, 24}, true, "2026-12-24"},
                      LoginCase{"SameDay", "2026-12-24", {2026, 12, 24}, false, "2026-12-24"},
                      LoginCase{"NextDay", "2026-12-24", {2026, 12, 25}, true, "2026-12-25"},
                      LoginCase{"NextYear", "2026-12-31", {2027, 1, 1}, true, "2027-01-01"},
                      LoginCase{"ClockSetBack", "2026-12-24", {2026, 12, 20}, false, "2026-12-24"},
                      LoginCase{"LocaleTextIsAbsent", "12/24/2026 00:00:00", {2026, 12, 24}, true, "2026-12-24"},
                      LoginCase{"ImpossibleDayIsAbsent", "2026-02-30", {2026, 12, 24}, true, "2026-12-24"},
                      LoginCase{"DateWithATimeIsAbsent", "2026-12-24T00:00:00", {2026, 12, 24}, true, "2026-12-24"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalendarDateText, ReadsWhatItWritesAndOnlyRealDays) {
    const CalendarDate leap{2028, 2, 29};
    EXPECT_EQ(leap.IsoText(), "2028-02-29");
    EXPECT_EQ(CalendarDate::FromIsoText(leap.IsoText()), leap);
    for (const char* bad : {"2027-02-29", "2026-13-01", "2026-00-10", "2026-1-01", "+026-01-01", "", "2026-12-24 "})
        EXPECT_FALSE(CalendarDate::FromIsoText(bad)) << bad;
}

}  // namespace
