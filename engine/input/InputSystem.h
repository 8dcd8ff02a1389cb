#pragma once
// The world's input state. The window, the driver or a test feed it keys,
// pointer, named axes and the on-screen controls (virtual buttons and
// joysticks) at any time; at the start of each frame the fed state is latched,
// so every read in a frame agrees and a key reads "down" in exactly one frame
// and "up" in exactly one frame.
//
// An axis combines its sources and reads the strongest of them: its keys
// (GetAxis eases toward -1/0/1 by sensitivity and gravity; GetAxisRaw jumps),
// a fed value (an analogue stick, the driver), and pointer motion for pointer
// axes ("Mouse X": pixels moved this frame × pointerSensitivity). Axes are
// defined by name; feeding an unknown name defines a plain one on the spot.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/input/KeyCode.h"

namespace engine {

enum class PointerAxis { None, X, Y };

struct AxisSettings {
    std::string name;
    KeyCode positive = KeyCode::None;
    KeyCode negative = KeyCode::None;
    KeyCode altPositive = KeyCode::None;
    KeyCode altNegative = KeyCode::None;
    float gravity = 3;      // units per second back toward 0 with no key held
    float sensitivity = 3;  // units per second toward a held key's direction
    float dead = 0.001f;    // fed values smaller than this read 0
    bool snap = true;       // pressing the opposite key jumps through 0
    PointerAxis pointer = PointerAxis::None;
    float pointerSensitivity = 0.1f;  // axis units per pixel
};

class InputSystem final : public System {
public:
    static constexpr int kMouseButtons = 3;

    static InputSystem& Of(World& world);

    // Starts with "Horizontal" (A/D, arrows), "Vertical" (W/S, arrows),
    // "Mouse X", "Mouse Y", "Camera X", "Camera Y" (the on-screen look pad)
    // and "Jump" (Space).
    InputSystem();

    // Adds an axis or replaces the one of that name.
    void DefineAxis(AxisSettings settings);
    bool HasAxis(std::string_view name) const;

    // --- Feeding: held until changed, seen from the next frame on ---
    void SetKey(KeyCode key, bool down);
    void SetAxis(std::string_view name, float value);
    // Pixels from the bottom-left corner; `down` is the primary button.
    void SetPointer(const Vector2& position, bool down);
    void SetPointerPosition(const Vector2& position);
    void SetMouseButton(int button, bool down);
    void SetVirtualButton(std::string_view name, bool down);
    // An on-screen stick: its offset, clamped to the unit circle, feeds two axes.
    void SetVirtualJoystick(std::string_view xAxis, std::string_view yAxis, const Vector2& stick);
    // Lets go of everything (focus lost, a scene reset).
    void ReleaseAll();

    // --- Reading: this frame's state ---
    // An axis that was never defined or fed reads 0 and logs an error once.
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;
    // None and codes past the last key (they can arrive as numbers) read false.
    bool GetKey(KeyCode key) const { return Known(key) && keys_[Index(key)].held; }
    bool GetKeyDown(KeyCode key) const { return Known(key) && keys_[Index(key)].down; }
    bool GetKeyUp(KeyCode key) const { return Known(key) && keys_[Index(key)].up; }
    bool anyKey() const;
    bool anyKeyDown() const;
    // Buttons out of range read false.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector3 mousePosition() const { return {pointer_.x, pointer_.y, 0}; }
    Vector2 mouseDelta() const { return pointerDelta_; }
    // A virtual button of that name, or the positive keys of the axis of that
    // name. Buttons that were never fed read false.
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    void OnFrameStart(World& world) override;

private:
    // A two-state input: what was fed, and what this frame saw.
    struct Edge {
        bool fed = false, pressed = false, released = false;  // since the last frame start
        bool held = false, down = false, up = false;          // this frame
        void Feed(bool on);
        void Latch();
    };
    struct Axis {
        AxisSettings settings;
        float fed = 0;       // as fed, until the next frame start
        float frameFed = 0;  // as latched for this frame
        float eased = 0;     // from the keys, smoothed
        float keyRaw = 0;
        float pointerValue = 0;
    };
    struct VirtualButton {
        std::string name;
        Edge edge;
    };

    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    static bool Known(KeyCode key) { return key != KeyCode::None && key < KeyCode::Count; }
    Axis* FindAxis(std::string_view name);
    const Axis* FindAxis(std::string_view name) const;
    const Axis* AxisOrReport(std::string_view name) const;
    const VirtualButton* FindButton(std::string_view name) const;
    bool AxisKeys(const Axis& axis, bool Edge::*state) const;
    float KeyDirection(const AxisSettings& s) const;
    void UpdateAxis(Axis& axis, float dt);

    std::array<Edge, kKeyCodeCount> keys_{};
    std::array<Edge, kMouseButtons> mouse_{};
    std::vector<Axis> axes_;
    std::vector<VirtualButton> buttons_;
    Vector2 fedPointer_{0};
    Vector2 pointer_{0};
    Vector2 lastFramePointer_{0};
    Vector2 pointerDelta_{0};
    bool pointerKnown_ = false;
    mutable std::vector<std::string> reportedAxes_;  // unknown names already logged
};

}  // namespace engine
