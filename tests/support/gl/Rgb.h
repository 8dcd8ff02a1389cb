#pragma once
// A read-back pixel's colour, channels in 0..1.

#include <iosfwd>

namespace testing_support {

struct Rgb {
    float r = 0, g = 0, b = 0;
    float Luma() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float Saturation() const;  // max - min of the channels
};

// Prints as its channels, so a failed expectation shows the colour seen.
std::ostream& operator<<(std::ostream& out, const Rgb& c);

}  // namespace testing_support
