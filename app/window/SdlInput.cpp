/*
 * Sorts SDL's events among the keyboard controls, the pointer, the gamepads, the UI and the
 * application pause. Handle takes one event at a time and answers with what the window itself must
 * do; EndEvents then runs once after a frame's events, because the camera axes come from the drag
 * and stick values those events left behind.
 */
#include "app/window/SdlInput.h"

#include <cmath>

#include "app/window/SdlKeys.h"

namespace app::window {
namespace {

// Compares sizes but keeps the sign: -3 and 2 give -3. On a tie the first one wins.
float Strongest(float a, float b) {
    return std::abs(b) > std::abs(a) ? b : a;
}

}  // namespace

// Members are built in the order the header declares them, and later ones take references to
// earlier ones, so input_, events_ and controls_ must stay ahead of pointer_ and gamepads_.
SdlInput::SdlInput(engine::World& world)
    : world_(world),
      input_(engine::InputSystem::Of(world)),
      events_(engine::EventSystem::Of(world)),
      controls_(input_),
      pointer_(input_, events_),
      gamepads_(input_, controls_, events_) {}

// These pass even when the inspector took the event. If a release were held back, the game would
// go on seeing the key, button or finger as down.
bool SdlInput::LetsGo(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYUP:
        case SDL_MOUSEBUTTONUP:
        case SDL_FINGERUP:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_WINDOWEVENT:
        case SDL_QUIT:
            return true;
        default:
            return false;
    }
}

WindowRequest SdlInput::Handle(const SDL_Event& event, bool takenByInspector) {
    const bool f1 = event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F1;
    // F1 closes the inspector even while it has the keyboard.
    if (takenByInspector && !f1 && !LetsGo(event)) return WindowRequest::None;
    switch (event.type) {
        case SDL_QUIT:
            return WindowRequest::Quit;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            events_.TypeText(event.text.text);
            return WindowRequest::None;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            return WindowRequest::None;
        default:
            // The pointer answers false for anything but mouse and finger events, and the rest is
            // offered to the gamepads.
            if (!pointer_.Handle(event)) gamepads_.Handle(event);
            return WindowRequest::None;
    }
}

std::optional<engine::NavigationMove> SdlInput::NavigationOf(engine::KeyCode code, bool shift) {
    using engine::NavigationMove;
    switch (code) {
        case engine::KeyCode::Tab:
            return shift ? NavigationMove::Previous : NavigationMove::Next;
        case engine::KeyCode::UpArrow:
            return NavigationMove::Up;
        case engine::KeyCode::DownArrow:
            return NavigationMove::Down;
        case engine::KeyCode::LeftArrow:
            return NavigationMove::Left;
        case engine::KeyCode::RightArrow:
            return NavigationMove::Right;
        case engine::KeyCode::Return:
            return NavigationMove::Submit;
        case engine::KeyCode::Escape:
            return NavigationMove::Cancel;
        default:
            return std::nullopt;
    }
}

WindowRequest SdlInput::HandleKey(const SDL_KeyboardEvent& key) {
    const bool down = key.state == SDL_PRESSED;
    const engine::KeyCode code = KeyCodeFromScancode(key.keysym.scancode);
    // Recorded for releases too, so it has to come before the early return below; otherwise a key
    // would stay held.
    controls_.Set(code, HeldControls::kKeyboard, down);
    if (!down) return WindowRequest::None;
    // A held arrow or Tab keeps moving the focus; a held Enter or Esc acts once.
    if (const auto move = NavigationOf(code, (key.keysym.mod & KMOD_SHIFT) != 0))
        if (!key.repeat || (*move != engine::NavigationMove::Submit && *move != engine::NavigationMove::Cancel))
            events_.Navigate(*move);
    // Repeats stop here, so holding Backspace deletes once and holding F1 toggles once.
    if (key.repeat) return WindowRequest::None;
    switch (code) {
        case engine::KeyCode::F1:
            return WindowRequest::ToggleInspector;
        case engine::KeyCode::Backspace:
            events_.DeleteBackward();
            break;
        default:
            break;
    }
    return WindowRequest::None;
}

void SdlInput::HandleWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The releases happen elsewhere now and will never arrive here.
            pointer_.ReleaseAll();
            gamepads_.ReleaseAll();
            controls_.ReleaseAll();
            world_.SetApplicationPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            world_.SetApplicationPaused(false);
            break;
        default:
            break;
    }
}

// The stronger source wins on each axis separately: a 10 pixel drag is 1.0 and beats a stick at
// 0.4. The drag is used up either way, so a weaker one is not saved for the next frame.
void SdlInput::EndEvents() {
    const engine::Vector2 drag = pointer_.TakeCameraDrag();
    const engine::Vector2 stick = gamepads_.look();
    const engine::Vector2 look{Strongest(drag.x, stick.x), Strongest(drag.y, stick.y)};
    // Fed only on a change. After a drag ends, one 0 is sent and then nothing more, so a value set
    // on the axis elsewhere is not overwritten each frame.
    if (look.x != look_.x) input_.SetAxis("Camera X", look_.x = look.x);
    if (look.y != look_.y) input_.SetAxis("Camera Y", look_.y = look.y);
}

}  // namespace app::window
