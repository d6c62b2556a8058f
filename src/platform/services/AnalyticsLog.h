// The sandbox's record of what the game sent to analytics and attribution: analytics.jsonl in the data
// folder, one JSON object a line, appended as each item is sent.
//   {"time": ISO 8601, "session": id, "event": name, "params": {name: value}}     an analytics event
//   {"time": ..., "session": ..., "property": name, "value": text}               a user property
//   {"time": ..., "session": ..., "attribution": name, "params": {name: value}}  an attribution event
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/services/AnalyticsService.h"
#include "platform/text/Json.h"

namespace Engine {

class AnalyticsLog {
public:
    AnalyticsLog(std::filesystem::path file, std::string session);

    void Event(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    void Property(const std::string& name, const std::string& value);
    void Attribution(const std::string& name, Json::Value params);

    const std::filesystem::path& File() const { return file; }
    const std::string& Session() const { return session; }

    // A fresh session id: 16 hexadecimal digits.
    static std::string NewSessionId();
    // Now, in UTC, as "2026-12-24T16:40:33.123Z".
    static std::string Now();

private:
    void Append(Json::Value line);

    std::filesystem::path file;
    std::string session;
};

}  // namespace Engine
