#pragma once
// Mouse and touch into the UI's event system and the input system's pointer.
// The engine counts pixels of the drawable from the bottom-left corner; SDL
// gives window points from the top-left (touches as fractions of the window),
// so every position is scaled and flipped here. A drag that starts off the UI
// turns the camera: its motion each frame feeds "Camera X"/"Camera Y".

#include <SDL.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"

namespace app::window {

// The window in points and its drawable in pixels (they differ on high-DPI screens).
struct PointerSpace {
    int windowWidth = 1280, windowHeight = 720;
    int drawableWidth = 1280, drawableHeight = 720;

    // The centre of the window point (x, y), in drawable pixels from the bottom left.
    engine::Vector2 FromWindow(int x, int y) const;
    // A touch at fractions of the window (0..1, top-left origin).
    engine::Vector2 FromTouch(float x, float y) const;
};

class PointerInput {
public:
    static constexpr float kCameraPerPixel = 0.1f;  // camera axis units per pixel dragged
    static constexpr int kFirstTouchPointer = 1;    // the mouse is pointer 0

    PointerInput(engine::InputSystem& input, engine::EventSystem& events) : input_(input), events_(events) {}

    void SetSpace(const PointerSpace& space) { space_ = space; }
    const PointerSpace& space() const { return space_; }

    // Mouse and finger events; false for any other.
    bool Handle(const SDL_Event& event);
    // The camera drag since the last call, in camera axis units.
    engine::Vector2 TakeCameraDrag();
    // Lets go of every press, as when the window loses focus.
    void ReleaseAll();

private:
    struct Press {
        int pointerId;
        SDL_FingerID finger;  // unused for the mouse
        engine::Vector2 position{0};
        bool turnsCamera;
    };

    void Down(int pointerId, SDL_FingerID finger, engine::Vector2 position);
    void Move(int pointerId, engine::Vector2 position);
    void Up(int pointerId, engine::Vector2 position);
    Press* FindPress(int pointerId);
    int TouchPointer(SDL_FingerID finger);

    engine::InputSystem& input_;
    engine::EventSystem& events_;
    PointerSpace space_;
    std::vector<Press> presses_;
    engine::Vector2 cameraDrag_{0};  // pixels since the last take
};

}  // namespace app::window
