// A worksheet cell as a table field and back: the cell rules of the authoring workbook. Whole numbers
// are decimal 32-bit numbers, decimals single precision, booleans True or False, enumerations by value
// name, the theme by its number (one that names no scenery is Paris), reward lists as reward cells.
#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "tables/TableRows.h"
#include "tables/import/Sheet.h"

namespace TableTool {

// Each reads `cell` into `field` and gives "" when it fits, else what is wrong with it
// ("\"abc\" is not a whole number").
std::string ReadCell(const Cell& cell, int& field, ColumnRule rule);
std::string ReadCell(const Cell& cell, float& field, ColumnRule rule);
std::string ReadCell(const Cell& cell, bool& field, ColumnRule rule);
std::string ReadCell(const Cell& cell, std::string& field, ColumnRule rule);
std::string ReadCell(const Cell& cell, ThemeType& field, ColumnRule rule);
std::string ReadCell(const Cell& cell, std::vector<RewardInfo>& field, ColumnRule rule);
// An enumeration's value name: the cell's text, or "" with `why` set.
std::optional<std::string> EnumCellText(const Cell& cell, std::string& why);

template <class E>
    requires std::is_enum_v<E>
std::string ReadCell(const Cell& cell, E& field, ColumnRule) {
    std::string why;
    const std::optional<std::string> name = EnumCellText(cell, why);
    if (!name) return why;
    const std::optional<E> value = ParseEnum<E>(*name);
    if (!value) {
        std::string names;
        for (std::string_view n : EnumNames<E>::names) names += (names.empty() ? "" : ", ") + std::string(n);
        return "\"" + *name + "\" is none of " + names;
    }
    field = *value;
    return {};
}

// The cell that writes each field as the workbook holds it.
Cell CellOf(int field);
Cell CellOf(float field);
Cell CellOf(bool field);
Cell CellOf(const std::string& field);
Cell CellOf(ThemeType field);
Cell CellOf(const std::vector<RewardInfo>& field);

template <class E>
    requires std::is_enum_v<E>
Cell CellOf(E field) {
    return {Cell::Kind::Text, std::string(EnumName(field))};
}

// How a cell shows in a message: its text quoted, or "an empty cell".
std::string Shown(const Cell& cell);

}  // namespace TableTool
