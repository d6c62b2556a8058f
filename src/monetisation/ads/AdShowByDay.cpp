/*
 * Keeps a count of login days by comparing today's date with the one last stored as text. Start
 * takes the date from DataManager and hands it to CountLoginDay, which reads the stored text with
 * FromIsoText and writes it with IsoText. The two must agree on the format, since a date the
 * parser rejects counts as a new day.
 */
#include "monetisation/ads/AdShowByDay.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/storage/PrefStore.h"
#include "playerdata/data/DataManager.h"

namespace {

bool ReadDigits(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops quietly at the first character it cannot use, so the end must be compared
    // as well.
    return ec == std::errc() && ptr == end;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month must be 1 to 12 here, as it indexes the table; FromIsoText checks that first.
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

}  // namespace

std::string CalendarDate::IsoText() const { return fmt::format("{:04}-{:02}-{:02}", year, month, day); }

std::optional<CalendarDate> CalendarDate::FromIsoText(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    // from_chars accepts a leading minus, so without this test "-001" would read as year -1.
    for (size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    CalendarDate date;
    if (!ReadDigits(text.substr(0, 4), date.year) || !ReadDigits(text.substr(5, 2), date.month) ||
        !ReadDigits(text.substr(8, 2), date.day))
        return std::nullopt;
    if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 || date.day > DaysInMonth(date.year, date.month))
        return std::nullopt;
    return date;
}

bool AdShowByDay::CountLoginDay(Engine::PrefStore& prefs, CalendarDate today) {
    const std::optional<CalendarDate> last = prefs.HoldsString(LastLoginDateKey)
                                                 ? CalendarDate::FromIsoText(prefs.GetString(LastLoginDateKey))
                                                 : std::nullopt;
    if (prefs.HasKey(LastLoginDateKey) && !last)
        Engine::Log::Warning("{} is not an ISO 8601 date: counted as absent", LastLoginDateKey);
    // Dates compare by year, then month, then day, in the order the members are declared:
    // 2027-01-01 is later than 2026-12-31.
    if (last && today <= *last) {
        Engine::Log::Info("It's the same day. No new day actions needed.");
        return false;
    }
    Engine::Log::Info("It is a new day! Perform daily actions.");
    prefs.SetString(LastLoginDateKey, today.IsoText());
    Engine::Log::Info("Performing daily actions.");
    prefs.SetInt(DayLoginKey, prefs.GetInt(DayLoginKey) + 1);
    prefs.Flush();
    return true;
}

void AdShowByDay::Start() {
    DataManager& data = *DataManager::Instance();
    const Engine::DateTime now = data.GetTimeNow();
    CountLoginDay(data.Prefs(), {now.Year(), now.Month(), now.Day()});
}
