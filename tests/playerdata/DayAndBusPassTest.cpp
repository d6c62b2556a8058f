// The day step of the load pass and the season pass's reward lines.
#include <gtest/gtest.h>

#include <ctime>

#include "EventLog.h"
#include "platform/clock/TimeSource.h"
#include "playerdata/records/BusPassPrefs.h"
#include "playerdata/records/DayPrefs.h"

namespace {

// Local wall time in a zone two hours east, as the test's clock would give it.
Engine::DateTime Local(int year, int month, int day, int hour, int minute) {
    constexpr int offset = 2 * 3600;
    const std::tm tm{0, minute, hour, day, month - 1, year - 1900, 0, 0, 0, 0, nullptr};
    std::tm copy = tm;
    // timegm reads the fields as UTC and may rewrite its argument, hence the copy; taking off the
    // offset then gives the real instant. Local 00:10 on 1 April becomes 22:10 UTC on 31 March.
    const std::int64_t unixSeconds = timegm(&copy) - offset;
    return Engine::DateTime::FromUtcTicks(Engine::DateTime::UnixEpochTicks + unixSeconds * Engine::DateTime::TicksPerSecond, offset);
}

class DayStep : public ::testing::Test {
protected:
    // The same two hours as in Local, so the zone and the cases agree on where midnight falls.
    DayStep() { zone.utcOffsetSeconds = 2 * 3600; }
    void Load(DayPrefs& prefs, const Engine::DateTime& now) { prefs.OnLoad(PrefsLoadContext{now, zone, 0, 0}); }
    Engine::ManualTimeSource zone;
};

TEST_F(DayStep, CountsOneDayPerLaterCalendarDate) {
    struct Case { Engine::DateTime reference; Engine::DateTime now; bool newDay; };
    const Case cases[] = {
        {Local(2026, 3, 31, 23, 50), Local(2026, 4, 1, 0, 10), true},    // across midnight and month end
        {Local(2026, 3, 10, 8, 0), Local(2026, 3, 10, 22, 0), false},    // later the same day
        {Local(2026, 3, 10, 8, 0), Local(2026, 3, 25, 8, 0), true},      // many days: still one
        {Local(2025, 12, 31, 23, 0), Local(2026, 1, 1, 1, 0), true},     // new year
        {Local(2026, 5, 20, 8, 0), Local(2026, 4, 25, 8, 0), true},      // field by field: a later day of month counts
    };
    for (const Case& c : cases) {
        DayPrefs prefs;
        prefs.firstTimeOpenApp = c.reference.ToBinary();
        // Starting from 3, one counted day shows as 4. Counting the elapsed days instead would
        // give 18 for the case from 10 to 25 March.
        prefs.day = 3;
        Load(prefs, c.now);
        EXPECT_EQ(prefs.day, c.newDay ? 4 : 3) << c.now.Month() << "-" << c.now.Day();
        // The reference moves to now only when a day was counted, so a second load on the same
        // date adds nothing.
        EXPECT_EQ(prefs.firstTimeOpenApp, (c.newDay ? c.now : c.reference).ToBinary());
    }
}

// A fresh record has no reference to compare with, so the first load sets it and counts no day.
TEST_F(DayStep, AnUnsetReferenceIsStampedWithNow) {
    DayPrefs prefs;
    const auto now = Local(2026, 3, 10, 8, 0);
    Load(prefs, now);
    EXPECT_EQ(prefs.firstTimeOpenApp, now.ToBinary());
    EXPECT_EQ(prefs.day, 0);
}

TEST(DayPrefs, FirstOpenIsTrueOnce) {
    DayPrefs prefs;
    EXPECT_TRUE(prefs.IsFirstOpenApp());
    EXPECT_FALSE(prefs.IsFirstOpenApp());
}

TEST(BusPassPrefs, TracksGrowToTheirTablesAndKeepTheirLines) {
    BusPassPrefs pass;
    pass.EnsureLines(3, 2);
    ASSERT_EQ(pass.lstBusPassDataPrefs_Free.size(), 3u);
    ASSERT_EQ(pass.lstBusPassDataPrefs_IAP.size(), 2u);
    EXPECT_EQ(pass.lstBusPassDataPrefs_Free[2].id, 2);
    EXPECT_TRUE(pass.lstBusPassDataPrefs_Free[2].Locked());
    // Gives two lines a state of their own, so the load below would show it if growing rebuilt a
    // track.
    pass.lstBusPassDataPrefs_Free[1].SetCanClaim();
    pass.lstBusPassDataPrefs_IAP[0].itemState = ItemState::CLAIMED;

    Engine::ManualTimeSource zone;
    pass.OnLoad(PrefsLoadContext{Engine::DateTime{}, zone, 1, 4});  // a shorter free table removes nothing
    EXPECT_EQ(pass.lstBusPassDataPrefs_Free.size(), 3u);
    EXPECT_TRUE(pass.lstBusPassDataPrefs_Free[1].CanClaim());
    // The IAP track had 2 lines and its table now has 4, so ids 2 and 3 are appended.
    ASSERT_EQ(pass.lstBusPassDataPrefs_IAP.size(), 4u);
    EXPECT_TRUE(pass.lstBusPassDataPrefs_IAP[0].Claimed());
    EXPECT_EQ(pass.lstBusPassDataPrefs_IAP[3].id, 3);
}

TEST(BusPassDataPrefs, ClaimLightsThePumpkinDot) {
    BusPassDataPrefs line;
    // The log has to be listening before Claim runs. Comparing the whole list also shows that no
    // other event it hooks was raised.
    EventLog events;
    line.Claim();
    EXPECT_TRUE(line.Claimed());
    EXPECT_EQ(events.lines, std::vector<std::string>{"dot pumpkin"});
}

}  // namespace
