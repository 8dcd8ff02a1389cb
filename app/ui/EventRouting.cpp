/*
 * Sorts an event by type and answers with the caller's flag for that kind.
 */
#include "app/ui/EventRouting.h"

namespace app::ui {

bool InspectorTakes(const SDL_Event& event, bool wantsMouse, bool wantsKeyboard) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            return wantsMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return wantsKeyboard && event.key.keysym.sym != SDLK_F1;
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
            return wantsKeyboard;
        // Touch, window and quit events end here and reach the game whatever the flags say.
        default:
            return false;
    }
}

}  // namespace app::ui
