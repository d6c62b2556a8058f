// Level records to and from JSON.
#include "board/level/LevelJson.h"

#include "platform/text/JsonFields.h"

using Engine::Json::FieldReader;
using Engine::Json::Value;

Value ToJson(const CarSaveData& entry) {
    Value json = Value::object();
    json["t"] = entry.t;
    json["p"] = entry.p;
    json["r"] = entry.r;
    json["c"] = entry.c;
    json["g"] = entry.g;
    json["group_index"] = entry.group_index;
    return json;
}

Value ToJson(const Level& level) {
    Value entries = Value::array();
    for (const CarSaveData& entry : level.VD) entries.push_back(ToJson(entry));
    Value json = Value::object();
    json["VD"] = std::move(entries);
    json["pc"] = level.pc;
    json["groups"] = level.groups;
    return json;
}

std::string ToText(const Level& level, int indent) {
    // Texts of a record made in code may hold broken UTF-8; they are written replaced rather than thrown at.
    return ToJson(level).dump(indent, ' ', false, Value::error_handler_t::replace);
}

Engine::Outcome<Level> LevelFromJson(const Value& json) {
    std::string error;
    Level level;
    FieldReader fields(json, "", error);
    fields.ReadArray("VD", [&](const Value& element, const std::string& path) {
        CarSaveData entry;
        FieldReader entryFields(element, path, error);
        entryFields.Read("t", entry.t);
        entryFields.Read("p", entry.p);
        entryFields.Read("r", entry.r);
        entryFields.Read("c", entry.c);
        entryFields.Read("g", entry.g);
        entryFields.Read("group_index", entry.group_index);
        level.VD.push_back(std::move(entry));
    });
    fields.Read("pc", level.pc);
    fields.Read("groups", level.groups);
    if (!error.empty()) return Engine::Outcome<Level>::Fail(std::move(error));
    return Engine::Outcome<Level>::Ok(std::move(level));
}
