#pragma once
// Number formatting for the screens.

#include <string>

class Utils {
public:
    // Thousands in groups of three separated by one space, no decimals:
    // 1234567 gives "1 234 567", -4500 gives "-4 500".
    static std::string FormatSpaceNumber(int number);
};
