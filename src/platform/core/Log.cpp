/*
 * Passes each line to the live captures first and then to one shared spdlog logger, which writes
 * to stderr and to at most one file. The shared state is built on first use. A capture registers
 * its own address when constructed and takes it out when destroyed, so it must stay at one place
 * in memory, and it sees only lines written in between.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace Engine::Log {
namespace {

struct State {
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console;
    std::shared_ptr<spdlog::sinks::sink> file;  // at most one: opening another replaces it
    std::vector<Capture*> captures;
};

State& GetState() {
    static State state = [] {
        State s;
        s.console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        s.logger = std::make_shared<spdlog::logger>("busyard", s.console);
        s.logger->set_pattern("%^[%H:%M:%S.%e] %v%$");
        s.logger->set_level(spdlog::level::info);
        // Error lines are flushed at once, so they are on disk even if the program dies right
        // after; lower levels may wait in a buffer.
        s.logger->flush_on(spdlog::level::err);
        return s;
    }();
    return state;
}

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Warning: return spdlog::level::warn;
        case Level::Error: return spdlog::level::err;
        default: return spdlog::level::info;
    }
}

}  // namespace

void Write(Level level, std::string_view line) {
    State& s = GetState();
    for (Capture* c : s.captures) c->lines.push_back({level, std::string(line)});
    try {
        // The line goes in as an argument, not as the format, so braces inside it are printed as
        // they are.
        s.logger->log(ToSpd(level), "{}", line);
    } catch (...) {
        // The log must never take the game down.
    }
}

void Colored(std::string_view message, unsigned rgb) {
    // The mask drops bits above the low 24, so the tag has exactly six digits: 0xFF00FF00 becomes
    // #00FF00.
    Write(Level::Info, fmt::format("<color=#{:06X}>{}</color>", rgb & 0xFFFFFFu, message));
}

bool OpenFile(const std::filesystem::path& file) {
    try {
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
        // The false means append, so lines from earlier runs stay in the file.
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), false);
        sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        State& s = GetState();
        auto& sinks = s.logger->sinks();
        // The old sink is dropped only once the new file is open; a failed open throws before this
        // and leaves the old file in use.
        if (s.file) sinks.erase(std::remove(sinks.begin(), sinks.end(), s.file), sinks.end());
        s.file = sink;
        sinks.push_back(sink);
        return true;
    } catch (const std::exception& e) {
        Error("Log file {} cannot be opened: {}", file.string(), e.what());
        return false;
    }
}

void SetConsoleEnabled(bool enabled) {
    GetState().console->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

void Clear() { Write(Level::Info, "---- console cleared ----"); }

Capture::Capture() { GetState().captures.push_back(this); }

Capture::~Capture() {
    auto& v = GetState().captures;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

bool Capture::Contains(std::string_view fragment) const {
    return std::any_of(lines.begin(), lines.end(), [&](const Line& l) { return l.text.find(fragment) != std::string::npos; });
}

int Capture::Count(Level level) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const Line& l) { return l.level == level; }));
}

}  // namespace Engine::Log
