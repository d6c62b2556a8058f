/*
 * Holds cells in rows of uneven length and translates between column numbers and spreadsheet
 * letters. Set grows the grid only as far as needed, and At answers for places outside it with one
 * shared empty cell, so readers need no bounds checks.
 */
#include "tables/import/Sheet.h"

namespace TableTool {

const Cell& Sheet::At(std::size_t row, std::size_t column) const {
    static const Cell empty;
    if (row >= rows.size() || column >= rows[row].size()) return empty;
    return rows[row][column];
}

void Sheet::Set(std::size_t row, std::size_t column, Cell cell) {
    // Keeps an empty cell from growing the grid, while one placed over a filled cell still clears
    // it.
    if (cell.kind == Cell::Kind::Empty && At(row, column).kind == Cell::Kind::Empty) return;
    if (row >= rows.size()) rows.resize(row + 1);
    if (column >= rows[row].size()) rows[row].resize(column + 1);
    rows[row][column] = std::move(cell);
}

const Sheet* Book::Find(std::string_view name) const {
    for (const Sheet& sheet : sheets) {
        if (sheet.name == name) return &sheet;
    }
    return nullptr;
}

std::string ColumnLetters(std::size_t column) {
    std::string letters;
    // Letters have no zero digit, hence the n - 1. Column 27 starts at n = 28, which gives B, then
    // n = 1 gives A: "AB".
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

std::optional<CellPlace> ParseCellReference(std::string_view reference) {
    std::size_t i = 0;
    std::size_t column = 0;
    for (; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z'; ++i) {
        column = column * 26 + static_cast<std::size_t>(reference[i] - 'A' + 1);
        // Stops a long run of letters before the sum can overflow. Places moderately past the grid
        // limits are still returned, so a caller must compare them with the limits itself.
        if (column > MaxSheetColumns * 1000) return std::nullopt;
    }
    // Both parts are needed: "B" and "3" are refused.
    if (i == 0 || i == reference.size()) return std::nullopt;
    std::size_t row = 0;
    for (; i < reference.size(); ++i) {
        if (reference[i] < '0' || reference[i] > '9') return std::nullopt;
        row = row * 10 + static_cast<std::size_t>(reference[i] - '0');
        if (row > MaxSheetRows * 1000) return std::nullopt;
    }
    // References count rows from 1, so "A0" is no cell, and row - 1 would wrap around.
    if (row == 0) return std::nullopt;
    return CellPlace{row - 1, column - 1};
}

}  // namespace TableTool
