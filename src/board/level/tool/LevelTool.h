// The commands of busyard-levels, the level makers' tool. Each returns the process exit code.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace LevelTool {

inline constexpr int ExitOk = 0;
inline constexpr int ExitBadInput = 1;  // unreadable or malformed input, or a bad level found
inline constexpr int ExitUsage = 2;     // bad arguments

struct Streams {
    std::istream& in;
    std::ostream& out;  // the command's product
    std::ostream& err;  // diagnostics: "busyard-levels: FILE: reason"
};

// Where a command reads or writes: a file, or the standard stream when unset.
using FileOption = std::optional<std::filesystem::path>;

// Decodes every entry of the list; one line per bad level ("level 3: reason"); 1 when any is bad or the
// list has none.
int Validate(const std::filesystem::path& listFile, Streams io);
// The report of level `levelNumber` (1-based); `ansi` tints coloured lines for a terminal, else they
// keep the log's "<color=#RRGGBB>" form.
int Report(int levelNumber, const std::filesystem::path& listFile, bool ansi, Streams io);
// Level cipher of a text, with the pass phrase `pass`. Encrypt ends its Base64 with a line break;
// Decrypt skips white space in its input and writes the plain text as it was.
int Encrypt(const std::string& pass, const FileOption& in, const FileOption& out, Streams io);
int Decrypt(const std::string& pass, const FileOption& in, const FileOption& out, Streams io);
// The level JSON of a layout file.
int Bake(const std::filesystem::path& layoutFile, Streams io);

struct PackOptions {
    std::filesystem::path folder;   // every *.json in it, in name order
    std::filesystem::path listFile; // written whole or not at all
    bool plain = false;             // write plain JSON texts instead of cipher texts
    bool layouts = false;           // the files are layouts: bake each
    std::string pass;
};
// The order `Pack` takes files in: by name, with runs of digits compared as numbers (Level_9 before
// Level_10 before Level_100).
bool NameOrder(const std::filesystem::path& a, const std::filesystem::path& b);

// Builds a level list from level files (or layouts); refuses when any file is not a sound level.
int Pack(const PackOptions& options, Streams io);

}  // namespace LevelTool
