/*
 * A missed level is logged without its number, then answered with the keyDefault row.
 */
#include "tables/DB_CoinReward.h"

#include "platform/core/Log.h"

const DB_CoinReward_Model* DB_CoinReward::GetModel(int level) const {
    return FindOrDefault(level, [] { Engine::Log::Error("Cant Find Item DB_CoinReward_Model"); });
}
