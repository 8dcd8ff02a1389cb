#pragma once
// The keys the game and its tools read, with their names for the driver and
// the window's key mapping.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode : uint8_t {
    None,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count,  // not a key
};

inline constexpr size_t kKeyCodeCount = static_cast<size_t>(KeyCode::Count);

// "A", "Alpha1", "Space", "LeftShift", "F1", ...; Count and out-of-range codes give "".
std::string_view KeyCodeName(KeyCode key);
// The key of that exact name (None included), or nothing.
std::optional<KeyCode> ParseKeyCode(std::string_view name);

}  // namespace engine
