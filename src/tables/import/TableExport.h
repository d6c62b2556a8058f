// The tables back as an authoring workbook: one worksheet per table with the columns of its rows, and
// the "TableSettings" worksheet with every asset setting. Importing what this writes gives the same assets.
#pragma once

#include <filesystem>

#include "platform/text/Outcome.h"
#include "tables/TableSet.h"
#include "tables/import/Sheet.h"

namespace TableTool {

Book BookOf(const TableSet& tables);

// Writes the book as an .xlsx workbook (libxlsxwriter), numbers and booleans typed, texts shared.
Engine::Outcome<bool> WriteXlsx(const Book& book, const std::filesystem::path& file);
// Writes each worksheet as <folder>/<name>.csv, making the folder if need be; texts with a comma,
// quote, line end or edge space are quoted.
Engine::Outcome<bool> WriteCsvFolder(const Book& book, const std::filesystem::path& folder);

}  // namespace TableTool
