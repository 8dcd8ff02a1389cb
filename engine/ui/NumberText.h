#pragma once
// Short number texts for error messages ("1280", "0.5", "nan"), where
// std::to_string's six decimals would only get in the way.

#include <cstdio>
#include <string>

namespace engine {

inline std::string NumberText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

}  // namespace engine
