#pragma once
// Everything the player does, from SDL's events into the world: keys (and the
// action buttons they press), mouse and touch, gamepads, typing into the
// selected input field, and the window's focus as the application pause.
// Tab / Shift+Tab, the arrows, Enter and Esc also move the UI's focus
// (engine/ui/UiNavigation.h), as do the pad's D-pad, A and B.
// F1 and closing the window are the window's own business: Handle says so.

#include <SDL.h>

#include <optional>

#include "app/window/GamepadInput.h"
#include "app/window/HeldControls.h"
#include "app/window/PointerInput.h"
#include "engine/core/World.h"

namespace app::window {

enum class WindowRequest { None, Quit, ToggleInspector };

class SdlInput {
public:
    explicit SdlInput(engine::World& world);

    void SetPointerSpace(const PointerSpace& space) { pointer_.SetSpace(space); }

    // One event. `takenByInspector`: the inspector used it, so only what lets go
    // of something (a key or button released) and window changes reach the game.
    WindowRequest Handle(const SDL_Event& event, bool takenByInspector = false);
    // After the events of a frame, before it runs: the look axes from this
    // frame's camera drag and the pads' right sticks.
    void EndEvents();

    const GamepadInput& gamepads() const { return gamepads_; }

private:
    static bool LetsGo(const SDL_Event& event);
    static std::optional<engine::NavigationMove> NavigationOf(engine::KeyCode code, bool shift);
    WindowRequest HandleKey(const SDL_KeyboardEvent& key);
    void HandleWindow(const SDL_WindowEvent& window);

    engine::World& world_;
    engine::InputSystem& input_;
    engine::EventSystem& events_;
    HeldControls controls_;
    PointerInput pointer_;
    GamepadInput gamepads_;
    engine::Vector2 look_{0};  // as last fed
};

}  // namespace app::window
