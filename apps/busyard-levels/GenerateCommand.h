// busyard-levels generate: one level to order, written as a layout file.
#pragma once

#include "board/generator/Generator.h"
#include "board/level/tool/LevelTool.h"

namespace LevelTool {

struct GenerateOptions {
    Generator::Request request;
    FileOption out;  // the layout file; stdout when unset
};

// 0 with the layout written, 2 when the request cannot be met (the reason on stderr), 1 when no
// solvable level was found or the file cannot be written. Progress lines go to stderr.
int Generate(const GenerateOptions& options, Streams io);

}  // namespace LevelTool
