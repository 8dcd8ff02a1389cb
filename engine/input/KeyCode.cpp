/*
 * Translates between key codes and their text names through one constant table, in which a key's
 * numeric value is the position of its name. KeyCodeName indexes the table directly and
 * ParseKeyCode searches it, so a key added to the enum needs its name inserted at the same place
 * here.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, kKeyCodeCount> kNames = {
    "None",       "A",         "B",          "C",           "D",
    "E",          "F",         "G",          "H",           "I",
    "J",          "K",         "L",          "M",           "N",
    "O",          "P",         "Q",          "R",           "S",
    "T",          "U",         "V",          "W",           "X",
    "Y",          "Z",         "Alpha0",     "Alpha1",      "Alpha2",
    "Alpha3",     "Alpha4",    "Alpha5",     "Alpha6",      "Alpha7",
    "Alpha8",     "Alpha9",    "UpArrow",    "DownArrow",   "LeftArrow",
    "RightArrow", "Space",     "Return",     "Escape",      "Backspace",
    "Tab",        "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt",    "RightAlt",  "F1",         "F2",          "F3",
    "F4",         "F5",        "F6",         "F7",          "F8",
    "F9",         "F10",       "F11",        "F12",
};
// A forgotten name would leave the last entry empty and fail here; one name too many already fails
// to compile.
static_assert(kNames.back() == "F12", "a name for every key, in order");

}  // namespace

std::string_view KeyCodeName(KeyCode key) {
    const auto index = static_cast<size_t>(key);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

}  // namespace engine
