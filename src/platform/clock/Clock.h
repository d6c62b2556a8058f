// The game's notion of now, and the device clock that simply follows the system clock.
#pragma once

#include "platform/clock/DateTime.h"
#include "platform/clock/TimeSource.h"

namespace Engine {

class Clock {
public:
    virtual ~Clock() = default;
    // The current local date and time.
    virtual DateTime Now() const = 0;
};

// The system clock as it stands, moved by whoever sets it; for tests and the test-time mode.
class DeviceClock final : public Clock {
public:
    explicit DeviceClock(const TimeSource& source) : source(source) {}
    DateTime Now() const override { return DateTime::FromUnixMicros(source.WallMicros(), source); }

private:
    const TimeSource& source;
};

}  // namespace Engine
