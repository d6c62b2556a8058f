/*
 * Two lookups by id that log a miss alike and differ in the answer: the keyDefault row or nullptr.
 */
#include "tables/DB_BusPass.h"

#include "platform/core/Log.h"

const DB_BusPass_Model* DB_BusPass::GetModel(int id) const {
    return FindOrDefault(id, [id] { Engine::Log::Error("Cant Find Item DB_BusPass_Model: {}", id); });
}

const DB_BusPass_Model* DB_BusPass::GetModelCheckNull(int id) const {
    return FindOrNull(id, [id] { Engine::Log::Error("Cant Find Item DB_BusPass_Model: {}", id); });
}
