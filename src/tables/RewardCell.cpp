/*
 * Converts between reward cells and reward lists. Parsing blanks the brackets, cuts the body at
 * each semicolon and hands every piece to ParseLine; the first bad piece fails the whole cell, so
 * no partial list gets out. Writing produces the bracketed form that parsing accepts.
 */
#include "tables/RewardCell.h"

#include <charconv>

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// "Coin,500" as one line.
Engine::Outcome<RewardInfo> ParseLine(std::string_view line) {
    using Result = Engine::Outcome<RewardInfo>;
    // Splits at the first comma, so "Coin,5,0" has the amount "5,0", which is refused below.
    const auto comma = line.find(',');
    if (comma == std::string_view::npos)
        return Result::Fail("reward line \"" + std::string(line) + "\" is not a currency and an amount");
    const std::string_view name = Trim(line.substr(0, comma));
    const std::string_view amount = Trim(line.substr(comma + 1));
    const std::optional<CurrencyType> currency = ParseEnum<CurrencyType>(name);
    if (!currency) return Result::Fail("\"" + std::string(name) + "\" is no currency");
    int number = 0;
    const auto [end, ec] = std::from_chars(amount.data(), amount.data() + amount.size(), number);
    // from_chars stops at the first character it cannot use, so the end must be checked too: "5x"
    // would otherwise read as 5.
    if (amount.empty() || ec != std::errc{} || end != amount.data() + amount.size())
        return Result::Fail("amount \"" + std::string(amount) + "\" of " + std::string(name) + " is not a whole number");
    if (number < 0) return Result::Fail("amount " + std::string(amount) + " of " + std::string(name) + " is negative");
    return Result::Ok({*currency, number});
}

}  // namespace

Engine::Outcome<std::vector<RewardInfo>> ParseRewardCell(std::string_view cell) {
    using Result = Engine::Outcome<std::vector<RewardInfo>>;
    // The copy is needed to blank the brackets, and body is a view into it, so it must outlive the
    // loop.
    std::string text(cell);
    for (char& c : text)
        if (c == '[' || c == ']') c = ' ';
    const std::string_view body = Trim(text);
    std::vector<RewardInfo> lines;
    if (body.empty() || body == "@null") return Result::Ok(std::move(lines));
    std::size_t start = 0;
    // The test is <= so that a trailing semicolon leaves one empty piece, which fails. In
    // "Coin,500;Sort,2" (15 characters) the pieces start at 0 and 9, and the next start, 16, ends
    // the loop.
    while (start <= body.size()) {
        const auto stop = std::min(body.find(';', start), body.size());
        Engine::Outcome<RewardInfo> line = ParseLine(Trim(body.substr(start, stop - start)));
        if (!line) return Result::Fail(std::move(line.error));
        lines.push_back(*line);
        start = stop + 1;
    }
    return Result::Ok(std::move(lines));
}

std::string RewardCellText(const std::vector<RewardInfo>& rewards) {
    // No rewards gives an empty cell rather than "[]"; both parse to an empty list.
    if (rewards.empty()) return {};
    std::string text = "[";
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (i > 0) text += ';';
        text += EnumName(rewards[i].rewardType);
        text += ',';
        text += std::to_string(rewards[i].number);
    }
    return text + "]";
}
