// The commands of busyard-tables: import a workbook or CSV folder into the table assets, validate the
// assets, export them back as a workbook. Each prints what it did or every problem, and gives the exit code.
#pragma once

#include <filesystem>
#include <ostream>

namespace TableTool {

inline constexpr int ExitOk = 0;
inline constexpr int ExitBadInput = 1;  // an authoring error, unsound assets, or a file that cannot be read or written
inline constexpr int ExitUsage = 2;     // bad arguments

struct Streams {
    std::ostream& out;
    std::ostream& err;
};

// `source` is an .xlsx workbook or a folder of <worksheet>.csv files. Nothing is written unless every
// table imports without an error.
int Import(const std::filesystem::path& source, const std::filesystem::path& outFolder, const Streams& io);
// Every table of `folder` loads (keys unique, reward currencies known, values in range) and holds every
// row the game looks up by a fixed key.
int Validate(const std::filesystem::path& folder, const Streams& io);
// The assets of `folder` as a workbook, a CSV folder, or both (an empty path is not written).
int Export(const std::filesystem::path& folder, const std::filesystem::path& xlsx, const std::filesystem::path& csvFolder,
           const Streams& io);

}  // namespace TableTool
