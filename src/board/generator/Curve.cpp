/*
 * Measures a list of levels with the solver and writes the results out in three forms. MeasureAll
 * fills one Measure per level and then lets MarkHard compare each with its neighbours; the chart,
 * the Markdown table and the hard-level table only read the finished measures. They take the hard
 * flag as it stands, so MarkHard has to run again if a difficulty is changed afterwards.
 */
#include "board/generator/Curve.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "board/solver/Solver.h"
#include "tables/DB_HardLevel.h"
#include "tables/TableAssets.h"

namespace Curve {
namespace {

// Chart frame, in SVG user units.
constexpr double Width = 960, Height = 360, Left = 60, Right = 20, Top = 40, Bottom = 50;

// Rounds up to 1, 2, 2.5, 5 or 10 times a power of ten, so the axis ends on a readable number: 37
// has step 10 and gives 50, 0.3 has step 0.1 and gives 0.5. Zero gives 1, which keeps the chart's
// division by the top value defined.
double NiceCeiling(double value) {
    if (value <= 0) return 1;
    const double step = std::pow(10.0, std::floor(std::log10(value)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * step >= value) return m * step;
    // Reached only if rounding in the logarithm leaves each multiple just short of the value.
    return 10 * step;
}

}  // namespace

std::vector<Measure> MeasureAll(const std::vector<Level>& levels) {
    std::vector<Measure> measures;
    for (const Level& level : levels) {
        Measure m;
        // Numbered by place in the list, so the list has to be complete and in playing order.
        m.level = static_cast<int>(measures.size()) + 1;
        for (const CarSaveData& entry : level.VD) {
            m.buses += static_cast<int>(entry.t.size());
            m.garages += entry.g ? 1 : 0;
        }
        // The line has one entry per passenger; the set reduces it to the distinct colours.
        m.colours = static_cast<int>(std::set<int>(level.pc.begin(), level.pc.end()).size());
        m.passengers = static_cast<int>(level.pc.size());
        const Solver::Result result = Solver::Solve(level, Solver::Options{});
        m.solvable = result.solvable;
        m.difficulty = result.difficulty;
        measures.push_back(m);
    }
    // Runs only after the loop because a level is also compared with those that follow it.
    MarkHard(measures);
    return measures;
}

void MarkHard(std::vector<Measure>& measures) {
    const int n = static_cast<int>(measures.size());
    for (int i = 0; i < n; ++i) {
        double sum = 0;
        int count = 0;
        // The window is cut at both ends of the list, so the first level is compared with the
        // three after it only. The level itself is left out, otherwise a peak would raise its own
        // threshold.
        for (int j = std::max(0, i - HardReach); j <= std::min(n - 1, i + HardReach); ++j)
            if (j != i) sum += measures[static_cast<size_t>(j)].difficulty, ++count;
        Measure& m = measures[static_cast<size_t>(i)];
        // With neighbours 1, 1, 2, 1, 1, 1 the mean is 7/6 and the threshold about 1.46, so a
        // difficulty of 1.5 is hard and 1.4 is not. Testing the count first avoids dividing by
        // zero in a list of one level; the test for a positive difficulty keeps a level of 0 among
        // zeros from being marked.
        m.hard = m.solvable && count > 0 && m.difficulty > 0 && m.difficulty >= HardFactor * sum / count;
    }
}

std::string ChartSvg(const std::vector<Measure>& measures) {
    double most = 0;
    for (const Measure& m : measures) most = std::max(most, m.difficulty);
    const double top = NiceCeiling(most);
    const double plotW = Width - Left - Right, plotH = Height - Top - Bottom;
    // At least 2, since x divides by n - 1; a single level then sits on the left edge.
    const size_t n = std::max<size_t>(measures.size(), 2);
    const auto x = [&](int level) { return Left + plotW * (level - 1) / static_cast<double>(n - 1); };
    // SVG's y grows downwards, so the value is flipped: 0 lands at 310, the bottom of the plot,
    // and the top value at 40.
    const auto y = [&](double d) { return Top + plotH * (1 - d / top); };

    std::string svg = fmt::format(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
        "font-family=\"sans-serif\" font-size=\"12\">\n"
        "<rect width=\"{0}\" height=\"{1}\" fill=\"white\"/>\n"
        "<text x=\"{2}\" y=\"22\" font-size=\"15\" text-anchor=\"middle\">Difficulty per level (hard levels in red)</text>\n",
        Width, Height, Width / 2);
    // Axes, grid and tick labels.
    svg += fmt::format("<line x1=\"{0}\" y1=\"{1}\" x2=\"{0}\" y2=\"{2}\" stroke=\"black\"/>\n", Left, Top, Top + plotH);
    svg += fmt::format("<line x1=\"{0}\" y1=\"{1}\" x2=\"{2}\" y2=\"{1}\" stroke=\"black\"/>\n", Left, Top + plotH, Left + plotW);
    // Five lines from 0 to the top value: a top of 50 gives 0, 12.5, 25, 37.5 and 50.
    for (int t = 0; t <= 4; ++t) {
        const double d = top * t / 4;
        svg += fmt::format("<line x1=\"{0}\" y1=\"{1:.1f}\" x2=\"{2}\" y2=\"{1:.1f}\" stroke=\"#ddd\"/>\n", Left, y(d), Left + plotW);
        svg += fmt::format("<text x=\"{0}\" y=\"{1:.1f}\" text-anchor=\"end\">{2:g}</text>\n", Left - 6, y(d) + 4, d);
    }
    // Labels go to level 1 and to multiples of ten, so 23 levels show 1, 10 and 20.
    for (const Measure& m : measures)
        if (m.level == 1 || m.level % 10 == 0)
            svg += fmt::format("<line x1=\"{0:.1f}\" y1=\"{1}\" x2=\"{0:.1f}\" y2=\"{2}\" stroke=\"black\"/>\n"
                               "<text x=\"{0:.1f}\" y=\"{3}\" text-anchor=\"middle\">{4}</text>\n",
                               x(m.level), Top + plotH, Top + plotH + 5, Top + plotH + 18, m.level);
    svg += fmt::format("<text x=\"{0}\" y=\"{1}\" text-anchor=\"middle\">level</text>\n", Left + plotW / 2, Height - 8);
    svg += fmt::format("<text x=\"16\" y=\"{0}\" text-anchor=\"middle\" transform=\"rotate(-90 16 {0})\">difficulty</text>\n",
                       Top + plotH / 2);
    // The curve, then the hard levels over it.
    std::string points;
    for (const Measure& m : measures) points += fmt::format("{:.1f},{:.1f} ", x(m.level), y(m.difficulty));
    if (!points.empty()) points.pop_back();
    svg += "<polyline fill=\"none\" stroke=\"#2a6fdb\" stroke-width=\"1.5\" points=\"" + points + "\"/>\n";
    // Each level gets a dot with its figures as a title; hard ones are larger and red. They come
    // after the polyline because SVG paints later elements on top.
    for (const Measure& m : measures)
        svg += fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"{}\" fill=\"{}\"><title>level {}: {:.3f}{}</title></circle>\n",
                           x(m.level), y(m.difficulty), m.hard ? 4 : 2, m.hard ? "#d62728" : "#2a6fdb", m.level, m.difficulty,
                           m.hard ? " (hard)" : "");
    return svg + "</svg>\n";
}

std::string Table(const std::vector<Measure>& measures) {
    std::string table = "| Level | Buses | Colours | Garages | Passengers | Difficulty | Hard |\n|---|---|---|---|---|---|---|\n";
    // An unsolvable level shows words in place of its score, so that its number is not read as a
    // difficulty.
    for (const Measure& m : measures)
        table += fmt::format("| {} | {} | {} | {} | {} | {} | {} |\n", m.level, m.buses, m.colours, m.garages, m.passengers,
                             m.solvable ? fmt::format("{:.3f}", m.difficulty) : std::string("not solvable"), m.hard ? "hard" : "");
    return table;
}

std::string HardLevelTable(const std::vector<Measure>& measures) {
    DB_HardLevel table;
    for (const Measure& m : measures)
        if (m.hard) TableAsset::AddRow(table, {static_cast<int>(table.dbs.size()) + 1, m.level});
    // An empty table has no first key to take, so its default is 0.
    table.keyDefault = table.dbs.empty() ? 0 : table.dbs.begin()->first;
    return TableAsset::TableJson(table);
}

}  // namespace Curve
