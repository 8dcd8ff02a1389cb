/*
 * Checks, one event at a time, whether the inspector or the game gets it, given what ImGui says it
 * wants. Mouse events follow the mouse flag, keys and text the keyboard flag, while F1, window
 * events and quitting pass to the game whatever the flags say.
 */
#include "app/ui/EventRouting.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

SDL_Event Event(Uint32 type, SDL_Keycode key = SDLK_a) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the key is written only where the type says it is a key event.
    if (type == SDL_KEYDOWN || type == SDL_KEYUP) e.key.keysym.sym = key;
    return e;
}

TEST(EventRouting, TheInspectorKeepsWhatImGuiWantsAndNeverF1) {
    struct Case {
        const char* what;
        SDL_Event event;
        // Some cases set the other device's flag, so a check that mixed up the two would fail.
        bool wantsMouse, wantsKeyboard;
        bool takes;
    };
    const Case cases[] = {
        {"a click over the inspector", Event(SDL_MOUSEBUTTONDOWN), true, false, true},
        {"a click over the game", Event(SDL_MOUSEBUTTONDOWN), false, true, false},
        {"a release after dragging in the inspector", Event(SDL_MOUSEBUTTONUP), true, false, true},
        {"motion over the inspector", Event(SDL_MOUSEMOTION), true, false, true},
        {"the wheel over the game", Event(SDL_MOUSEWHEEL), false, false, false},
        {"typing in a field", Event(SDL_TEXTINPUT), false, true, true},
        {"a key while a field has focus", Event(SDL_KEYDOWN), false, true, true},
        {"a key with no field focused", Event(SDL_KEYUP), true, false, false},
        {"F1 while typing still toggles the inspector", Event(SDL_KEYDOWN, SDLK_F1), true, true, false},
        {"window events always reach the game", Event(SDL_WINDOWEVENT), true, true, false},
        {"quitting always reaches the game", Event(SDL_QUIT), true, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::ui::InspectorTakes(c.event, c.wantsMouse, c.wantsKeyboard), c.takes) << c.what;
}

}  // namespace
}  // namespace ui_test
