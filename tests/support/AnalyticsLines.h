// What the sandbox analytics wrote to analytics.jsonl in a data folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Every line, parsed; a line that is not a JSON object fails the calling test.
std::vector<nlohmann::json> AnalyticsLines(const std::filesystem::path& dataDir);
// The analytics events among them ("event" lines), in the order they were sent.
std::vector<nlohmann::json> AnalyticsEvents(const std::filesystem::path& dataDir);
// Just their names.
std::vector<std::string> AnalyticsEventNames(const std::filesystem::path& dataDir);
