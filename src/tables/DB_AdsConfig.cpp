/*
 * Looks up the settings of a tier by its enum value as an integer, because the rows are keyed by
 * int id.
 */
#include "tables/DB_AdsConfig.h"

#include "platform/core/Log.h"

const DB_AdsConfig_Model* DB_AdsConfig::GetModel(TierType tier) const {
    return FindOrDefault(static_cast<int>(tier),
                         [tier] { Engine::Log::Error("Cant Find Item DB_AdsConfig_Model: {}", EnumName(tier)); });
}
