/*
 * A miss can return the keyDefault row, so a non-null result does not mean the level is hard;
 * IsHard tells that.
 */
#include "tables/DB_HardLevel.h"

#include "platform/core/Log.h"

const DB_HardLevel_Model* DB_HardLevel::GetModel(int level) const {
    return FindOrDefault(level, [level] { Engine::Log::Error("Cant Find Item DB_HardLevel_Model: {}", level); });
}
