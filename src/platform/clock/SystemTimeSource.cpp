// The machine's clocks through POSIX.
#include <ctime>
#include <fstream>

#include "platform/clock/TimeSource.h"

namespace Engine {

namespace {
// Nanoseconds are cut to whole microseconds: 2 s and 1999 ns give 2'000'001.
std::int64_t ReadMicros(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return std::int64_t(ts.tv_sec) * 1'000'000 + ts.tv_nsec / 1000;
}
}  // namespace

const SystemTimeSource& SystemTimeSource::Instance() {
    static const SystemTimeSource source;
    return source;
}

// This clock can jump either way when the system time is set.
std::int64_t SystemTimeSource::WallMicros() const { return ReadMicros(CLOCK_REALTIME); }

// Unaffected by setting the time and counts on through suspend, but starts over at a reboot, so
// readings compare only within one boot.
std::int64_t SystemTimeSource::BootMicros() const { return ReadMicros(CLOCK_BOOTTIME); }

std::string SystemTimeSource::BootId() const {
    // Read once per process, as the id changes only at a reboot; an unreadable file gives an empty
    // string.
    static const std::string id = [] {
        std::ifstream in("/proc/sys/kernel/random/boot_id");
        std::string text;
        std::getline(in, text);
        return text;
    }();
    return id;
}

int SystemTimeSource::UtcOffsetSeconds(std::int64_t unixSeconds) const {
    const std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // A time that cannot be converted is treated as UTC.
    if (localtime_r(&t, &local) == nullptr) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

}  // namespace Engine
