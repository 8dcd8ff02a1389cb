/*
 * Maps SDL scancodes to the engine's key codes: letters, digits 1 to 9 and function keys by their
 * distance from the first of their run, the other keys by name from a table.
 */
#include "app/window/SdlKeys.h"

#include <utility>

namespace app::window {
namespace {

using engine::KeyCode;

// Keys outside the runs. Both Enter keys become Return, so code that reads Return cannot tell them
// apart.
constexpr std::pair<SDL_Scancode, KeyCode> kNamedKeys[] = {
    {SDL_SCANCODE_UP, KeyCode::UpArrow},          {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
    {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},      {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
    {SDL_SCANCODE_SPACE, KeyCode::Space},         {SDL_SCANCODE_RETURN, KeyCode::Return},
    {SDL_SCANCODE_KP_ENTER, KeyCode::Return},     {SDL_SCANCODE_ESCAPE, KeyCode::Escape},
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace}, {SDL_SCANCODE_TAB, KeyCode::Tab},
    {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},
    {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},   {SDL_SCANCODE_RCTRL, KeyCode::RightControl},
    {SDL_SCANCODE_LALT, KeyCode::LeftAlt},        {SDL_SCANCODE_RALT, KeyCode::RightAlt},
};

// Works only while KeyCode numbers each run without gaps, as SDL does: D lies 3 after A in both.
KeyCode Offset(KeyCode first, int steps) {
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

}  // namespace

KeyCode KeyCodeFromScancode(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return Offset(KeyCode::A, scancode - SDL_SCANCODE_A);
    // SDL numbers the digit row 1..9 then 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return Offset(KeyCode::Alpha1, scancode - SDL_SCANCODE_1);
    // Zero follows 9 in SDL, so as an offset it would land nine steps past Alpha1.
    if (scancode == SDL_SCANCODE_0) return KeyCode::Alpha0;
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return Offset(KeyCode::F1, scancode - SDL_SCANCODE_F1);
    for (const auto& [sdl, key] : kNamedKeys)
        if (sdl == scancode) return key;
    return KeyCode::None;
}

}  // namespace app::window
