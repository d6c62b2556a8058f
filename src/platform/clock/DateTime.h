// A moment with the local UTC offset in force at it, in 100-ns ticks from 0001-01-01 00:00, and its binary form.
#pragma once

#include <cstdint>
#include <optional>

namespace Engine {

// The local time zone: the offset from universal time in force at a moment.
class TimeZone {
public:
    virtual ~TimeZone() = default;
    // Seconds east of UTC at the UTC moment `unixSeconds` (so daylight saving is taken into account).
    virtual int UtcOffsetSeconds(std::int64_t unixSeconds) const = 0;
};

class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 in ticks
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;      // 9999-12-31 23:59:59.9999999

    DateTime() = default;  // 0001-01-01 00:00 UTC
    // `utcTicks` must lie in [0, MaxTicks]; the offset is the local zone's at that moment.
    static DateTime FromUtcTicks(std::int64_t utcTicks, int offsetSeconds);
    static DateTime FromUnixMicros(std::int64_t unixMicros, const TimeZone& zone);

    std::int64_t UtcTicks() const { return utcTicks; }
    std::int64_t LocalTicks() const { return utcTicks + offsetSeconds * TicksPerSecond; }
    std::int64_t UnixMicros() const { return (utcTicks - UnixEpochTicks) / 10; }
    int OffsetSeconds() const { return offsetSeconds; }

    // Local calendar fields.
    int Year() const;
    int Month() const;  // 1..12
    int Day() const;    // 1..31
    int Hour() const;
    int Minute() const;
    int Second() const;

    // The same offset kept; callers that need the local fields far away re-read the zone.
    DateTime AddSeconds(std::int64_t seconds) const;
    // Whole seconds from `from` to `to`, truncated toward zero.
    static std::int64_t SecondsBetween(const DateTime& from, const DateTime& to);

    // The 64-bit binary form of a local time: low 62 bits hold the universal-time ticks, the top two bits
    // the kind "local". 0 is reserved for "not set" by the records that store these.
    std::int64_t ToBinary() const;
    // Reads any kind (local, universal, unspecified); nothing when the ticks fall outside the calendar.
    static std::optional<DateTime> FromBinary(std::int64_t value, const TimeZone& zone);
    static bool IsValidBinary(std::int64_t value);

    bool operator==(const DateTime&) const = default;

private:
    struct Civil {
        int year;
        int month;
        int day;
    };
    Civil LocalDate() const;

    std::int64_t utcTicks = 0;
    int offsetSeconds = 0;
};

}  // namespace Engine
