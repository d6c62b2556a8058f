/*
 * Converts worksheet cells to typed fields and back. The ReadCell overloads refuse an error cell
 * first, then check the text, and assign the field only once the value has passed, so a refused
 * cell leaves the field as it was. The theme overload builds on the int one, and the CellOf
 * overloads produce cells of the kinds that the readers accept.
 */
#include "tables/import/CellValue.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "tables/RewardCell.h"
#include "tables/TableAssets.h"

namespace TableTool {
namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text has to leave here, because first is npos and the length below would mean nothing.
    // For " 12 " first is 1 and the last match 2, so two characters are kept.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The problem of a cell no field can take, or "".
std::string Unusable(const Cell& cell) {
    if (cell.kind == Cell::Kind::Error) return "the cell holds the error " + cell.text;
    return {};
}

std::string NegativeProblem(const Cell& cell) { return Shown(cell) + " is negative; the column takes 0 or more"; }

}  // namespace

std::string Shown(const Cell& cell) { return cell.kind == Cell::Kind::Empty ? "an empty cell" : "\"" + cell.text + "\""; }

std::string ReadCell(const Cell& cell, int& field, ColumnRule rule) {
    if (std::string why = Unusable(cell); !why.empty()) return why;
    const std::string_view text = Trim(cell.text);
    // Wider than the field, so 3000000000 still parses and is then refused by the range check, not
    // cut down to 32 bits.
    long long value = 0;
    bool read = false;
    if (cell.kind == Cell::Kind::Number) {
        // Spreadsheet programs store every number as a double ("3", "1E3", "2.0000000000000004").
        double number = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
        // "1E3" passes as 1000 and "2.5" fails the floor test. The 4e9 bound keeps the cast to
        // long long defined, yet lies beyond the int range, so that check still has work to do.
        read = ec == std::errc{} && end == text.data() + text.size() && std::isfinite(number) && number == std::floor(number) &&
               std::fabs(number) <= 4e9;
        value = read ? static_cast<long long>(number) : 0;
    } else if (cell.kind == Cell::Kind::Text) {
        // from_chars accepts a minus but no plus, so a leading one is dropped: "+5" reads as 5.
        const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        read = !digits.empty() && ec == std::errc{} && end == digits.data() + digits.size();
        // Tested before the read flag, which is false on overflow too and would give the wrong
        // message.
        if (ec == std::errc::result_out_of_range) return Shown(cell) + " is past the 32-bit range";
    }
    // Empty and boolean cells also end here, as neither branch above takes them.
    if (!read) return Shown(cell) + " is not a whole number";
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return Shown(cell) + " is past the 32-bit range";
    if (rule == ColumnRule::NotNegative && value < 0) return NegativeProblem(cell);
    field = static_cast<int>(value);
    return {};
}

std::string ReadCell(const Cell& cell, float& field, ColumnRule rule) {
    if (std::string why = Unusable(cell); !why.empty()) return why;
    const std::string_view text = Trim(cell.text);
    float value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Text cells are read as well as numbers, because CSV cells are all text. Comparing end
    // refuses "12abc", where parsing stops at the a, and isfinite refuses "inf" and "nan", which
    // from_chars accepts.
    if (cell.kind == Cell::Kind::Empty || cell.kind == Cell::Kind::Boolean || text.empty() || ec != std::errc{} ||
        end != text.data() + text.size() || !std::isfinite(value))
        return Shown(cell) + " is not a number";
    if (rule == ColumnRule::NotNegative && value < 0) return NegativeProblem(cell);
    field = value;
    return {};
}

std::string ReadCell(const Cell& cell, bool& field, ColumnRule) {
    if (std::string why = Unusable(cell); !why.empty()) return why;
    std::string text(Trim(cell.text));
    // tolower is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The kind is checked too, so a number cell holding 1 or 0 is refused.
    if ((cell.kind == Cell::Kind::Boolean || cell.kind == Cell::Kind::Text) && (text == "true" || text == "false")) {
        field = text == "true";
        return {};
    }
    return Shown(cell) + " is neither True nor False";
}

std::string ReadCell(const Cell& cell, std::string& field, ColumnRule) {
    if (std::string why = Unusable(cell); !why.empty()) return why;
    // Taken untrimmed, so edge spaces stay part of the text; a number cell gives its digits as
    // written.
    field = cell.text;
    return {};
}

std::string ReadCell(const Cell& cell, ThemeType& field, ColumnRule) {
    int number = 0;
    if (std::string why = ReadCell(cell, number, ColumnRule::Any); !why.empty()) return why;
    // Only a cell that is no whole 32-bit number is an error; an unknown number falls back.
    field = IsSceneryType(number) ? static_cast<ThemeType>(number) : ThemeType::Paris;
    return {};
}

std::string ReadCell(const Cell& cell, std::vector<RewardInfo>& field, ColumnRule) {
    if (std::string why = Unusable(cell); !why.empty()) return why;
    Engine::Outcome<std::vector<RewardInfo>> lines = ParseRewardCell(cell.text);
    if (!lines) return Shown(cell) + ": " + lines.error;
    field = std::move(*lines);
    return {};
}

std::optional<std::string> EnumCellText(const Cell& cell, std::string& why) {
    // Also clears an older message, so why is empty whenever a name is returned.
    why = Unusable(cell);
    if (!why.empty()) return std::nullopt;
    if (cell.kind != Cell::Kind::Text) {
        why = Shown(cell) + " is not a value name";
        return std::nullopt;
    }
    return std::string(Trim(cell.text));
}

Cell CellOf(int field) { return {Cell::Kind::Number, std::to_string(field)}; }
Cell CellOf(float field) { return {Cell::Kind::Number, TableAsset::CellJson(field)}; }
Cell CellOf(bool field) { return {Cell::Kind::Boolean, field ? "TRUE" : "FALSE"}; }
// An empty text becomes an empty cell, which the string reader turns back into an empty text.
Cell CellOf(const std::string& field) { return field.empty() ? Cell{} : Cell{Cell::Kind::Text, field}; }
// Written as a number because the theme reader expects one, unlike other enumerations, which go by
// name.
Cell CellOf(ThemeType field) { return CellOf(static_cast<int>(field)); }
Cell CellOf(const std::vector<RewardInfo>& field) { return CellOf(RewardCellText(field)); }

}  // namespace TableTool
