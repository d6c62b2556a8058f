/*
 * Decides whether a revival's video button shows and with what counter: 1 use of 3 gives "1/3".
 */
#include "screens/lose/RevivalPrice.h"

#include <fmt/format.h>

RevivalVideo RevivalVideoButton(int coins, int price, int number, int countTimesUsed) {
    if (coins >= price) return {};
    if (number < 0) return {true, {}};
    if (number == 0 || countTimesUsed >= number) return {};
    return {true, fmt::format("{}/{}", countTimesUsed, number)};
}
