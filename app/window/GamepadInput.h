#pragma once
// Gamepads through SDL's game controller API, plugged in and out while the
// game runs. Left stick steers ("Horizontal"), the triggers are gas and brake
// ("Vertical" = right − left), the right stick looks ("Camera X"/"Camera Y",
// up positive); A handbrake, B nitro, Y get in/out and Start pause press the
// keys the keyboard uses for them. In the menus the D-pad moves the UI's
// focus, A presses it and B goes back. With several pads, the strongest wins.

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "app/window/HeldControls.h"
#include "engine/core/Math.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"

namespace app::window {

class GamepadInput {
public:
    static constexpr float kStickDeadZone = 0.15f;
    static constexpr float kTriggerDeadZone = 0.05f;

    GamepadInput(engine::InputSystem& input, HeldControls& controls, engine::EventSystem& events);

    // Controller events (added, removed, axis, button); false for any other.
    bool Handle(const SDL_Event& event);
    // The look stick of the strongest pad, for the window to combine with drags.
    engine::Vector2 look() const { return look_; }
    size_t connected() const { return opened_.size(); }
    // Forgets every stick and button, as when the window loses focus.
    void ReleaseAll();

    // The key a pad button presses; None for buttons the game does not use.
    static engine::KeyCode KeyOf(SDL_GameControllerButton button);
    // The UI move a pad button makes, if any.
    static std::optional<engine::NavigationMove> NavigationOf(SDL_GameControllerButton button);
    // A raw axis value in [-1, 1] (triggers [0, 1]) with its dead zone cut out
    // and the rest stretched back to the full range.
    static float Shape(Sint16 raw, float deadZone);

private:
    struct ControllerCloser {
        void operator()(SDL_GameController* pad) const { SDL_GameControllerClose(pad); }
    };
    struct Pad {
        SDL_JoystickID id;
        int device;  // its bit in HeldControls
        float steer = 0, gas = 0, brake = 0;
        engine::Vector2 look{0};
    };

    void Open(int deviceIndex);
    void Remove(SDL_JoystickID id);
    Pad* Find(SDL_JoystickID id);
    Pad& FindOrAdd(SDL_JoystickID id);
    int FreeDevice() const;
    void FeedAxes();

    engine::InputSystem& input_;
    HeldControls& controls_;
    engine::EventSystem& events_;
    std::vector<std::unique_ptr<SDL_GameController, ControllerCloser>> opened_;
    std::vector<Pad> pads_;
    float steer_ = 0, drive_ = 0;  // as last fed
    engine::Vector2 look_{0};
};

}  // namespace app::window
