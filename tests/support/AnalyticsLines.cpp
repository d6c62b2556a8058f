/*
 * Reads the analytics log in three layers, names from events and events from parsed lines, so each
 * call opens the file afresh and sees what has reached it by then.
 */
#include "support/AnalyticsLines.h"

#include <fstream>

#include <gtest/gtest.h>

std::vector<nlohmann::json> AnalyticsLines(const std::filesystem::path& dataDir) {
    std::vector<nlohmann::json> lines;
    // A missing file gives an empty list and no test failure, since the first getline already
    // fails.
    std::ifstream in(dataDir / "analytics.jsonl");
    for (std::string text; std::getline(in, text);) {
        // With exceptions off, broken text comes back as a discarded value, which is no object, so
        // reading goes on with the next line.
        nlohmann::json line = nlohmann::json::parse(text, nullptr, false);
        EXPECT_TRUE(line.is_object()) << "not a JSON object: " << text;
        if (line.is_object()) lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<nlohmann::json> AnalyticsEvents(const std::filesystem::path& dataDir) {
    std::vector<nlohmann::json> events;
    for (nlohmann::json& line : AnalyticsLines(dataDir))
        if (line.contains("event")) events.push_back(std::move(line));
    return events;
}

std::vector<std::string> AnalyticsEventNames(const std::filesystem::path& dataDir) {
    std::vector<std::string> names;
    for (const nlohmann::json& event : AnalyticsEvents(dataDir)) names.push_back(event["event"].get<std::string>());
    return names;
}
