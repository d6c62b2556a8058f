/*
 * Turns the tables into a Book and writes a Book as a workbook or as CSV files. Columns and
 * Settings hand each field to a visitor, so the sheets follow whatever fields a table lists.
 * BookOf puts the table sheets first, in ForEach order, and the settings sheet last. The two
 * writers know nothing of tables and report failure through their Outcome.
 */
#include "tables/import/TableExport.h"

#include <xlsxwriter.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "tables/import/CellValue.h"
#include "tables/import/TableImport.h"

namespace TableTool {
namespace {

template <class Table>
Sheet SheetOf(const Table& table) {
    Sheet sheet;
    sheet.name = table.sheetName;
    std::size_t column = 0;
    // A default row, visited only for its column names.
    typename Table::Row header;
    Table::Row::Columns(header, [&](const char* key, auto&&...) { sheet.Set(0, column++, Cell{Cell::Kind::Text, key}); });
    std::size_t row = 1;
    for (const auto& [key, record] : table.dbs) {
        column = 0;
        // The column advances even when CellOf gives an empty cell that Set does not store, so
        // later fields stay under their own headers.
        Table::Row::Columns(record, [&](const char*, const auto& field, auto&&...) { sheet.Set(row, column++, CellOf(field)); });
        ++row;
    }
    return sheet;
}

std::string CsvField(const std::string& text) {
    // A field without these characters is written bare. Otherwise it is wrapped and its quotes are
    // doubled: say "hi" becomes "say ""hi""".
    const bool quote = text.find_first_of(",\"\r\n") != std::string::npos || (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote) return text;
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

}  // namespace

Book BookOf(const TableSet& tables) {
    Book book;
    Sheet settings;
    settings.name = SettingsSheet;
    std::size_t row = 0;
    // Here row counts the header's columns; it becomes a sheet row with the reset to 1 below.
    for (const char* name : {"table", "setting", "value"}) settings.Set(0, row++, Cell{Cell::Kind::Text, name});
    row = 1;
    // Captured by reference, row runs on from one table to the next, so all settings share one
    // list. The first column takes the ForEach name, which the import looks settings up by, not
    // the worksheet name.
    TableSet::ForEach(tables, [&](const char* name, const auto& table) {
        std::decay_t<decltype(table)>::Settings(table, [&](const char* key, const auto& field, auto&&...) {
            settings.Set(row, 0, Cell{Cell::Kind::Text, name});
            settings.Set(row, 1, Cell{Cell::Kind::Text, key});
            settings.Set(row, 2, CellOf(field));
            ++row;
        });
        book.sheets.push_back(SheetOf(table));
    });
    book.sheets.push_back(std::move(settings));
    return book;
}

Engine::Outcome<bool> WriteXlsx(const Book& book, const std::filesystem::path& file) {
    using Result = Engine::Outcome<bool>;
    // TMPDIR is preferred over /tmp when set. The string is local to the function, so the
    // characters that options.tmpdir points at outlive the workbook.
    std::string temporaryFolder = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
    lxw_workbook_options options{};
    options.tmpdir = temporaryFolder.data();
    lxw_workbook* workbook = workbook_new_opt(file.c_str(), &options);
    if (!workbook) return Result::Fail(file.string() + ": cannot be written");
    for (const Sheet& sheet : book.sheets) {
        lxw_worksheet* worksheet = workbook_add_worksheet(workbook, sheet.name.c_str());
        if (!worksheet) {
            // Closing is also what frees the workbook, so this early return needs it too.
            workbook_close(workbook);
            return Result::Fail(file.string() + ": \"" + sheet.name + "\" cannot name a worksheet");
        }
        for (std::size_t r = 0; r < sheet.RowCount(); ++r) {
            for (std::size_t c = 0; c < sheet.ColumnCount(r); ++c) {
                const Cell& cell = sheet.At(r, c);
                const auto row = static_cast<lxw_row_t>(r);
                const auto column = static_cast<lxw_col_t>(c);
                // The cell kind picks the type in the file, so a text such as "007" stays text.
                // Empty cells are not written at all.
                if (cell.kind == Cell::Kind::Number) worksheet_write_number(worksheet, row, column, std::strtod(cell.text.c_str(), nullptr), nullptr);
                else if (cell.kind == Cell::Kind::Boolean) worksheet_write_boolean(worksheet, row, column, cell.text == "TRUE", nullptr);
                else if (cell.kind != Cell::Kind::Empty) worksheet_write_string(worksheet, row, column, cell.text.c_str(), nullptr);
            }
        }
    }
    // The library assembles the file on closing, so an unwritable path or a full disk shows up
    // here.
    if (const lxw_error error = workbook_close(workbook); error != LXW_NO_ERROR)
        return Result::Fail(file.string() + ": " + lxw_strerror(error));
    return Result::Ok(true);
}

Engine::Outcome<bool> WriteCsvFolder(const Book& book, const std::filesystem::path& folder) {
    using Result = Engine::Outcome<bool>;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Result::Fail(folder.string() + ": " + error.message());
    for (const Sheet& sheet : book.sheets) {
        std::size_t columns = 0;
        // Rows may differ in length, so shorter ones are padded to the widest: with three columns,
        // a row holding only x is written as "x,,".
        for (std::size_t r = 0; r < sheet.RowCount(); ++r) columns = std::max(columns, sheet.ColumnCount(r));
        const std::filesystem::path file = folder / (sheet.name + ".csv");
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        for (std::size_t r = 0; r < sheet.RowCount(); ++r) {
            for (std::size_t c = 0; c < columns; ++c) out << (c ? "," : "") << CsvField(sheet.At(r, c).text);
            out << '\n';
        }
        // Closing flushes what is still buffered. A failed open or write also leaves the stream in
        // a failed state, so the one test after this covers all three.
        out.close();
        if (!out) return Result::Fail(file.string() + ": cannot be written");
    }
    return Result::Ok(true);
}

}  // namespace TableTool
