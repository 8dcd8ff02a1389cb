/*
 * Turns SDL controller events into held keys, menu moves and analog axes. Handle finds or makes
 * the Pad record for the event's joystick: buttons go to HeldControls under that pad's device
 * number, while stick and trigger values are stored in the record and FeedAxes then merges the
 * pads and passes changes to the InputSystem. A controller is kept in two lists matched by
 * joystick instance id: opened_ owns the SDL handle, pads_ holds the readings and the device
 * number.
 */
#include "app/window/GamepadInput.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace app::window {
namespace {

// On equal strength the first argument stays: 0.5 against -0.5 gives 0.5. Picking one value
// instead of adding keeps the result in range and stops two pads from cancelling out.
float Strongest(float a, float b) {
    return std::abs(b) > std::abs(a) ? b : a;
}

}  // namespace

GamepadInput::GamepadInput(engine::InputSystem& input, HeldControls& controls, engine::EventSystem& events)
    : input_(input), controls_(controls), events_(events) {}

engine::KeyCode GamepadInput::KeyOf(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return engine::KeyCode::Space;
        case SDL_CONTROLLER_BUTTON_B:
            return engine::KeyCode::LeftShift;
        case SDL_CONTROLLER_BUTTON_Y:
            return engine::KeyCode::E;
        case SDL_CONTROLLER_BUTTON_START:
            return engine::KeyCode::Escape;
        default:
            return engine::KeyCode::None;
    }
}

std::optional<engine::NavigationMove> GamepadInput::NavigationOf(SDL_GameControllerButton button) {
    using engine::NavigationMove;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return NavigationMove::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return NavigationMove::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return NavigationMove::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return NavigationMove::Right;
        case SDL_CONTROLLER_BUTTON_A:
            return NavigationMove::Submit;
        case SDL_CONTROLLER_BUTTON_B:
            return NavigationMove::Cancel;
        default:
            return std::nullopt;
    }
}

float GamepadInput::Shape(Sint16 raw, float deadZone) {
    // The most negative raw value, -32768, divides to just below -1, hence the clamp.
    const float value = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    const float magnitude = std::abs(value);
    if (magnitude <= deadZone) return 0;
    // Starts from 0 at the edge of the dead zone, so there is no jump there. With a dead zone of
    // 0.15, an input of 0.5 gives 0.35 / 0.85, about 0.41, and -1 still gives -1.
    return std::copysign((magnitude - deadZone) / (1 - deadZone), value);
}

bool GamepadInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // In the added event SDL's `which` is a device index, good for opening; in the
            // removed, button and axis events it is the instance id. The two must not be mixed.
            Open(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Remove(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const Pad& pad = FindOrAdd(event.cbutton.which);
            const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
            const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            // A button without a key maps to None, which Set ignores; the event still counts as
            // handled.
            controls_.Set(KeyOf(button), pad.device, down);
            // Menu moves happen on the press alone, so a release does not move the focus again. A
            // button may do both: A holds Space and also submits.
            if (const auto move = NavigationOf(button); move && down) events_.Navigate(*move);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: {
            Pad& pad = FindOrAdd(event.caxis.which);
            const Sint16 raw = event.caxis.value;
            switch (event.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    pad.steer = Shape(raw, kStickDeadZone);
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    pad.gas = Shape(raw, kTriggerDeadZone);
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    pad.brake = Shape(raw, kTriggerDeadZone);
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    pad.look.x = Shape(raw, kStickDeadZone);
                    break;
                // SDL's sticks point down for positive values; the camera looks up.
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    pad.look.y = -Shape(raw, kStickDeadZone);
                    break;
                default:
                    return true;
            }
            FeedAxes();
            return true;
        }
        default:
            return false;
    }
}

void GamepadInput::Open(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        engine::Debug::LogWarning("Gamepad " + std::to_string(deviceIndex) + " cannot be opened: " + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    const bool known = std::any_of(opened_.begin(), opened_.end(), [&](const auto& open) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open.get())) == id;
    });
    // SDL counts opens: one more is closed at once, so a pad announced twice closes once.
    if (known)
        SDL_GameControllerClose(pad);
    else
        opened_.emplace_back(pad);
    // Keyed by instance id, so a pad announced again keeps its record and device number.
    FindOrAdd(id);
    // Still valid after the close above: the earlier open in opened_ keeps the controller alive.
    const char* name = SDL_GameControllerName(pad);
    engine::Debug::Log(std::string("Gamepad connected: ") + (name ? name : "unnamed"));
}

void GamepadInput::Remove(SDL_JoystickID id) {
    std::erase_if(opened_, [&](const auto& open) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open.get())) == id;
    });
    if (const Pad* pad = Find(id)) {
        // The keys are released while the record still gives the device number. Erasing it then
        // frees the number for another pad, and FeedAxes drops the axes to what the remaining pads
        // hold, or to 0.
        controls_.ReleaseDevice(pad->device);
        std::erase_if(pads_, [&](const Pad& p) { return p.id == id; });
        FeedAxes();
    }
}

// Keeps the pads connected and their device numbers taken. A stick still pushed counts again once
// SDL reports a new motion for it.
void GamepadInput::ReleaseAll() {
    for (Pad& pad : pads_) {
        controls_.ReleaseDevice(pad.device);
        pad.steer = pad.gas = pad.brake = 0;
        pad.look = engine::Vector2(0);
    }
    FeedAxes();
}

GamepadInput::Pad* GamepadInput::Find(SDL_JoystickID id) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.id == id; });
    return it == pads_.end() ? nullptr : &*it;
}

GamepadInput::Pad& GamepadInput::FindOrAdd(SDL_JoystickID id) {
    if (Pad* pad = Find(id)) return *pad;
    // Growing the vector may move the records, so a Pad pointer or reference must not be kept
    // across this call.
    pads_.push_back({id, FreeDevice()});
    return pads_.back();
}

// Gives the lowest free number, starting at 1 because 0 is the keyboard: with 1 and 3 taken, the
// next pad gets 2.
int GamepadInput::FreeDevice() const {
    for (int device = 1; device < HeldControls::kMaxDevices; ++device)
        if (std::none_of(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.device == device; })) return device;
    return HeldControls::kMaxDevices;  // past the last: its buttons are ignored
}

// Works out the axes afresh from all pads. Gas and brake are netted within a pad first, so 1.0 gas
// with 0.4 brake is 0.6, and then the pads compete. Look x and y are chosen separately and may
// come from different pads.
void GamepadInput::FeedAxes() {
    float steer = 0, drive = 0;
    engine::Vector2 look{0};
    for (const Pad& pad : pads_) {
        steer = Strongest(steer, pad.steer);
        drive = Strongest(drive, pad.gas - pad.brake);
        look.x = Strongest(look.x, pad.look.x);
        look.y = Strongest(look.y, pad.look.y);
    }
    // Fed on change only: resting pads cost nothing.
    if (steer != steer_) input_.SetAxis("Horizontal", steer_ = steer);
    if (drive != drive_) input_.SetAxis("Vertical", drive_ = drive);
    look_ = look;
}

}  // namespace app::window
