/*
 * Reads a configuration value's text as a boolean, whole number or double; text that does not
 * parse completely as a number gives 0.
 */
#include "platform/analytics/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace analytics {

bool ConfigValue::BooleanValue() const {
    std::string lower = text_;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "true" || lower == "1" || lower == "yes" || lower == "on";
}

int64_t ConfigValue::LongValue() const {
    int64_t whole = 0;
    const char* end = text_.data() + text_.size();
    // Tried first because a double cannot hold every 64-bit whole number exactly.
    const auto [ptr, ec] = std::from_chars(text_.data(), end, whole);
    if (ec == std::errc() && ptr == end) return whole;
    const double d = DoubleValue();
    // "2.9" gives 2 and "1e3" gives 1000. The range check matters because casting an out-of-range
    // double is undefined.
    return std::isfinite(d) && std::fabs(d) < 9.2e18 ? static_cast<int64_t>(d) : 0;
}

double ConfigValue::DoubleValue() const {
    if (text_.empty()) return 0;
    char* end = nullptr;
    const double d = std::strtod(text_.c_str(), &end);
    return end == text_.c_str() + text_.size() ? d : 0;
}

}  // namespace analytics
