#pragma once
// Whether the inspector keeps an SDL event from the game: pointer events
// while ImGui wants the mouse (over the inspector, or dragging in it), key
// and text events while it wants the keyboard (typing in a field). F1 always
// reaches the game's window, which toggles the inspector with it.

#include <SDL.h>

namespace app::ui {

bool InspectorTakes(const SDL_Event& event, bool wantsMouse, bool wantsKeyboard);

}  // namespace app::ui
