// The diagnostic log: plain, error and coloured lines to stderr and, once opened, a file in the data directory.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

// Writes one line. Cheap when nobody listens beyond stderr; never throws.
void Write(Level level, std::string_view line);

template <class... A> void Info(fmt::format_string<A...> f, A&&... a) { Write(Level::Info, fmt::format(f, std::forward<A>(a)...)); }
template <class... A> void Warning(fmt::format_string<A...> f, A&&... a) { Write(Level::Warning, fmt::format(f, std::forward<A>(a)...)); }
template <class... A> void Error(fmt::format_string<A...> f, A&&... a) { Write(Level::Error, fmt::format(f, std::forward<A>(a)...)); }

// A coloured line: written as "<color=#RRGGBB>message</color>" (the console tints it on a terminal).
void Colored(std::string_view message, unsigned rgb);

// Adds a file sink at `file` (parent folders created). Returns false, with an error line, when it cannot.
bool OpenFile(const std::filesystem::path& file);
// Silences stderr (the file and captures still get every line); for tools whose stdout/stderr is their product.
void SetConsoleEnabled(bool enabled);
// Clears the developer console: a marker line in the log, as there is no scrollback to wipe.
void Clear();

// Records every line written while alive; tests read `lines` or ask `Contains`.
class Capture {
public:
    struct Line { Level level; std::string text; };
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    bool Contains(std::string_view fragment) const;
    int Count(Level level) const;
    std::vector<Line> lines;
};

}  // namespace Engine::Log
