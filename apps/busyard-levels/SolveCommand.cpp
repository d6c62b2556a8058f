/*
 * Loads a list, decodes one level of it, runs the solver with a progress callback and prints the
 * result in one of two forms. Faults in the list or the level end the run through BadLevel before
 * the solver starts. The result is printed before the exit code is chosen, so an unsolvable level
 * still gets its full report, and the script is written last, for a win only.
 */
#include "SolveCommand.h"

#include <chrono>
#include <fstream>
#include <ostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "board/level/LevelListSo.h"
#include "board/level/SaveLoadUtility.h"
#include "board/solver/WinningScript.h"

namespace {

using Clock = std::chrono::steady_clock;

// Returns the exit code along with printing, so that RunSolve can leave in a single statement.
int BadLevel(LevelTool::Streams io, const std::string& source, const std::string& reason) {
    io.err << "busyard-levels: " << source << ": " << reason << "\n";
    return LevelTool::ExitUsage;
}

// The order of the tests matters: a result can be solvable and exhausted at once, and then the win
// counts. Only without a win does `exhausted` separate a search that was cut short from a level
// that has no win.
std::string Verdict(const Solver::Result& result) {
    if (result.solvable) return "solvable";
    return result.exhausted ? "gave up: the state limit was reached before a win was found" : "not solvable";
}

void PrintText(const SolveCommand& command, const Solver::Result& result, double seconds, std::ostream& out) {
    out << fmt::format("level {}: {} ({} states, {:.3f} s)\n", command.level, Verdict(result), result.states, seconds);
    // The figures below describe a winning line, so a level without one gets just its verdict.
    if (!result.solvable) return;
    out << "moves:";
    for (const Solver::BusRef& bus : result.moves) out << " " << bus.ScriptName();
    // The share is a fraction and is shown as a percentage: 0.125 prints as 12.5 %.
    out << fmt::format("\nwinning first moves: {} of {}\ndead ends: {:.1f} % of the states\nfewest free bays: {}\n"
                       "difficulty: {:.1f}\n",
                       result.winningFirstMoves, result.firstMoves, 100.0 * result.deadEndShare, result.minFreeBays,
                       result.difficulty);
    if (result.exhausted) out << "the state limit cut the search short: the figures cover the states seen\n";
}

// The ordered JSON type keeps the keys in the order written here. Unlike the text form, every
// field is present whatever the verdict, and the dead-end share stays a fraction.
void PrintJson(const SolveCommand& command, const Solver::Result& result, double seconds, std::ostream& out) {
    nlohmann::ordered_json moves = nlohmann::ordered_json::array();
    for (const Solver::BusRef& bus : result.moves) moves.push_back(bus.ScriptName());
    const nlohmann::ordered_json object{{"level", command.level},
                                        {"solvable", result.solvable},
                                        {"exhausted", result.exhausted},
                                        {"moves", moves},
                                        {"first_moves", result.firstMoves},
                                        {"winning_first_moves", result.winningFirstMoves},
                                        {"dead_end_share", result.deadEndShare},
                                        {"min_free_bays", result.minFreeBays},
                                        {"difficulty", result.difficulty},
                                        {"states", result.states},
                                        {"seconds", seconds}};
    out << object.dump() << "\n";
}

}  // namespace

int RunSolve(const SolveCommand& command, LevelTool::Streams io) {
    Engine::Outcome<LevelListSo> list = LevelListSo::Load(command.listFile);
    if (!list) return BadLevel(io, command.listFile.string(), list.error);
    const int count = static_cast<int>(list->WapperList.size());
    // Keeps `level - 1` a valid index below. An empty list has a count of 0 and so refuses every
    // number.
    if (command.level < 1 || command.level > count)
        return BadLevel(io, command.listFile.string(), fmt::format("no level {}: the list has {} levels", command.level, count));
    Engine::Outcome<Level> level =
        SaveLoadUtility::DecodeLevel(list->WapperList[static_cast<size_t>(command.level - 1)].level, list->useQT);
    if (!level) return BadLevel(io, fmt::format("{} level {}", command.listFile.string(), command.level), level.error);

    const Clock::time_point start = Clock::now();
    Clock::time_point lastReport = start;
    // The command is const, so the callback is set on a copy. It refers to locals of this
    // function, which outlive the Solve call.
    Solver::Options options = command.options;
    options.progress = [&](std::size_t states) {
        // At most one line a second, however often the solver calls back; a search shorter than a
        // second prints none.
        if (Clock::now() - lastReport < std::chrono::seconds(1)) return;
        lastReport = Clock::now();
        io.err << fmt::format("busyard-levels: solving level {}: {} states\n", command.level, states) << std::flush;
    };
    const Solver::Result result = Solver::Solve(*level, options);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

    if (command.json)
        PrintJson(command, result, seconds, io.out);
    else
        PrintText(command, result, seconds, io.out);
    if (!result.solvable) return LevelTool::ExitBadInput;
    if (command.script) {
        std::ofstream file(*command.script);
        file << Solver::WinningScript(result.moves, fmt::format("level {}: the solver's winning line", command.level));
        // The one check covers opening, writing and flushing, because a stream that failed earlier
        // stays failed.
        if (!file.flush()) {
            io.err << "busyard-levels: " << command.script->string() << ": cannot be written\n";
            return LevelTool::ExitBadInput;
        }
    }
    return LevelTool::ExitOk;
}
