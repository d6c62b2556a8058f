// Calendar fields and the binary form of DateTime.
#include "platform/clock/DateTime.h"

#include <algorithm>
#include <chrono>

namespace Engine {

namespace {

constexpr std::int64_t KindLocal = std::int64_t(1) << 63;  // as a bit pattern: the top bit
constexpr std::uint64_t KindMaskBits = 0xC000'0000'0000'0000ULL;
constexpr std::int64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFF;
// Universal ticks just before year 1 are stored wrapped below this ceiling.
constexpr std::int64_t TicksCeiling = 0x4000'0000'0000'0000;
// The division is exact: 719162 days.
constexpr std::int64_t DaysFromYear1ToUnixEpoch = DateTime::UnixEpochTicks / DateTime::TicksPerDay;

bool IsLocalKind(std::int64_t value) { return (static_cast<std::uint64_t>(value) & (std::uint64_t(1) << 63)) != 0; }

// Universal ticks of a local-kind value, unwrapped as it was written.
std::int64_t LocalKindUtcTicks(std::int64_t value) {
    std::int64_t ticks = value & TicksMask;
    // Ticks of -1 are stored as 0x3FFF'FFFF'FFFF'FFFF and come back as -1 here. MaxTicks is far
    // below this last day of the range, so no real date is mistaken for a wrapped one.
    if (ticks > TicksCeiling - DateTime::TicksPerDay) ticks -= TicksCeiling;
    return ticks;
}

// Rounds toward minus infinity, where plain division rounds toward zero: -1 over 1'000'000 gives
// -1, so a moment just before the epoch falls in the second before it.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

DateTime DateTime::FromUtcTicks(std::int64_t utcTicks, int offsetSeconds) {
    DateTime t;
    // Ticks outside the calendar are pinned to its first or last tick, which includes those from
    // the extra day that IsValidBinary lets through for local values.
    t.utcTicks = std::clamp<std::int64_t>(utcTicks, 0, MaxTicks);
    t.offsetSeconds = offsetSeconds;
    return t;
}

DateTime DateTime::FromUnixMicros(std::int64_t unixMicros, const TimeZone& zone) {
    const std::int64_t unixSeconds = FloorDiv(unixMicros, 1'000'000);
    return FromUtcTicks(UnixEpochTicks + unixMicros * 10, zone.UtcOffsetSeconds(unixSeconds));
}

DateTime::Civil DateTime::LocalDate() const {
    using namespace std::chrono;
    // An offset west of UTC can make local ticks negative near year 1, hence the floor.
    // Subtracting the epoch's day number gives the count that sys_days expects: day 719162 becomes
    // 0, which is 1970-01-01.
    const auto days = FloorDiv(LocalTicks(), TicksPerDay) - DaysFromYear1ToUnixEpoch;
    const year_month_day ymd{sys_days{std::chrono::days{days}}};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

int DateTime::Year() const { return LocalDate().year; }
int DateTime::Month() const { return LocalDate().month; }
int DateTime::Day() const { return LocalDate().day; }
// Tick 0 is a midnight, so whole hours since then modulo 24 give the hour of the day; minutes and
// seconds work the same way.
int DateTime::Hour() const { return int(FloorDiv(LocalTicks(), 3600 * TicksPerSecond) % 24); }
int DateTime::Minute() const { return int(FloorDiv(LocalTicks(), 60 * TicksPerSecond) % 60); }
int DateTime::Second() const { return int(FloorDiv(LocalTicks(), TicksPerSecond) % 60); }

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    return FromUtcTicks(utcTicks + seconds * TicksPerSecond, offsetSeconds);
}

std::int64_t DateTime::SecondsBetween(const DateTime& from, const DateTime& to) {
    return (to.utcTicks - from.utcTicks) / TicksPerSecond;
}

// The ticks stay below bit 62, so setting the top bit leaves them intact. The result is negative
// and therefore never the reserved 0.
std::int64_t DateTime::ToBinary() const { return utcTicks | KindLocal; }

bool DateTime::IsValidBinary(std::int64_t value) {
    if (IsLocalKind(value)) {
        const std::int64_t ticks = LocalKindUtcTicks(value);
        return ticks >= -TicksPerDay && ticks <= MaxTicks + TicksPerDay;
    }
    // The mask has removed the sign, so only the upper bound needs a test.
    return (value & TicksMask) <= MaxTicks;
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t value, const TimeZone& zone) {
    if (!IsValidBinary(value)) return std::nullopt;
    if (IsLocalKind(value)) {
        const std::int64_t utc = LocalKindUtcTicks(value);
        // The offset is not part of the binary form, so it is looked up again in `zone`: the
        // moment is kept, while the local fields follow the zone of the reader.
        return FromUtcTicks(utc, zone.UtcOffsetSeconds(FloorDiv(utc - UnixEpochTicks, TicksPerSecond)));
    }
    const std::int64_t ticks = value & TicksMask;
    // Bit 63 is known to be clear here, so this tests bit 62 alone.
    const bool universal = (static_cast<std::uint64_t>(value) & KindMaskBits) != 0;
    if (universal) return FromUtcTicks(ticks, zone.UtcOffsetSeconds(FloorDiv(ticks - UnixEpochTicks, TicksPerSecond)));
    // Unspecified kind: the ticks are a local wall time; take the offset in force near it.
    const int offset = zone.UtcOffsetSeconds(FloorDiv(ticks - UnixEpochTicks, TicksPerSecond));
    // A wall time of 12:00 at an offset of 7200 s becomes 10:00 UTC.
    return FromUtcTicks(ticks - offset * TicksPerSecond, offset);
}

}  // namespace Engine
