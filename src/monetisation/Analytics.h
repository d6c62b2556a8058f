// The economy's analytics events. No analytics service is wired in yet: each event is a diagnostic line
// with its parameters, in the names the analytics contract fixes.
#pragma once

#include "playerdata/economy/Enums.h"

namespace Analytics {

void LogEvent_load_time(long long seconds);
void LogEvent_material_in(int amount, CoinInPoint from);
void LogEvent_play_time(int level, int seconds);
void LogEvent_level_win(int level);

}  // namespace Analytics
