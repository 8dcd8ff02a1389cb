/*
 * Collects input fed at any moment and turns it into one state per frame. Feeding records the
 * latest values and any key or button changes; OnFrameStart then latches keys and buttons, works
 * out the pointer's motion, and updates the axes last, because they depend on both. The reads
 * combine those latched results, and the only thing they change is the list of unknown axis names
 * already reported.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Compares sizes but keeps the sign; on a tie the first argument wins, so 1 and -1 give 1.
float Strongest(float a, float b) {
    return std::abs(b) > std::abs(a) ? b : a;
}

// Cuts without rescaling: with a dead zone of 0.001, 0.0005 becomes 0 while 0.5 stays 0.5.
float DeadZone(float value, float dead) {
    return std::abs(value) < dead ? 0.0f : value;
}

AxisSettings KeyAxis(std::string name, KeyCode pos, KeyCode neg, KeyCode altPos, KeyCode altNeg) {
    AxisSettings s;
    s.name = std::move(name);
    s.positive = pos;
    s.negative = neg;
    s.altPositive = altPos;
    s.altNegative = altNeg;
    return s;
}

AxisSettings PointerAxisSettings(std::string name, PointerAxis pointer) {
    AxisSettings s;
    s.name = std::move(name);
    s.pointer = pointer;
    // The dead zone applies to fed values only; pointer motion never passes through it.
    s.dead = 0;
    return s;
}

AxisSettings FedAxis(std::string name) {
    AxisSettings s;
    s.name = std::move(name);
    return s;
}

}  // namespace

// Only a change counts, so feeding the same state twice adds no second edge. Both flags can be set
// between two frames.
void InputSystem::Edge::Feed(bool on) {
    if (on && !fed) pressed = true;
    if (!on && fed) released = true;
    fed = on;
}

// A press and release between two frames leaves fed false but both flags set, so held, down and up
// are all true for that frame; at the next one all three are false.
void InputSystem::Edge::Latch() {
    held = fed || pressed;  // a tap between two frames is held for one
    down = pressed;
    up = released;
    pressed = released = false;
}

// The world owns the system, which is added on first use.
InputSystem& InputSystem::Of(World& world) {
    if (auto* system = world.GetSystem<InputSystem>()) return *system;
    return world.AddSystem(std::make_unique<InputSystem>());
}

InputSystem::InputSystem() {
    DefineAxis(KeyAxis("Horizontal", KeyCode::D, KeyCode::A, KeyCode::RightArrow, KeyCode::LeftArrow));
    DefineAxis(KeyAxis("Vertical", KeyCode::W, KeyCode::S, KeyCode::UpArrow, KeyCode::DownArrow));
    DefineAxis(PointerAxisSettings("Mouse X", PointerAxis::X));
    DefineAxis(PointerAxisSettings("Mouse Y", PointerAxis::Y));
    DefineAxis(FedAxis("Camera X"));
    DefineAxis(FedAxis("Camera Y"));
    AxisSettings jump = KeyAxis("Jump", KeyCode::Space, KeyCode::None, KeyCode::None, KeyCode::None);
    // At 60 frames a second a step is about 16.7 units, so the eased value reaches 0 or 1 within
    // one frame.
    jump.gravity = jump.sensitivity = 1000;
    DefineAxis(std::move(jump));
}

void InputSystem::DefineAxis(AxisSettings settings) {
    // Only the settings are replaced; the fed and eased values carry over.
    if (Axis* existing = FindAxis(settings.name)) {
        existing->settings = std::move(settings);
        return;
    }
    axes_.push_back({std::move(settings)});
}

bool InputSystem::HasAxis(std::string_view name) const {
    return FindAxis(name) != nullptr;
}

InputSystem::Axis* InputSystem::FindAxis(std::string_view name) {
    auto it = std::find_if(axes_.begin(), axes_.end(), [&](const Axis& a) { return a.settings.name == name; });
    return it == axes_.end() ? nullptr : &*it;
}

const InputSystem::Axis* InputSystem::FindAxis(std::string_view name) const {
    // The other overload only searches, so nothing is modified through the cast.
    return const_cast<InputSystem*>(this)->FindAxis(name);
}

const InputSystem::Axis* InputSystem::AxisOrReport(std::string_view name) const {
    const Axis* axis = FindAxis(name);
    // Remembering the name keeps a read repeated every frame from logging every frame.
    if (!axis && std::find(reportedAxes_.begin(), reportedAxes_.end(), name) == reportedAxes_.end()) {
        reportedAxes_.emplace_back(name);
        Debug::LogError("Input axis '" + std::string(name) + "' is not set up");
    }
    return axis;
}

const InputSystem::VirtualButton* InputSystem::FindButton(std::string_view name) const {
    auto it = std::find_if(buttons_.begin(), buttons_.end(), [&](const VirtualButton& b) { return b.name == name; });
    return it == buttons_.end() ? nullptr : &*it;
}

// --- Feeding -------------------------------------------------------------------

void InputSystem::SetKey(KeyCode key, bool down) {
    // Feeding None or a code past the last key is ignored, which also keeps the index inside the
    // array.
    if (Known(key)) keys_[Index(key)].Feed(down);
}

void InputSystem::SetAxis(std::string_view name, float value) {
    Axis* axis = FindAxis(name);
    if (!axis) {
        axes_.push_back({FedAxis(std::string(name))});
        // Taken after push_back, which may move the elements.
        axis = &axes_.back();
    }
    // An infinite value would otherwise beat every finite source in Strongest.
    axis->fed = std::isfinite(value) ? value : 0.0f;
}

void InputSystem::SetPointerPosition(const Vector2& position) {
    fedPointer_ = position;
    // This sets pointer_ outside OnFrameStart, so mousePosition shows the first position at once.
    if (!pointerKnown_) {
        // The first position is where the pointer is, not a jump from the corner.
        pointerKnown_ = true;
        pointer_ = lastFramePointer_ = position;
    }
}

void InputSystem::SetPointer(const Vector2& position, bool down) {
    SetPointerPosition(position);
    mouse_[0].Feed(down);
}

void InputSystem::SetMouseButton(int button, bool down) {
    if (button >= 0 && button < kMouseButtons) mouse_[static_cast<size_t>(button)].Feed(down);
}

void InputSystem::SetVirtualButton(std::string_view name, bool down) {
    auto it = std::find_if(buttons_.begin(), buttons_.end(), [&](const VirtualButton& b) { return b.name == name; });
    if (it == buttons_.end()) {
        buttons_.push_back({std::string(name), {}});
        it = buttons_.end() - 1;
    }
    it->edge.Feed(down);
}

void InputSystem::SetVirtualJoystick(std::string_view xAxis, std::string_view yAxis, const Vector2& stick) {
    Vector2 v = stick;
    const float length = glm::length(v);
    // Only longer offsets are scaled, so a zero length is never divided by: (3, 4) has length 5
    // and becomes (0.6, 0.8).
    if (length > 1) v /= length;
    SetAxis(xAxis, v.x);
    SetAxis(yAxis, v.y);
}

// Going through Feed means held keys and buttons still report "up" in the next frame. Eased axes
// fall back by their gravity, and the pointer stays where it is.
void InputSystem::ReleaseAll() {
    for (Edge& k : keys_) k.Feed(false);
    for (Edge& m : mouse_) m.Feed(false);
    for (VirtualButton& b : buttons_) b.edge.Feed(false);
    for (Axis& a : axes_) a.fed = 0;
}

// --- Frame start -----------------------------------------------------------------

void InputSystem::OnFrameStart(World& world) {
    // Edges must be latched before the axes update, since KeyDirection reads the held state
    // through GetKey.
    for (Edge& k : keys_) k.Latch();
    for (Edge& m : mouse_) m.Latch();
    for (VirtualButton& b : buttons_) b.edge.Latch();
    pointer_ = fedPointer_;
    // Measured between frame starts, so several positions fed within a frame count as one motion.
    pointerDelta_ = pointer_ - lastFramePointer_;
    lastFramePointer_ = pointer_;
    const float dt = world.time().unscaledDeltaTime;  // input eases in real time, also when paused
    for (Axis& a : axes_) UpdateAxis(a, dt);
}

// Opposite keys held together cancel to 0, and the axis then eases back as if none were held.
float InputSystem::KeyDirection(const AxisSettings& s) const {
    const bool pos = GetKey(s.positive) || GetKey(s.altPositive);
    const bool neg = GetKey(s.negative) || GetKey(s.altNegative);
    return static_cast<float>(pos) - static_cast<float>(neg);
}

void InputSystem::UpdateAxis(Axis& a, float dt) {
    const AxisSettings& s = a.settings;
    a.frameFed = DeadZone(a.fed, s.dead);
    a.keyRaw = KeyDirection(s);
    if (a.keyRaw != 0) {
        // With eased at 0.8, key direction -1, sensitivity 3 and a dt of 0.1, snapping gives -0.3;
        // without it the value would only fall to 0.5.
        if (s.snap && a.eased * a.keyRaw < 0) a.eased = 0;
        a.eased = math::MoveTowards(a.eased, a.keyRaw, s.sensitivity * dt);
    } else {
        a.eased = math::MoveTowards(a.eased, 0, s.gravity * dt);
    }
    switch (s.pointer) {
        case PointerAxis::None:
            a.pointerValue = 0;
            break;
        case PointerAxis::X:
            // Motion is already a distance per frame, so dt is not applied and the result is not
            // limited to 1: 20 pixels at 0.1 give 2.
            a.pointerValue = pointerDelta_.x * s.pointerSensitivity;
            break;
        case PointerAxis::Y:
            a.pointerValue = pointerDelta_.y * s.pointerSensitivity;
            break;
    }
}

// --- Reading -----------------------------------------------------------------------

float InputSystem::GetAxis(std::string_view name) const {
    const Axis* a = AxisOrReport(name);
    // Sources compete rather than add up: eased 0.4 against a fed -0.7 reads -0.7.
    return a ? Strongest(Strongest(a->eased, a->frameFed), a->pointerValue) : 0.0f;
}

float InputSystem::GetAxisRaw(std::string_view name) const {
    const Axis* a = AxisOrReport(name);
    // Only the key part differs from GetAxis; fed values still have their dead zone.
    return a ? Strongest(Strongest(a->keyRaw, a->frameFed), a->pointerValue) : 0.0f;
}

// Virtual buttons and fed axes do not count here.
bool InputSystem::anyKey() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const Edge& e) { return e.held; }) ||
           std::any_of(mouse_.begin(), mouse_.end(), [](const Edge& e) { return e.held; });
}

bool InputSystem::anyKeyDown() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const Edge& e) { return e.down; }) ||
           std::any_of(mouse_.begin(), mouse_.end(), [](const Edge& e) { return e.down; });
}

bool InputSystem::GetMouseButton(int button) const {
    // The range test must come first, as a negative number cast to size_t becomes a huge index.
    return button >= 0 && button < kMouseButtons && mouse_[static_cast<size_t>(button)].held;
}

bool InputSystem::GetMouseButtonDown(int button) const {
    return button >= 0 && button < kMouseButtons && mouse_[static_cast<size_t>(button)].down;
}

bool InputSystem::GetMouseButtonUp(int button) const {
    return button >= 0 && button < kMouseButtons && mouse_[static_cast<size_t>(button)].up;
}

// The member pointer picks held, down or up, so one loop serves all three button reads. Negative
// keys are not considered.
bool InputSystem::AxisKeys(const Axis& axis, bool Edge::*state) const {
    for (KeyCode k : {axis.settings.positive, axis.settings.altPositive})
        if (Known(k) && keys_[Index(k)].*state) return true;
    return false;
}

// A virtual button that is not held falls through to the axis keys, so either source can hold the
// button. FindAxis is used because a name without an axis is normal here and should not be logged.
bool InputSystem::GetButton(std::string_view name) const {
    if (const VirtualButton* b = FindButton(name); b && b->edge.held) return true;
    const Axis* a = FindAxis(name);
    return a && AxisKeys(*a, &Edge::held);
}

bool InputSystem::GetButtonDown(std::string_view name) const {
    if (const VirtualButton* b = FindButton(name); b && b->edge.down) return true;
    const Axis* a = FindAxis(name);
    return a && AxisKeys(*a, &Edge::down);
}

// One source going up is enough: with two positive keys held, releasing one reads "up" while
// GetButton stays true.
bool InputSystem::GetButtonUp(std::string_view name) const {
    if (const VirtualButton* b = FindButton(name); b && b->edge.up) return true;
    const Axis* a = FindAxis(name);
    return a && AxisKeys(*a, &Edge::up);
}

}  // namespace engine
