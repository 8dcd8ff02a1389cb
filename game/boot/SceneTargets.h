#pragma once
// Reaching another screen's object by its registered class and operation
// names, so boot and economy code needs no compile-time knowledge of screens
// built later (the HUD, vehicle selection, the wheel, the store, ...).

#include <string_view>

namespace engine {
class Component;
}

namespace boot {

// The first live component of the class registered as `typeName` in the
// current world; null when the class is not registered or nothing is found.
// `includeInactive` also finds objects that are hidden (a singleton published
// when it woke stays reachable while its panel is closed).
engine::Component* FindSceneComponent(std::string_view typeName, bool includeInactive);

// Calls the parameterless operation `operation` on that component. When there
// is none ("<who>: no <type> in the scene, <operation> skipped"), or the call
// fails, writes one log line and returns false.
bool CallOnSceneObject(std::string_view who, std::string_view typeName, std::string_view operation,
                       bool includeInactive = true);

}  // namespace boot
