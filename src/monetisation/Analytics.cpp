#include "monetisation/Analytics.h"

#include "platform/core/Log.h"

namespace Analytics {

void LogEvent_load_time(long long seconds) { Engine::Log::Info("Analytics event \"load_time\" load_time={}", seconds); }

void LogEvent_material_in(int amount, CoinInPoint from) {
    Engine::Log::Info("Analytics event \"material_in\" amount={} from_m={}", amount, EnumName(from));
}

void LogEvent_material_out(int amount, CoinOutPoint to) {
    Engine::Log::Info("Analytics event \"material_out\" amount={} from_m={}", amount, EnumName(to));
}

}  // namespace Analytics
