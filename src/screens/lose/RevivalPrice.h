// What a revival offer shows for its price and its video button, from the balance and the table row.
#pragma once

#include <string>

struct RevivalVideo {
    bool shown = false;
    std::string counter;  // "{used}/{limit}", or empty: no counter
};

// Hidden when the coins pay the price (the coin button is the way then); with a negative limit shown
// without a counter; hidden once `countTimesUsed` has reached the limit or the limit is 0.
RevivalVideo RevivalVideoButton(int coins, int price, int number, int countTimesUsed);
