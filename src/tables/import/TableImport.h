// The import: every table of the game from the worksheets of one workbook, and the table assets written
// from them. Row 1 of a worksheet holds the column names, data rows follow and run to the last row whose
// first column (the counting column: `id`, or `level` where a table has none) holds a value. The
// worksheet "TableSettings" (columns table, setting, value) may set a table's asset settings
// (keyDefault, sheetName, the pack multipliers); a setting it leaves out keeps the table's default.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/text/Outcome.h"
#include "tables/TableSet.h"
#include "tables/import/Sheet.h"

namespace TableTool {

inline constexpr const char* SettingsSheet = "TableSettings";

// Fills `tables` from `book`. The answer lists every authoring error, each naming worksheet, row and
// column as the spreadsheet program shows them ("worksheet DB_Shop, row 4, column C (price): ..."):
// a missing worksheet or column, a cell its column cannot take, a key given twice. Empty when the
// import holds.
std::vector<std::string> ImportBook(const Book& book, TableSet& tables);

// Writes every table's asset (<folder>/<name>.json, the exact bytes of TableJson), making the folder
// if need be. Each file is written beside its place and renamed into it once all are written.
Engine::Outcome<bool> WriteAssets(const TableSet& tables, const std::filesystem::path& folder);

}  // namespace TableTool
