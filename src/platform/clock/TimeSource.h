// Where clocks read the machine's time: the settable system clock, the boot counter and the local zone.
#pragma once

#include <cstdint>
#include <string>

#include "platform/clock/DateTime.h"

namespace Engine {

class TimeSource : public TimeZone {
public:
    // The system clock, microseconds since 1970-01-01 UTC. The user can set it to anything.
    virtual std::int64_t WallMicros() const = 0;
    // Microseconds since the machine booted, counting suspend; only moves forward and nobody can set it.
    virtual std::int64_t BootMicros() const = 0;
    // Names the current boot; a new boot has a new id. Empty when the system does not tell.
    virtual std::string BootId() const = 0;
};

// The real machine: CLOCK_REALTIME, CLOCK_BOOTTIME, the kernel's boot id and the process's local zone (TZ).
class SystemTimeSource final : public TimeSource {
public:
    static const SystemTimeSource& Instance();

    std::int64_t WallMicros() const override;
    std::int64_t BootMicros() const override;
    std::string BootId() const override;
    int UtcOffsetSeconds(std::int64_t unixSeconds) const override;
};

// A time source whose readings the test sets by hand.
class ManualTimeSource final : public TimeSource {
public:
    std::int64_t wallMicros = 0;
    std::int64_t bootMicros = 0;
    std::string bootId = "boot-1";
    int utcOffsetSeconds = 0;

    std::int64_t WallMicros() const override { return wallMicros; }
    std::int64_t BootMicros() const override { return bootMicros; }
    std::string BootId() const override { return bootId; }
    int UtcOffsetSeconds(std::int64_t) const override { return utcOffsetSeconds; }

    // Real time passes: both the system clock and the boot counter move.
    void Advance(std::int64_t micros) {
        wallMicros += micros;
        bootMicros += micros;
    }
    // The machine restarts: a new boot id and a boot counter from zero; the system clock runs on.
    void Reboot(std::int64_t offMicros) {
        wallMicros += offMicros;
        bootMicros = 0;
        bootId += "+";
    }
};

}  // namespace Engine
