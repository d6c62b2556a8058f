// The text form of a set of remote values, as the sandbox reads `--remote-config FILE` and keeps the
// active values in the data folder: one JSON object of key to value. Every value is held as the
// service would hand it on, as text: strings as they are, numbers and booleans as their JSON text,
// objects and arrays as compact JSON. A null value means the service holds none for the key.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/text/Outcome.h"

namespace Engine {

using RemoteValues = std::map<std::string, std::string>;

// Fails, with the reason, on text that is not a JSON object.
Outcome<RemoteValues> ReadRemoteValues(std::string_view text);
// The JSON object of `values` (every value a string).
std::string WriteRemoteValues(const RemoteValues& values);

}  // namespace Engine
