/*
 * Writes each economy event as one Info log line and returns at once; nothing is stored, so the
 * calls can come in any order. An enum is logged by name.
 */
#include "monetisation/Analytics.h"

#include "platform/core/Log.h"

namespace Analytics {

void LogEvent_load_time(long long seconds) { Engine::Log::Info("Analytics event \"load_time\" load_time={}", seconds); }

void LogEvent_material_in(int amount, CoinInPoint from) {
    Engine::Log::Info("Analytics event \"material_in\" amount={} from_m={}", amount, EnumName(from));
}

void LogEvent_play_time(int level, int seconds) {
    Engine::Log::Info("Analytics event \"play_time\" level={} time={}", level, seconds);
}

void LogEvent_level_win(int level) { Engine::Log::Info("Analytics event \"level_win\" level={}", level); }

}  // namespace Analytics
