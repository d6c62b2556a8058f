/*
 * Turns one request into a layout: the request is checked, the generator searches while a callback
 * reports on stderr, and the layout goes to a file or to stdout. The closing summary is also on
 * stderr, so a layout piped from stdout holds nothing but the layout.
 */
#include "GenerateCommand.h"

#include <ostream>

#include <fmt/format.h>

#include "board/level/LevelDebugUltility.h"
#include "platform/storage/AtomicFile.h"

namespace LevelTool {

int Generate(const GenerateOptions& options, Streams io) {
    if (const std::string why = Generator::Refusal(options.request); !why.empty()) {
        io.err << "busyard-levels: generate: " << why << "\n";
        return ExitUsage;
    }
    int lastSolvable = 0;
    const auto progress = [&](int tried, int solvable, double best) {
        // Prints when the solvable count changes, and otherwise at every 25th candidate. With the
        // count staying at 3, candidates 26 to 49 are silent and candidate 50 prints.
        if (solvable == lastSolvable && tried % 25 != 0) return;
        lastSolvable = solvable;
        io.err << fmt::format("busyard-levels: generate: {} candidates, {} solvable, best difficulty {:.3f}\n", tried, solvable, best);
    };
    const Engine::Outcome<Generator::Generated> generated = Generator::Generate(options.request, progress);
    if (!generated) {
        io.err << "busyard-levels: generate: " << generated.error << "\n";
        return ExitBadInput;
    }
    if (options.out) {
        // Returns before the summary, so the summary line appears only once the layout has been
        // handed over.
        if (!Engine::WriteFileAtomically(*options.out, generated->layout)) {
            io.err << "busyard-levels: " << options.out->string() << ": cannot be written\n";
            return ExitBadInput;
        }
    } else {
        io.out << generated->layout;
    }
    const Generator::Request& r = options.request;
    io.err << fmt::format("busyard-levels: generate: seed {}: {} buses, {} colours, {} garages, {} passengers, difficulty {:.3f} "
                          "({} moves, {} states, {} candidates)\n",
                          r.seed, r.buses, r.colours, r.garages, LevelDebugUltility::GetAllPerson(generated->level),
                          generated->solution.difficulty, generated->solution.moves.size(), generated->solution.states,
                          generated->tried);
    return ExitOk;
}

}  // namespace LevelTool
