// DateTime: local calendar fields, the binary form and second differences.
#include <gtest/gtest.h>

#include "platform/clock/DateTime.h"
#include "platform/clock/TimeSource.h"

namespace {

// Ten minutes before midnight on the last day of a month, so an eastern offset of ten minutes or
// more changes hour, day and month together.
constexpr std::int64_t TicksOf20260331_2350 = 639'105'978'000'000'000;  // 2026-03-31 23:50 as ticks

// Sets only the offset, in seconds east of UTC; the other fields keep their defaults.
Engine::ManualTimeSource ZoneWithOffset(int seconds) {
    Engine::ManualTimeSource zone;
    zone.utcOffsetSeconds = seconds;
    return zone;
}

TEST(DateTime, LocalFieldsFollowTheOffset) {
    struct Case { int offset; int year, month, day, hour, minute; };
    const Case cases[] = {
        {0, 2026, 3, 31, 23, 50},
        {2 * 3600, 2026, 4, 1, 1, 50},      // east: already the next month
        {-11 * 3600, 2026, 3, 31, 12, 50},  // west
    };
    // For +2 h, 23:50 becomes 01:50 on 1 April; for -11 h it becomes 12:50 on the same day. The
    // streamed offset tells which row failed.
    for (const Case& c : cases) {
        const auto t = Engine::DateTime::FromUtcTicks(TicksOf20260331_2350, c.offset);
        EXPECT_EQ(t.Year(), c.year) << c.offset;
        EXPECT_EQ(t.Month(), c.month) << c.offset;
        EXPECT_EQ(t.Day(), c.day) << c.offset;
        EXPECT_EQ(t.Hour(), c.hour) << c.offset;
        EXPECT_EQ(t.Minute(), c.minute) << c.offset;
    }
}

TEST(DateTime, UnixMicrosMapOntoTicks) {
    const auto zone = ZoneWithOffset(0);
    const auto epoch = Engine::DateTime::FromUnixMicros(0, zone);
    EXPECT_EQ(epoch.UtcTicks(), Engine::DateTime::UnixEpochTicks);
    EXPECT_EQ(epoch.Year(), 1970);
    // Fields must round down, not toward zero: this moment is 23:59:59.999999 on 31 December 1969.
    // Dropping the fraction toward zero would land on the epoch itself, with year 1970 and second
    // 0.
    const auto before = Engine::DateTime::FromUnixMicros(-1, zone);  // one microsecond before the epoch
    EXPECT_EQ(before.Year(), 1969);
    EXPECT_EQ(before.Second(), 59);
    // A microsecond is ten ticks, so the trip through ticks and back loses nothing.
    EXPECT_EQ(Engine::DateTime::FromUnixMicros(1'234'567, zone).UnixMicros(), 1'234'567);
}

TEST(DateTime, BinaryFormIsLocalKindOverUniversalTicks) {
    const auto zone = ZoneWithOffset(3 * 3600);
    // The binary form holds universal ticks: -2^63 + 639105978000000000 gives the number below,
    // and the three-hour offset leaves no trace in it. That is why reading it back needs a zone.
    const auto t = Engine::DateTime::FromUtcTicks(TicksOf20260331_2350, 3 * 3600);
    // The local kind sets the top bit, so the stored number reads negative.
    EXPECT_EQ(t.ToBinary(), -8'584'266'058'854'775'808);
    const auto back = Engine::DateTime::FromBinary(t.ToBinary(), zone);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, t);
}

TEST(DateTime, ReadsTheOtherKinds) {
    const auto zone = ZoneWithOffset(3600);
    // The kind sits in the top two bits. The ticks stay far below 2^62, so the OR leaves them
    // intact.
    const std::int64_t utcKind = TicksOf20260331_2350 | (std::int64_t(1) << 62);
    const auto universal = Engine::DateTime::FromBinary(utcKind, zone);
    ASSERT_TRUE(universal.has_value());
    EXPECT_EQ(universal->UtcTicks(), TicksOf20260331_2350);

    const auto unspecified = Engine::DateTime::FromBinary(TicksOf20260331_2350, zone);  // local wall time
    ASSERT_TRUE(unspecified.has_value());
    // The zone is one hour east, so the universal moment here is 22:50. Taking the number for
    // universal ticks would make the local hour 0 instead of 23.
    EXPECT_EQ(unspecified->LocalTicks(), TicksOf20260331_2350);
    EXPECT_EQ(unspecified->Hour(), 23);
}

TEST(DateTime, RejectsTicksOutsideTheCalendar) {
    const auto zone = ZoneWithOffset(0);
    // The first value past the calendar's end, and the largest number that leaves both kind bits
    // clear.
    for (std::int64_t bad : {Engine::DateTime::MaxTicks + 1, (std::int64_t(1) << 62) - 1}) {
        EXPECT_FALSE(Engine::DateTime::IsValidBinary(bad)) << bad;
        EXPECT_FALSE(Engine::DateTime::FromBinary(bad, zone).has_value()) << bad;
    }
    EXPECT_TRUE(Engine::DateTime::IsValidBinary(0));
}

TEST(DateTime, SecondsBetweenTruncateTowardZero) {
    const auto a = Engine::DateTime::FromUtcTicks(TicksOf20260331_2350, 0);
    // Multiplying before dividing keeps the integer step exact: 1.5 seconds.
    const auto b = Engine::DateTime::FromUtcTicks(TicksOf20260331_2350 + 15 * Engine::DateTime::TicksPerSecond / 10, 0);
    EXPECT_EQ(Engine::DateTime::SecondsBetween(a, b), 1);
    // -1.5 s gives -1; rounding down would give -2.
    EXPECT_EQ(Engine::DateTime::SecondsBetween(b, a), -1);
    EXPECT_EQ(Engine::DateTime::SecondsBetween(a, a.AddSeconds(15 * 86'400)), 15 * 86'400);
}

}  // namespace
