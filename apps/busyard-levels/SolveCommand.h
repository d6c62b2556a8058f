// busyard-levels solve: searches one level of a list for a win and reports it, as text or JSON.
#pragma once

#include <filesystem>
#include <optional>

#include "board/level/tool/LevelTool.h"
#include "board/solver/Solver.h"

struct SolveCommand {
    int level = 0;
    std::filesystem::path listFile;
    bool json = false;
    std::optional<std::filesystem::path> script;  // where to write the winning line as a game script
    Solver::Options options;
};

// 0 solvable; 1 not solvable or the search gave up (the output says which), or the script cannot be
// written; 2 a level the list does not have or that does not decode.
int RunSolve(const SolveCommand& command, LevelTool::Streams io);
