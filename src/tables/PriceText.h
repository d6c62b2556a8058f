// Price texts of the tables.
#pragma once

#include <string>

// The shortest decimal text that reads back as `price` (4.99 gives "4.99", 5 gives "5").
std::string PlainPriceText(float price);
// "$" and PlainPriceText: the authored price of a row.
std::string DollarText(float price);
