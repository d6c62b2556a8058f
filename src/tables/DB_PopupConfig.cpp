/*
 * Looks up a popup's row by its enum key; DataConnector picks which of two such tables to ask.
 */
#include "tables/DB_PopupConfig.h"

#include "platform/core/Log.h"

const DB_PopupConfig_Model* DB_PopupConfig::GetModel(PopupConfigType type) const {
    return FindOrDefault(type, [type] {
        Engine::Log::Error("Cant Find Item DB_PopupConfig_Model: {}", EnumName(type));
    });
}
