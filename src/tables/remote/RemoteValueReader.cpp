/*
 * Checks the text of remote values and turns it into typed ones. Each reader gives either a
 * complete value or a reason for refusing it, never a partial result. The popup list and the tier
 * list are parsed as JSON first, then checked item by item, and the first fault refuses the whole
 * text.
 */
#include "tables/remote/RemoteValueReader.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/text/Json.h"

namespace RemoteValueReader {

namespace {

// T cannot be deduced from a string argument, so each caller names it.
template <class T>
Engine::Outcome<T> Refuse(std::string why) {
    return Engine::Outcome<T>::Fail(std::move(why));
}

// Takes a long long so that a number too big for int is compared before it is narrowed. Both
// bounds belong to the range.
bool InRange(long long value, int lowest, int highest) { return value >= lowest && value <= highest; }

// The number of `item[key]` when it is a whole number within range.
Engine::Outcome<int> Field(const Engine::Json::Value& item, const char* key, int lowest, int highest) {
    const auto found = item.find(key);
    if (found == item.end()) return Refuse<int>(fmt::format("an item lacks \"{}\"", key));
    const std::optional<int> value = Engine::Json::AsInt(*found);
    // The optional is tested first, as it may be empty. The message shows the JSON value as it was
    // sent.
    if (!value || !InRange(*value, lowest, highest))
        return Refuse<int>(fmt::format("\"{}\" is {}, not a whole number from {} to {}", key, found->dump(), lowest, highest));
    return Engine::Outcome<int>::Ok(*value);
}

bool IsListOfTexts(const Engine::Json::Value& value) {
    if (!value.is_array()) return false;
    // An empty list passes, since no entry breaks the rule.
    for (const Engine::Json::Value& entry : value)
        if (!entry.is_string()) return false;
    return true;
}

}  // namespace

Engine::Outcome<int> ReadInteger(std::string_view text, int lowest, int highest) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // The number must fill the whole text: "12a" stops before the "a" and is refused, as are " 12"
    // and "+12", which from_chars does not accept. A number too long for long long sets `ec` and
    // is refused here too.
    if (text.empty() || ec != std::errc{} || stop != end)
        return Refuse<int>(fmt::format("\"{}\" is not a whole number", text));
    if (!InRange(value, lowest, highest))
        return Refuse<int>(fmt::format("{} is outside {} to {}", value, lowest, highest));
    // The cast cannot lose anything, as the value lies between two ints. "3000000000" fits a long
    // long but was refused by the range check above.
    return Engine::Outcome<int>::Ok(static_cast<int>(value));
}

// Takes exactly these four spellings; "True", "TRUE" and an empty text are refused.
Engine::Outcome<bool> ReadBoolean(std::string_view text) {
    if (text == "true" || text == "1") return Engine::Outcome<bool>::Ok(true);
    if (text == "false" || text == "0") return Engine::Outcome<bool>::Ok(false);
    return Refuse<bool>(fmt::format("\"{}\" is not true or false", text));
}

Engine::Outcome<std::vector<DB_PopupConfig_Model>> ReadPopupConfig(std::string_view text) {
    using Rows = std::vector<DB_PopupConfig_Model>;
    Engine::Outcome<Engine::Json::Value> parsed = Engine::Json::Parse(text);
    if (!parsed) return Refuse<Rows>("not JSON: " + parsed.error);
    if (!parsed->is_object()) return Refuse<Rows>("not a JSON object");
    const auto list = parsed->find("lstDB_PopupConfig");
    if (list == parsed->end() || !list->is_array()) return Refuse<Rows>("\"lstDB_PopupConfig\" is not a list");
    Rows rows;
    // An empty list is valid and gives no rows.
    for (const Engine::Json::Value& item : *list) {
        if (!item.is_object()) return Refuse<Rows>("an item is not an object");
        // The highest type is one less than the number of names, so five names would allow 0 to 4.
        // This check comes before the cast to the enum below.
        const Engine::Outcome<int> type =
            Field(item, "popupConfigType", 0, static_cast<int>(EnumNames<PopupConfigType>::names.size()) - 1);
        const Engine::Outcome<int> coin = Field(item, "coin", 0, MaxCoins);
        // A negative count means no limit.
        const Engine::Outcome<int> number = Field(item, "number", -1, MaxVideos);
        // All three fields are read first, then tested in this order, so an item with several
        // faults reports the type before the coin and the coin before the number. The values may
        // be dereferenced only after this loop.
        for (const Engine::Outcome<int>* field : {&type, &coin, &number})
            if (!*field) return Refuse<Rows>(field->error);
        rows.push_back({static_cast<PopupConfigType>(*type), *coin, *number});
    }
    return Engine::Outcome<Rows>::Ok(std::move(rows));
}

Engine::Outcome<std::string> ReadTierCountry(std::string_view text) {
    Engine::Outcome<Engine::Json::Value> parsed = Engine::Json::Parse(text);
    if (!parsed) return Refuse<std::string>("not JSON: " + parsed.error);
    if (!parsed->is_array()) return Refuse<std::string>("not a JSON list");
    for (const Engine::Json::Value& tier : *parsed) {
        if (!tier.is_object()) return Refuse<std::string>("a tier is not an object");
        // A tier may lack either key, and other keys are not looked at; only a key that is there
        // has to hold a list of texts.
        for (const char* key : {"tier1", "tier2"})
            if (tier.contains(key) && !IsListOfTexts(tier[key]))
                return Refuse<std::string>(fmt::format("\"{}\" is not a list of country codes", key));
    }
    // The parsed JSON serves only for the check. The text is returned as it came, spacing
    // included.
    return Engine::Outcome<std::string>::Ok(std::string(text));
}

}  // namespace RemoteValueReader
