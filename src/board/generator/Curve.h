// The difficulty curve of a level list: each level measured by the solver, the hard ones marked, and
// the chart, table and hard-level table made from it.
#pragma once

#include <string>
#include <vector>

#include "board/level/Level.h"

namespace Curve {

struct Measure {
    int level = 0;  // level number, from 1
    int buses = 0;  // garages' buses included
    int colours = 0;
    int garages = 0;
    int passengers = 0;
    bool solvable = false;
    double difficulty = 0;  // the solver's score
    bool hard = false;
};

// A level is hard when it is solvable and its difficulty is at least HardFactor times the mean of the
// HardReach levels either side of it: the top of a tooth of the curve, not merely a late level.
inline constexpr double HardFactor = 1.25;
inline constexpr int HardReach = 3;

std::vector<Measure> MeasureAll(const std::vector<Level>& levels);
void MarkHard(std::vector<Measure>& measures);

// An SVG chart: difficulty per level with axes, tick labels and the hard levels marked.
std::string ChartSvg(const std::vector<Measure>& measures);
// A Markdown table, one row per level.
std::string Table(const std::vector<Measure>& measures);
// The hard-level table as the game reads it: {"sheetName": "DB_HardLevel", "keyDefault", "dbs"}.
std::string HardLevelTable(const std::vector<Measure>& measures);

}  // namespace Curve
