/*
 * Decodes the whole level list first, then measures it in one call, so one text that does not
 * decode ends the run before anything is written. An unsolvable level or a failed write only turns
 * the exit code to ExitBadInput, and the remaining outputs are still produced. Messages and the
 * closing count go to stderr, which leaves stdout to the Markdown table.
 */
#include "CurveCommand.h"

#include <ostream>

#include "board/generator/Curve.h"
#include "board/level/LevelListSo.h"
#include "board/level/SaveLoadUtility.h"
#include "platform/storage/AtomicFile.h"

namespace LevelTool {

int Curve(const CurveOptions& options, Streams io) {
    const auto list = LevelListSo::Load(options.listFile);
    if (!list) {
        io.err << "busyard-levels: " << options.listFile.string() << ": " << list.error << "\n";
        return ExitBadInput;
    }
    std::vector<Level> levels;
    // List positions start at 0 but messages count from 1: a failure at i = 4 is reported as level
    // 5.
    for (size_t i = 0; i < list->WapperList.size(); ++i) {
        Engine::Outcome<Level> level = SaveLoadUtility::DecodeLevel(list->WapperList[i].level, list->useQT);
        if (!level) {
            io.err << "busyard-levels: " << options.listFile.string() << ": level " << i + 1 << ": " << level.error << "\n";
            return ExitBadInput;
        }
        levels.push_back(std::move(*level));
    }
    const std::vector<Curve::Measure> measures = Curve::MeasureAll(levels);
    int code = ExitOk;
    for (const Curve::Measure& m : measures)
        if (!m.solvable) {
            io.err << "busyard-levels: level " << m.level << ": not solvable\n";
            code = ExitBadInput;
        }
    // An unset file option is skipped. A failure is recorded in `code` instead of returning, so a
    // chart that cannot be written does not hold back the hard-level table.
    const auto write = [&](const FileOption& file, const std::string& text) {
        if (file && !Engine::WriteFileAtomically(*file, text)) {
            io.err << "busyard-levels: " << file->string() << ": cannot be written\n";
            code = ExitBadInput;
        }
    };
    write(options.svg, Curve::ChartSvg(measures));
    write(options.hardTable, Curve::HardLevelTable(measures));
    if (options.table) io.out << Curve::Table(measures);
    int hard = 0;
    for (const Curve::Measure& m : measures) hard += m.hard ? 1 : 0;
    io.err << "busyard-levels: curve: " << measures.size() << " levels, " << hard << " hard\n";
    return code;
}

}  // namespace LevelTool
