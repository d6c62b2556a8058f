// The trusted clock's start rule and reading.
#include "platform/clock/TrustedClock.h"

#include <algorithm>

namespace Engine {

TrustedClock::TrustedClock(const TimeSource& source, const std::optional<Anchor>& last) : source(source) {
    anchor.bootId = source.BootId();
    anchor.bootMicros = source.BootMicros();
    // Boot counters compare only within one boot. An empty id proves nothing, and a counter below
    // the saved one cannot continue from it.
    const bool sameBoot = last && !anchor.bootId.empty() && last->bootId == anchor.bootId &&
                          anchor.bootMicros >= last->bootMicros;
    if (sameBoot) {
        // Saved at boot counter 400 with trusted time 1000, a start at 650 gives 1250, whatever
        // the system clock says.
        anchor.trustedUnixMicros = last->trustedUnixMicros + (anchor.bootMicros - last->bootMicros);
    } else {
        anchor.trustedUnixMicros = source.WallMicros();
        if (last) anchor.trustedUnixMicros = std::max(anchor.trustedUnixMicros, last->trustedUnixMicros);
    }
}

std::int64_t TrustedClock::NowUnixMicros() const {
    // The max keeps a reading from falling below the anchor.
    return anchor.trustedUnixMicros + std::max<std::int64_t>(0, source.BootMicros() - anchor.bootMicros);
}

DateTime TrustedClock::Now() const { return DateTime::FromUnixMicros(NowUnixMicros(), source); }

TrustedClock::Anchor TrustedClock::Snapshot() const { return {anchor.bootId, source.BootMicros(), NowUnixMicros()}; }

}  // namespace Engine
