/*
 * Turns a typed "<width>x<height>" into a WindowSize, or into an error message that quotes the
 * text. The text is split first, then each side is parsed as bare digits, and only then are the
 * limits checked.
 */
#include "app/window/WindowSize.h"

#include <charconv>

namespace app::window {
namespace {

// A side made of digits only: no sign, no spaces, no units.
std::optional<int> ParseSide(std::string_view digits) {
    // Six digits give at most 999999, which fits an int, so the conversion below cannot overflow.
    // Leading zeros count too: "0001280" has seven digits and is refused.
    if (digits.empty() || digits.size() > 6) return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

}  // namespace

std::optional<WindowSize> ParseWindowSize(std::string_view text, std::string& error) {
    const std::string quoted = "'" + std::string(text) + "'";
    // The split is at the first lower-case x, so "1280x720x2" leaves "720x2" as the height, which
    // ParseSide refuses.
    const size_t x = text.find('x');
    if (x == std::string_view::npos) {
        error = "window size " + quoted + " is not WIDTHxHEIGHT (for example 1280x720)";
        return std::nullopt;
    }
    const std::optional<int> width = ParseSide(text.substr(0, x));
    const std::optional<int> height = ParseSide(text.substr(x + 1));
    if (!width || !height) {
        error = "window size " + quoted + " is not WIDTHxHEIGHT in whole pixels (for example 1280x720)";
        return std::nullopt;
    }
    // Both limits are inclusive, and width is tested first: "10x99999" reports only the width.
    for (auto [side, value] : {std::pair{"width", *width}, std::pair{"height", *height}}) {
        if (value < kMinWindowSide || value > kMaxWindowSide) {
            error = "window " + std::string(side) + " " + std::to_string(value) + " in " + quoted + " is outside " +
                    std::to_string(kMinWindowSide) + " to " + std::to_string(kMaxWindowSide) + " pixels";
            return std::nullopt;
        }
    }
    return WindowSize{*width, *height};
}

}  // namespace app::window
