/*
 * Turns taps into script text, a wait before each tap; no moves and no heading give an empty
 * string.
 */
#include "board/solver/WinningScript.h"

namespace Solver {

std::string WinningScript(const std::vector<BusRef>& moves, const std::string& heading) {
    std::string script = heading.empty() ? std::string() : "# " + heading + "\n";
    for (const BusRef& bus : moves) script += "0 wait-board\n0 tap-bus " + bus.ScriptName() + "\n";
    return script;
}

}  // namespace Solver
