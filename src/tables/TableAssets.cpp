/*
 * Reads and writes single cells of a table's JSON asset and checks the asset's outer shape. Each
 * ReadCell overload returns an empty string on success, or the reason for refusal with the field
 * left untouched. The templates in the header choose the overload by field type, put the place
 * from Where before the reason and stop at the first problem. The CellJson overloads are the
 * writing side.
 */
#include "tables/TableAssets.h"

#include <cmath>
#include <limits>

#include "tables/PriceText.h"

namespace TableAsset {

namespace {

std::string Found(const Engine::Json::Value& cell) {
    // The replace handler keeps invalid UTF-8 from throwing while an error message is being built.
    std::string text = cell.dump(-1, ' ', false, Engine::Json::Value::error_handler_t::replace);
    // Long cells are cut to 40 bytes so that one bad value cannot flood the message.
    if (text.size() > 40) text = text.substr(0, 40) + "...";
    return ", found " + text;
}

std::string CheckRule(double number, ColumnRule rule, const Engine::Json::Value& cell) {
    if (rule == ColumnRule::NotNegative && number < 0) return "expected at least 0" + Found(cell);
    if (rule == ColumnRule::AtLeastOne && number < 1) return "expected at least 1" + Found(cell);
    return {};
}

}  // namespace

std::string ReadCell(const Engine::Json::Value& cell, int& field, ColumnRule rule) {
    const std::optional<int> number = Engine::Json::AsInt(cell);
    if (!number) return "expected a 32-bit integer" + Found(cell);
    // The rule is checked before the assignment, so a refused number never reaches the field.
    if (std::string why = CheckRule(*number, rule, cell); !why.empty()) return why;
    field = *number;
    return {};
}

std::string ReadCell(const Engine::Json::Value& cell, float& field, ColumnRule rule) {
    if (!cell.is_number()) return "expected a number" + Found(cell);
    const double number = cell.get<double>();
    // Checked in double before narrowing, because converting a value outside float's range is
    // undefined; 1e39 is refused here.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        return "expected a number in single precision" + Found(cell);
    if (std::string why = CheckRule(number, rule, cell); !why.empty()) return why;
    field = static_cast<float>(number);
    return {};
}

std::string ReadCell(const Engine::Json::Value& cell, bool& field, ColumnRule) {
    if (!cell.is_boolean()) return "expected true or false" + Found(cell);
    field = cell.get<bool>();
    return {};
}

std::string ReadCell(const Engine::Json::Value& cell, std::string& field, ColumnRule) {
    if (!cell.is_string()) return "expected a text" + Found(cell);
    field = cell.get<std::string>();
    return {};
}

std::string ReadCell(const Engine::Json::Value& cell, ThemeType& field, ColumnRule) {
    const std::optional<int> number = Engine::Json::AsInt(cell);
    if (!number) return "expected a 32-bit integer" + Found(cell);
    // An integer that is no scenery type becomes Paris without an error, so only a cell that is
    // not a 32-bit integer fails.
    field = IsSceneryType(*number) ? static_cast<ThemeType>(*number) : ThemeType::Paris;
    return {};
}

std::string ReadCell(const Engine::Json::Value& cell, std::vector<RewardInfo>& field, ColumnRule) {
    if (!cell.is_string()) return "expected a reward cell text" + Found(cell);
    Engine::Outcome<std::vector<RewardInfo>> lines = ParseRewardCell(cell.get_ref<const std::string&>());
    // The parser's reason is passed on as it is, already quoting the offending part.
    if (!lines) return lines.error;
    field = std::move(*lines);
    return {};
}

std::string ReadEnumCell(const Engine::Json::Value& cell, std::string_view& name) {
    if (!cell.is_string()) return "expected a value name" + Found(cell);
    // The name is a view of the string inside the cell, so it is valid only while the JSON
    // document lives and stays unchanged.
    name = cell.get_ref<const std::string&>();
    return {};
}

std::string CellJson(int field) { return std::to_string(field); }
std::string CellJson(float field) { return PlainPriceText(field); }
std::string CellJson(bool field) { return field ? "true" : "false"; }
std::string CellJson(const std::string& field) {
    // Dumping through a JSON value adds the quotes and escapes; column names and enumeration names
    // are written through this overload too.
    return Engine::Json::Value(field).dump(-1, ' ', false, Engine::Json::Value::error_handler_t::replace);
}
std::string CellJson(ThemeType field) { return std::to_string(static_cast<int>(field)); }
// The reward cell is written as a JSON string, so an empty list becomes "" in quotes and the
// column is still present for the reader, which requires it.
std::string CellJson(const std::vector<RewardInfo>& field) { return CellJson(RewardCellText(field)); }

std::string Where(int row, const char* column) {
    // Data rows count from 1, which leaves 0 free to mean the settings.
    if (row == 0) return std::string("setting \"") + column + "\": ";
    return "row " + std::to_string(row) + ", column \"" + column + "\": ";
}

std::string Where(int row) { return "row " + std::to_string(row) + ": "; }

namespace detail {

Engine::Outcome<Engine::Json::Value> ParseAsset(std::string_view text) {
    using Result = Engine::Outcome<Engine::Json::Value>;
    Engine::Outcome<Engine::Json::Value> json = Engine::Json::Parse(text);
    if (!json) return json;
    // The type is checked before the search for "dbs", so text such as "[1]" gets this message.
    if (!json->is_object()) return Result::Fail("expected an object of settings and \"dbs\"");
    const auto rows = json->find("dbs");
    // ReadTable uses the result of its own search for "dbs" without testing it, so it depends on
    // this check.
    if (rows == json->end() || !rows->is_array()) return Result::Fail("\"dbs\" is not an array of rows");
    return json;
}

}  // namespace detail

}  // namespace TableAsset
