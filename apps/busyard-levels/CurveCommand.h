// busyard-levels curve: the difficulty of every level of a list, as a chart, a table and the
// hard-level table.
#pragma once

#include <filesystem>

#include "board/level/tool/LevelTool.h"

namespace LevelTool {

struct CurveOptions {
    std::filesystem::path listFile;
    FileOption svg;        // the chart
    bool table = false;    // the Markdown table on stdout
    FileOption hardTable;  // the hard-level table (DB_HardLevel.json)
};

// Measures each level with the solver; 1 when the list does not read or a level is not solvable (each
// named on stderr; the outputs are still written).
int Curve(const CurveOptions& options, Streams io);

}  // namespace LevelTool
