// Reads the worksheets of an .xlsx workbook (an Office Open XML zip): shared and inline strings,
// numbers, booleans and error values. Formulas count by their cached results; styles are ignored.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/text/Outcome.h"
#include "tables/import/Sheet.h"

namespace TableTool {

// Every worksheet of the file; fails naming the part and cell that cannot be read.
Engine::Outcome<Book> ReadXlsx(const std::filesystem::path& file);
// The same over the bytes of a workbook.
Engine::Outcome<Book> ReadXlsxBytes(std::string_view bytes);

}  // namespace TableTool
