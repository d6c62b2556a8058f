// A worksheet as the table import sees it: a grid of typed cells, whatever file it came from.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace TableTool {

struct Cell {
    enum class Kind { Empty, Text, Number, Boolean, Error };
    Kind kind = Kind::Empty;
    // The text; a number as the file writes it ("4.99"); "TRUE" or "FALSE"; an error code ("#N/A").
    std::string text;

    bool operator==(const Cell&) const = default;
};

// Where a cell is, counted from 0 (row 0 holds the column names).
struct CellPlace {
    std::size_t row = 0;
    std::size_t column = 0;
};

// The largest grid a table sheet may have: tables are tens of rows, and a stray cell far out must not
// make the reader build a grid of millions.
inline constexpr std::size_t MaxSheetRows = 65536;
inline constexpr std::size_t MaxSheetColumns = 256;

class Sheet {
public:
    std::string name;

    // The cell at (row, column); an empty cell outside the grid.
    const Cell& At(std::size_t row, std::size_t column) const;
    // Grows the grid to hold (row, column); the caller keeps within MaxSheetRows and MaxSheetColumns.
    void Set(std::size_t row, std::size_t column, Cell cell);
    // Rows up to the last one holding a cell.
    std::size_t RowCount() const { return rows.size(); }
    std::size_t ColumnCount(std::size_t row) const { return row < rows.size() ? rows[row].size() : 0; }

private:
    std::vector<std::vector<Cell>> rows;
};

// The worksheets of one workbook, in the workbook's order.
struct Book {
    std::vector<Sheet> sheets;

    const Sheet* Find(std::string_view name) const;
};

// "A" for column 0, "Z" for 25, "AA" for 26.
std::string ColumnLetters(std::size_t column);
// "B3" → row 2, column 1; nothing for a text that is not a cell reference.
std::optional<CellPlace> ParseCellReference(std::string_view reference);

}  // namespace TableTool
