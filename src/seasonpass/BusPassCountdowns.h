// The season pass's countdown labels: each counts down once a second and shows the seconds left in
// its own format in `txtTime`.
#pragma once

#include <string>

#include "framework/utils/TimeCoolDownBase.h"

namespace Engine {
class Text;
}

// A countdown whose text `Format::FormatTimer` writes.
template <class Format>
class BusPassCountdown : public Corvan::Framework::TimeCoolDownBase {
public:
    Engine::Text* txtTime = nullptr;

protected:
    void UpdateUI_Time(int seconds) override;
};

// The new-event announcement: "{0:00}d:{1:00}h", whole days and the hours past them.
class TimeNewEvent : public BusPassCountdown<TimeNewEvent> {
public:
    static std::string FormatTimer(int seconds);
};

// The time left in the event: "{0:00}d {1:00}h"; the last hour shows as 01h, never as nothing left.
class TimeEndEvent : public BusPassCountdown<TimeEndEvent> {
public:
    static std::string FormatTimer(int seconds);
};

// The ended day: "{0:00}h {1:00}m"; the last minute shows as 01m.
class TimeCloseEvent : public BusPassCountdown<TimeCloseEvent> {
public:
    static std::string FormatTimer(int seconds);
};

// A quest's time left, in the shared timer format ("mm:ss", "hh:mm:ss" from an hour on).
class TimeQuestRemain : public BusPassCountdown<TimeQuestRemain> {
public:
    static std::string FormatTimer(int seconds);
};

extern template class BusPassCountdown<TimeNewEvent>;
extern template class BusPassCountdown<TimeEndEvent>;
extern template class BusPassCountdown<TimeCloseEvent>;
extern template class BusPassCountdown<TimeQuestRemain>;
