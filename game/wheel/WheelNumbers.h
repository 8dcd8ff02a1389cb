#pragma once
// Whole numbers with their thousands grouped by commas ("12,500", "-1,000").

#include <string>

namespace wheel {

std::string GroupedNumber(long long value);

}  // namespace wheel
