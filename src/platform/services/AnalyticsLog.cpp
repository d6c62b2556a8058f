/*
 * Turns each item into one JSON object and appends it to a file as a line. Event, Property and
 * Attribution only shape the item's own fields; Append adds the time and session and does the
 * writing. The file is opened afresh for each line, so no stream is kept between calls.
 */
#include "platform/services/AnalyticsLog.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <random>

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace Engine {

AnalyticsLog::AnalyticsLog(std::filesystem::path file, std::string session)
    : file(std::move(file)), session(std::move(session)) {}

void AnalyticsLog::Event(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    Json::Value params = Json::Value::object();
    // The visit keeps the type held: the integer 5 is written as 5 and the text 5 in quotes. When
    // a name repeats, the last value wins.
    for (const AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    Append({{"event", name}, {"params", std::move(params)}});
}

void AnalyticsLog::Property(const std::string& name, const std::string& value) {
    Append({{"property", name}, {"value", value}});
}

void AnalyticsLog::Attribution(const std::string& name, Json::Value params) {
    Append({{"attribution", name}, {"params", std::move(params)}});
}

void AnalyticsLog::Append(Json::Value body) {
    Json::Value line = {{"time", Now()}, {"session", session}};
    // Body fields are merged last, so a body key called "time" or "session" would replace the
    // common one.
    for (auto& [key, value] : body.items()) line[key] = std::move(value);
    std::error_code ignored;
    // The error can be ignored, because without a folder the write below fails and is logged.
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::app | std::ios::binary);
    // Written as one piece so a line is never split by a crash between its parts.
    const std::string text = line.dump(-1, ' ', false, Json::Value::error_handler_t::replace) + "\n";
    // The flush pushes buffered text out, so a failed open, write or flush is caught by this one
    // test.
    if (!out.write(text.data(), static_cast<std::streamsize>(text.size())).flush())
        Log::Error("Analytics sandbox: cannot append to {}", file.string());
}

std::string AnalyticsLog::NewSessionId() {
    std::random_device device;
    // Each draw gives 32 bits, so two are joined into 64 and padded with zeros to a fixed width.
    const std::uint64_t id = (static_cast<std::uint64_t>(device()) << 32) | device();
    return fmt::format("{:016x}", id);
}

std::string AnalyticsLog::Now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // The tm struct counts years from 1900 and months from 0, so 126 and 11 print as 2026-12.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                       utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

}  // namespace Engine
