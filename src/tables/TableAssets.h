// A table's JSON asset, read and written. The asset holds the table's settings and its rows in key
// order, one row a line:
//
//     {
//       "sheetName": "DB_Shop",
//       "keyDefault": 0,
//       "dbs": [
//         {"id": 0, "name": "Coins 1", "price": 0.99, ..., "reward": "[Coin,500]"}
//       ]
//     }
//
// Row fields are the worksheet's columns (TableRows.h): enumerations by value name (the theme by its
// number), reward lists as reward cells. Every column must be present; a derived field or a setting that
// is missing keeps its default. TableJson writes exactly the bytes the reader takes and the import tool
// writes assets only through it, so an import of the shipped workbook reproduces the shipped files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/text/Json.h"
#include "platform/text/Outcome.h"
#include "platform/text/TextFile.h"
#include "tables/RewardCell.h"
#include "tables/TableRows.h"

namespace TableAsset {

// One cell read from the asset into `field`; "" when it fits, else what is wrong with it.
std::string ReadCell(const Engine::Json::Value& cell, int& field, ColumnRule rule);
std::string ReadCell(const Engine::Json::Value& cell, float& field, ColumnRule rule);
std::string ReadCell(const Engine::Json::Value& cell, bool& field, ColumnRule rule);
std::string ReadCell(const Engine::Json::Value& cell, std::string& field, ColumnRule rule);
std::string ReadCell(const Engine::Json::Value& cell, ThemeType& field, ColumnRule rule);
std::string ReadCell(const Engine::Json::Value& cell, std::vector<RewardInfo>& field, ColumnRule rule);
// An enumeration with value names, by name.
std::string ReadEnumCell(const Engine::Json::Value& cell, std::string_view& name);

// One cell's asset text.
std::string CellJson(int field);
std::string CellJson(float field);  // the shortest text that reads back the same float
std::string CellJson(bool field);
std::string CellJson(const std::string& field);
std::string CellJson(ThemeType field);
std::string CellJson(const std::vector<RewardInfo>& field);

// "row 3, column \"price\": " for the asset's or a worksheet's data row `row` (1 is the first);
// row 0 names a setting ("setting \"keyDefault\": ").
std::string Where(int row, const char* column);
// "row 3: "
std::string Where(int row);

namespace detail {

template <class T>
std::string ReadField(const Engine::Json::Value& cell, T& field, ColumnRule rule) {
    if constexpr (std::is_enum_v<T> && !std::is_same_v<T, ThemeType>) {
        std::string_view name;
        if (std::string why = ReadEnumCell(cell, name); !why.empty()) return why;
        const std::optional<T> value = ParseEnum<T>(name);
        if (!value) return "\"" + std::string(name) + "\" is no value of the enumeration";
        field = *value;
        return {};
    } else {
        return ReadCell(cell, field, rule);
    }
}

template <class T>
std::string WriteField(const T& field) {
    if constexpr (std::is_enum_v<T> && !std::is_same_v<T, ThemeType>) return CellJson(std::string(EnumName(field)));
    else return CellJson(field);
}

// Reads the fields a visit lists from `object`; `required` makes a missing key an error.
class ObjectReader {
public:
    ObjectReader(const Engine::Json::Value& object, int row, bool required, std::string& error)
        : object(object), row(row), required(required), error(error) {}

    template <class T>
    void operator()(const char* key, T& field, ColumnRule rule = ColumnRule::Any) const {
        if (!error.empty()) return;
        const auto it = object.find(key);
        if (it == object.end() || it->is_null()) {
            if (required) error = Where(row, key) + "missing";
            return;
        }
        if (std::string why = ReadField(*it, field, rule); !why.empty()) error = Where(row, key) + why;
    }

private:
    const Engine::Json::Value& object;
    int row;
    bool required;
    std::string& error;
};

// Appends `"key": value` pieces joined by `separator`.
class ObjectWriter {
public:
    ObjectWriter(std::string& out, const char* separator) : out(out), separator(separator) {}

    template <class T>
    void operator()(const char* key, const T& field, ColumnRule = ColumnRule::Any) const {
        if (!first) out += separator;
        first = false;
        out += CellJson(std::string(key));
        out += ": ";
        out += WriteField(field);
    }

private:
    std::string& out;
    const char* separator;
    mutable bool first = true;
};

// The name of the column `Table` is keyed by.
template <class Table>
const char* KeyColumn() {
    typename Table::Row probe;
    const void* key = &(probe.*Table::KeyField);
    const char* name = "";
    Table::Row::Columns(probe, [&](const char* column, const auto& field, ColumnRule = ColumnRule::Any) {
        if (static_cast<const void*>(&field) == key) name = column;
    });
    return name;
}

template <class Row>
constexpr bool HasDerived = requires(Row& row) { Row::Derived(row, [](auto&&...) {}); };

// The asset's text parsed: an object whose "dbs" is an array; or why the text is no table asset.
Engine::Outcome<Engine::Json::Value> ParseAsset(std::string_view text);

}  // namespace detail

// Adds `row` under its key; false when the key is taken (the row is then not added).
template <class Table>
bool AddRow(Table& table, typename Table::Row row) {
    const auto key = Table::KeyOf(row);
    return table.dbs.emplace(key, std::move(row)).second;
}

// The table an asset's text holds, or the first problem ("row 3, column \"price\": expected at least
// 0, found -1"); a key given twice is a problem of its row's key column.
template <class Table>
Engine::Outcome<Table> ReadTable(std::string_view text) {
    using Result = Engine::Outcome<Table>;
    const Engine::Outcome<Engine::Json::Value> json = detail::ParseAsset(text);
    if (!json) return Result::Fail(json.error);
    Table table;
    std::string error;
    Table::Settings(table, detail::ObjectReader(*json, 0, false, error));
    if (!error.empty()) return Result::Fail(std::move(error));
    int row = 0;
    for (const Engine::Json::Value& object : *json->find("dbs")) {
        ++row;
        if (!object.is_object()) return Result::Fail(Where(row) + "expected an object");
        typename Table::Row record;
        Table::Row::Columns(record, detail::ObjectReader(object, row, true, error));
        if constexpr (detail::HasDerived<typename Table::Row>)
            Table::Row::Derived(record, detail::ObjectReader(object, row, false, error));
        if (!error.empty()) return Result::Fail(std::move(error));
        const auto key = Table::KeyOf(record);
        if (!AddRow(table, std::move(record)))
            return Result::Fail(Where(row, detail::KeyColumn<Table>()) + "key " + detail::WriteField(key) +
                               " is given twice");
    }
    return Result::Ok(std::move(table));
}

// The table in `file`; a failure starts with the file's name.
template <class Table>
Engine::Outcome<Table> LoadTable(const std::filesystem::path& file) {
    const Engine::Outcome<std::string> text = Engine::ReadTextFile(file);
    Engine::Outcome<Table> table = text ? ReadTable<Table>(*text) : Engine::Outcome<Table>::Fail(text.error);
    if (!table) table.error = file.string() + ": " + table.error;
    return table;
}

// The asset's exact text: settings one a line, rows one a line in key order, 2-space indent, a final newline.
template <class Table>
std::string TableJson(const Table& table) {
    std::string out = "{\n  ";
    Table::Settings(table, detail::ObjectWriter(out, ",\n  "));
    out += ",\n  \"dbs\": [";
    bool first = true;
    for (const auto& [key, row] : table.dbs) {
        out += first ? "\n    {" : ",\n    {";
        first = false;
        detail::ObjectWriter writer(out, ", ");
        Table::Row::Columns(row, writer);
        if constexpr (detail::HasDerived<typename Table::Row>) Table::Row::Derived(row, writer);
        out += "}";
    }
    out += first ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

}  // namespace TableAsset
