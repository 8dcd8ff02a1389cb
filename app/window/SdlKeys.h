#pragma once
// Keyboard keys by their place on the keyboard (SDL scancodes), so WASD stays
// under the left hand whatever the layout.

#include <SDL.h>

#include "engine/input/KeyCode.h"

namespace app::window {

// KeyCode::None for keys the game does not read.
engine::KeyCode KeyCodeFromScancode(SDL_Scancode scancode);

}  // namespace app::window
