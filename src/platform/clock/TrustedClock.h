// A local clock that the user cannot move by setting the system clock.
//
// It runs on the boot counter from a trusted reading. Its reading is persisted (`Anchor`) with the boot it
// was taken in; a later start in the same boot continues from it by the boot counter alone, so setting
// the system clock, before or while the game runs, changes nothing. After a reboot the time spent switched
// off cannot be measured: the clock then takes the system clock, but never less than the last trusted
// reading, so it never runs backwards.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/clock/Clock.h"

namespace Engine {

class TrustedClock final : public Clock {
public:
    // A trusted reading taken at a point of the boot counter of one boot.
    struct Anchor {
        std::string bootId;
        std::int64_t bootMicros = 0;
        std::int64_t trustedUnixMicros = 0;
        bool operator==(const Anchor&) const = default;
    };

    // `last` is the anchor persisted by an earlier run, if any.
    TrustedClock(const TimeSource& source, const std::optional<Anchor>& last);

    DateTime Now() const override;
    std::int64_t NowUnixMicros() const;
    // The current reading, to persist for the next run.
    Anchor Snapshot() const;

private:
    const TimeSource& source;
    Anchor anchor;
};

}  // namespace Engine
