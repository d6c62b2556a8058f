// Reads worksheets saved as CSV (comma separated, fields quoted with " and "" inside quotes, lines ending
// in LF or CRLF), one file per worksheet named after it. Every cell is text; the import gives it a type.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/text/Outcome.h"
#include "tables/import/Sheet.h"

namespace TableTool {

// One worksheet from its CSV text; fails naming the line of a broken quote or a grid too large.
Engine::Outcome<Sheet> ReadCsvSheet(std::string_view text, std::string name);
// Every *.csv file of the folder as a worksheet named after the file (DB_Shop.csv is DB_Shop), in name order.
Engine::Outcome<Book> ReadCsvFolder(const std::filesystem::path& folder);

}  // namespace TableTool
