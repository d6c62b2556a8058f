/*
 * Converts remote values between JSON text and a flat map of strings, one function for each
 * direction.
 */
#include "platform/services/RemoteConfigValues.h"

#include "platform/text/Json.h"

namespace Engine {

Outcome<RemoteValues> ReadRemoteValues(std::string_view text) {
    Outcome<Json::Value> parsed = Json::Parse(text);
    if (!parsed) return Outcome<RemoteValues>::Fail(parsed.error);
    if (!parsed->is_object()) return Outcome<RemoteValues>::Fail("the remote values are not a JSON object");
    RemoteValues values;
    for (const auto& [key, value] : parsed->items()) {
        if (value.is_null()) continue;
        // Strings are taken by value because dump would keep their quotes: "on" is held as on, 3
        // as 3 and [1, 2] as [1,2].
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return Outcome<RemoteValues>::Ok(std::move(values));
}

std::string WriteRemoteValues(const RemoteValues& values) {
    Json::Value object = Json::Value::object();
    for (const auto& [key, value] : values) object[key] = value;
    return object.dump(2) + "\n";
}

}  // namespace Engine
