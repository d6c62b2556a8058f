/*
 * Looks up a level's row; the keyDefault row, when the table has it, answers for an unlisted
 * level.
 */
#include "tables/DB_BusPassLevel.h"

#include "platform/core/Log.h"

const DB_BusPassLevel_Model* DB_BusPassLevel::GetModel(int level) const {
    return FindOrDefault(level, [level] { Engine::Log::Error("Cant Find Item DB_BusPassLevel_Model: {}", level); });
}
