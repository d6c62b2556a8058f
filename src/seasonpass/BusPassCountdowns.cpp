// The countdown formats of the season pass.
#include "seasonpass/BusPassCountdowns.h"

#include "framework/utils/Helper.h"
#include "platform/ui/Text.h"

using Corvan::Framework::Helper;

namespace {

constexpr int SecondsPerDay = 86'400;
constexpr int SecondsPerHour = 3'600;

// "<big><bigUnit><gap><small><smallUnit>"; a countdown that still runs never reads as all zeros.
std::string TwoFields(int big, const char* bigUnit, const char* gap, int small, const char* smallUnit, bool leastIsOne) {
    // Needed because whole units are rounded down: 1,800 seconds is 0 days and 0 hours, and would
    // read 00d 00h. An input of 0 also becomes 1.
    if (leastIsOne && big == 0 && small == 0) small = 1;
    return Helper::TwoDigits(big) + bigUnit + gap + Helper::TwoDigits(small) + smallUnit;
}

}  // namespace

template <class Format>
void BusPassCountdown<Format>::UpdateUI_Time(int seconds) {
    if (txtTime) txtTime->SetText(Format::FormatTimer(seconds));
}

// The member's body is in this source file, so each format needs its instantiation here, matching
// the extern declaration in the header. Without it, a new format would fail to link.
template class BusPassCountdown<TimeNewEvent>;
template class BusPassCountdown<TimeEndEvent>;
template class BusPassCountdown<TimeCloseEvent>;
template class BusPassCountdown<TimeQuestRemain>;

std::string TimeNewEvent::FormatTimer(int seconds) {
    // 93,600 seconds gives 01d:02h. Under an hour this one does read 00d:00h.
    return TwoFields(seconds / SecondsPerDay, "d", ":", seconds % SecondsPerDay / SecondsPerHour, "h", false);
}

std::string TimeEndEvent::FormatTimer(int seconds) {
    return TwoFields(seconds / SecondsPerDay, "d", " ", seconds % SecondsPerDay / SecondsPerHour, "h", true);
}

std::string TimeCloseEvent::FormatTimer(int seconds) {
    // Hours are not capped at a day: 90,000 seconds gives 25h 00m.
    return TwoFields(seconds / SecondsPerHour, "h", " ", seconds % SecondsPerHour / 60, "m", true);
}

std::string TimeQuestRemain::FormatTimer(int seconds) { return Helper::FormatTimer(seconds); }
