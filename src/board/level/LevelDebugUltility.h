// Seat and passenger counts of a level, the solvability check by colour, and the level report.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/level/Level.h"

class LevelDebugUltility {
public:
    // Seats of every bus in every entry, garages included (4/6/10 by type, 0 for an unknown type).
    static int GetTotalSeat(const Level& level);
    // The same, for the buses of one colour.
    static int GetTotalSeatWithColor(const Level& level, int color);
    // The distinct passenger colours in order of first appearance.
    static std::vector<int> GetTotalColor(const Level& level);
    static int GetPerson(const Level& level, int color);
    static int GetAllPerson(const Level& level);
    // How many buses have this colour and type.
    static int GetCar(const Level& level, int color, int type);

    // True when some passenger colour has a passenger count other than its seat count; `message` then
    // names the first such colour with both counts ("colour 2 has 7 passengers but 6 seats on its buses"),
    // else it is empty. Bus colours that no passenger has are not compared.
    static bool isWrongLevel(const Level& level, std::string& message);

    // One line of the report; `tint` is 0xRRGGBB for a coloured line.
    struct ReportLine {
        std::string text;
        std::optional<unsigned> tint;
    };
    // Total seats and passengers, then each passenger colour's count tinted with that colour's bus colour.
    static std::vector<ReportLine> Report(const Level& level, const std::function<unsigned(int)>& busColor);
    // Writes Report to the diagnostic log.
    static void DebugLevel(const Level& level, const std::function<unsigned(int)>& busColor);
    // "<color=#RRGGBB>message</color>" to the diagnostic log.
    static void LogWithColor(std::string_view message, unsigned rgb);
};
