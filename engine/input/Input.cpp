/*
 * Forwards static input reads to the current world's InputSystem and registers the same reads for
 * reflection. Each read passes a small lambda and an idle value to one helper, which looks the
 * world up again on every call, so no system is kept from one world to the next.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// Null only without a world: InputSystem::Of adds a system to a world that has none, so even a
// first read finds the default axes.
InputSystem* Current() {
    World* w = World::Current();
    return w ? &InputSystem::Of(*w) : nullptr;
}

// R is deduced from the idle value, which therefore fixes the return type: 0.0f makes a float
// read, false a bool read. The system is passed as const, so a read cannot feed it.
template <class R, class Fn>
R Read(Fn&& read, R idle) {
    const InputSystem* input = Current();
    return input ? read(*input) : idle;
}

}  // namespace

PATROL_REFLECT(Input) {
    // Reads that take a name are wrapped to accept a std::string, which converts to the
    // string_view they expect; the unary plus turns the lambda into a plain function pointer.
    type.staticMethod(
        "GetAxis", +[](std::string name) { return Input::GetAxis(name); });
    type.staticMethod(
        "GetAxisRaw", +[](std::string name) { return Input::GetAxisRaw(name); });
    type.staticMethod("GetKey", &Input::GetKey);
    type.staticMethod("GetKeyDown", &Input::GetKeyDown);
    type.staticMethod("GetKeyUp", &Input::GetKeyUp);
    type.staticMethod("GetMouseButton", &Input::GetMouseButton);
    type.staticMethod("GetMouseButtonDown", &Input::GetMouseButtonDown);
    type.staticMethod("GetMouseButtonUp", &Input::GetMouseButtonUp);
    type.staticMethod(
        "GetButton", +[](std::string name) { return Input::GetButton(name); });
    type.staticMethod(
        "GetButtonDown", +[](std::string name) { return Input::GetButtonDown(name); });
    type.staticMethod(
        "GetButtonUp", +[](std::string name) { return Input::GetButtonUp(name); });
    type.staticReadonly("mousePosition", &Input::mousePosition);
    type.staticReadonly("anyKey", &Input::anyKey);
    type.staticReadonly("anyKeyDown", &Input::anyKeyDown);
}

// 0 can also mean an axis at rest or one that is not set up; the system logs an error for the
// latter.
float Input::GetAxis(std::string_view name) {
    return Read([&](const InputSystem& i) { return i.GetAxis(name); }, 0.0f);
}
float Input::GetAxisRaw(std::string_view name) {
    return Read([&](const InputSystem& i) { return i.GetAxisRaw(name); }, 0.0f);
}
bool Input::GetKey(KeyCode key) {
    return Read([&](const InputSystem& i) { return i.GetKey(key); }, false);
}
bool Input::GetKeyDown(KeyCode key) {
    return Read([&](const InputSystem& i) { return i.GetKeyDown(key); }, false);
}
bool Input::GetKeyUp(KeyCode key) {
    return Read([&](const InputSystem& i) { return i.GetKeyUp(key); }, false);
}
bool Input::anyKey() {
    return Read([](const InputSystem& i) { return i.anyKey(); }, false);
}
bool Input::anyKeyDown() {
    return Read([](const InputSystem& i) { return i.anyKeyDown(); }, false);
}
bool Input::GetMouseButton(int button) {
    return Read([&](const InputSystem& i) { return i.GetMouseButton(button); }, false);
}
bool Input::GetMouseButtonDown(int button) {
    return Read([&](const InputSystem& i) { return i.GetMouseButtonDown(button); }, false);
}
bool Input::GetMouseButtonUp(int button) {
    return Read([&](const InputSystem& i) { return i.GetMouseButtonUp(button); }, false);
}
// Without a world this is the origin, which is also a real position, the bottom-left corner.
Vector3 Input::mousePosition() {
    return Read([](const InputSystem& i) { return i.mousePosition(); }, Vector3(0));
}
// Unlike an axis read, an unknown name gives false with no error logged.
bool Input::GetButton(std::string_view name) {
    return Read([&](const InputSystem& i) { return i.GetButton(name); }, false);
}
bool Input::GetButtonDown(std::string_view name) {
    return Read([&](const InputSystem& i) { return i.GetButtonDown(name); }, false);
}
bool Input::GetButtonUp(std::string_view name) {
    return Read([&](const InputSystem& i) { return i.GetButtonUp(name); }, false);
}

}  // namespace engine
