// Level counts, the colour check and the report.
#include "board/level/LevelDebugUltility.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/level/BusType.h"
#include "platform/core/Log.h"

namespace {

// Calls each(type, colour) for every bus of every entry; entries whose lists differ in length count
// their common part only.
template <class Each>
void ForEachBus(const Level& level, Each each) {
    for (const CarSaveData& entry : level.VD) {
        // With three types and two colours, the callback runs for the first two buses and the
        // third is ignored.
        const size_t n = std::min(entry.t.size(), entry.c.size());
        for (size_t i = 0; i < n; ++i) each(entry.t[i], entry.c[i]);
    }
}

}  // namespace

// Reads the type lists alone, so a bus without a matching colour still counts here, though
// GetTotalSeatWithColor and GetCar leave it out.
int LevelDebugUltility::GetTotalSeat(const Level& level) {
    int seats = 0;
    for (const CarSaveData& entry : level.VD)
        for (const int type : entry.t) seats += SeatsOfType(type);
    return seats;
}

int LevelDebugUltility::GetTotalSeatWithColor(const Level& level, int color) {
    int seats = 0;
    ForEachBus(level, [&](int type, int busColor) {
        if (busColor == color) seats += SeatsOfType(type);
    });
    return seats;
}

std::vector<int> LevelDebugUltility::GetTotalColor(const Level& level) {
    std::vector<int> colors;
    // The linear search keeps the order of the queue: colours 3, 1, 3, 2 give 3, 1, 2. Report and
    // isWrongLevel go through the colours in this order.
    for (const int color : level.pc)
        if (std::find(colors.begin(), colors.end(), color) == colors.end()) colors.push_back(color);
    return colors;
}

int LevelDebugUltility::GetPerson(const Level& level, int color) {
    return static_cast<int>(std::count(level.pc.begin(), level.pc.end(), color));
}

int LevelDebugUltility::GetAllPerson(const Level& level) { return static_cast<int>(level.pc.size()); }

int LevelDebugUltility::GetCar(const Level& level, int color, int type) {
    int buses = 0;
    // The comparison adds 1 for a bus that matches in both type and colour, and 0 otherwise.
    ForEachBus(level, [&](int busType, int busColor) { buses += busType == type && busColor == color; });
    return buses;
}

// Starts from the passenger colours, so a level with an empty queue passes. Too many seats is as
// wrong as too few: 12 passengers against a 6-seater and a 4-seater fail with 12 to 10, and so
// would 8 passengers.
bool LevelDebugUltility::isWrongLevel(const Level& level, std::string& message) {
    for (const int color : GetTotalColor(level)) {
        const int passengers = GetPerson(level, color), seats = GetTotalSeatWithColor(level, color);
        if (passengers != seats) {
            // Seats come in fours, sixes and tens: never one.
            message = fmt::format("colour {} has {} passenger{} but {} seats on its buses", color, passengers,
                                  passengers == 1 ? "" : "s", seats == 0 ? "no" : std::to_string(seats));
            return true;
        }
    }
    // Clears whatever the caller's string held before, so an empty message goes with a false
    // result.
    message.clear();
    return false;
}

std::vector<LevelDebugUltility::ReportLine> LevelDebugUltility::Report(const Level& level,
                                                                       const std::function<unsigned(int)>& busColor) {
    constexpr unsigned black = 0x000000;
    std::vector<ReportLine> lines;
    // Lines without a tint go to the plain log in DebugLevel; the header and the footer are the
    // two such lines.
    lines.push_back({"-------LEVEL INFO----------", std::nullopt});
    lines.push_back({"total seat: " + std::to_string(GetTotalSeat(level)), black});
    lines.push_back({"total person: " + std::to_string(GetAllPerson(level)), black});
    // busColor is called once for each distinct passenger colour, so it must accept every value
    // found in the queue.
    for (const int color : GetTotalColor(level))
        lines.push_back({"  +" + std::to_string(GetPerson(level, color)), busColor(color)});
    lines.push_back({"------- END ----------", std::nullopt});
    return lines;
}

void LevelDebugUltility::DebugLevel(const Level& level, const std::function<unsigned(int)>& busColor) {
    for (const ReportLine& line : Report(level, busColor)) {
        // Tests whether a tint is present, not its value, so black (0x000000) still takes the
        // coloured path.
        if (line.tint) LogWithColor(line.text, *line.tint);
        else Engine::Log::Info("{}", line.text);
    }
}

void LevelDebugUltility::LogWithColor(std::string_view message, unsigned rgb) { Engine::Log::Colored(message, rgb); }
