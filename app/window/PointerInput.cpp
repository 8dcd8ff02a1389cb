/*
 * Turns SDL's mouse and finger events into presses, held in one list from Down to Up, and passes
 * them on to the UI's event system and the input system's pointer. Handle converts the position
 * first, then picks Down, Move or Up. Down settles once whether a press began off the UI; the
 * motion of such presses adds up in cameraDrag_ until TakeCameraDrag empties it, so a reader that
 * calls it each frame gets that frame's motion.
 */
#include "app/window/PointerInput.h"

#include <algorithm>

namespace app::window {
namespace {

// Pixels per point, such as 2560 / 1280 = 2; a window without size gives 1 instead of a division
// by zero.
float Ratio(int pixels, int points) {
    return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1;
}

}  // namespace

// The half point picks the centre. With a 1280x720 window on a 2560x1440 drawable, point (0, 0)
// becomes (1, 1439): at the left edge, and at the top because y counts upwards.
engine::Vector2 PointerSpace::FromWindow(int x, int y) const {
    return {(static_cast<float>(x) + 0.5f) * Ratio(drawableWidth, windowWidth),
            static_cast<float>(drawableHeight) - (static_cast<float>(y) + 0.5f) * Ratio(drawableHeight, windowHeight)};
}

engine::Vector2 PointerSpace::FromTouch(float x, float y) const {
    return {x * static_cast<float>(drawableWidth), (1 - y) * static_cast<float>(drawableHeight)};
}

bool PointerInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            // Touches arrive as fingers too; SDL's copies of them as a mouse are dropped.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            Move(0, space_.FromWindow(event.motion.x, event.motion.y));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const engine::Vector2 position = space_.FromWindow(event.button.x, event.button.y);
            switch (event.button.button) {
                case SDL_BUTTON_LEFT:
                    down ? Down(0, 0, position) : Up(0, position);
                    break;
                case SDL_BUTTON_RIGHT:
                    input_.SetMouseButton(1, down);
                    break;
                case SDL_BUTTON_MIDDLE:
                    input_.SetMouseButton(2, down);
                    break;
                default:
                    break;
            }
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const engine::Vector2 position = space_.FromTouch(event.tfinger.x, event.tfinger.y);
            if (event.type == SDL_FINGERDOWN) {
                if (TouchPointer(event.tfinger.fingerId) < 0) {
                    // The lowest free id: with 1 and 3 held, a new finger becomes 2.
                    int id = kFirstTouchPointer;
                    while (FindPress(id)) ++id;
                    Down(id, event.tfinger.fingerId, position);
                }
            } else if (const int id = TouchPointer(event.tfinger.fingerId); id >= 0) {
                event.type == SDL_FINGERUP ? Up(id, position) : Move(id, position);
            }
            return true;
        }
        default:
            return false;
    }
}

void PointerInput::Down(int pointerId, SDL_FingerID finger, engine::Vector2 position) {
    if (FindPress(pointerId)) return;  // a second press without a release: keep the first
    const bool first = presses_.empty();
    // The UI is asked before PointerDown reaches it, and the answer holds for the whole press,
    // even when the drag later crosses a button.
    presses_.push_back({pointerId, finger, position, !events_.IsPointerOverUi(position)});
    // The input system has one pointer: the mouse, or the first finger down.
    if (pointerId == 0 || first) input_.SetPointer(position, true);
    events_.PointerDown(position, pointerId);
}

void PointerInput::Move(int pointerId, engine::Vector2 position) {
    Press* press = FindPress(pointerId);
    // The mouse moves the pointer even with no button held; a finger does so only while its press
    // is the oldest one held.
    if (pointerId == 0 || (press && press == &presses_.front())) input_.SetPointerPosition(position);
    if (!press) return;  // hovering: nothing in the UI listens
    // The step is measured from the old position, so this has to come before the position is
    // overwritten.
    if (press->turnsCamera) cameraDrag_ += position - press->position;
    press->position = position;
    events_.PointerMove(position, pointerId);
}

void PointerInput::Up(int pointerId, engine::Vector2 position) {
    Press* press = FindPress(pointerId);
    if (!press) return;
    if (pointerId == 0 || press == &presses_.front()) input_.SetPointer(position, false);
    events_.PointerUp(position, pointerId);
    // Erased last, since press points into this vector.
    std::erase_if(presses_, [&](const Press& p) { return p.pointerId == pointerId; });
}

PointerInput::Press* PointerInput::FindPress(int pointerId) {
    auto it = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.pointerId == pointerId; });
    return it == presses_.end() ? nullptr : &*it;
}

int PointerInput::TouchPointer(SDL_FingerID finger) {
    for (const Press& p : presses_)
        if (p.pointerId >= kFirstTouchPointer && p.finger == finger) return p.pointerId;
    return -1;
}

engine::Vector2 PointerInput::TakeCameraDrag() {
    const engine::Vector2 drag = cameraDrag_ * kCameraPerPixel;
    cameraDrag_ = engine::Vector2(0);
    return drag;
}

// Each Up erases its press, which ends the loop. Drag not yet taken is dropped, so the camera does
// not turn by it later.
void PointerInput::ReleaseAll() {
    while (!presses_.empty()) Up(presses_.back().pointerId, presses_.back().position);
    cameraDrag_ = engine::Vector2(0);
}

}  // namespace app::window
