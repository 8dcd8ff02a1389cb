/*
 * Measures a colour's distance from grey, 0 when its channels are equal, and prints colours.
 */
#include "Rgb.h"

#include <algorithm>
#include <ostream>

namespace testing_support {

float Rgb::Saturation() const {
    return std::max({r, g, b}) - std::min({r, g, b});
}

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

}  // namespace testing_support
