/*
 * Finds a component by its registered class name and calls one of its operations through the type
 * registry. A wrong name therefore shows up at run time, as a null result or a logged line, not as
 * a build error.
 */
#include "game/boot/SceneTargets.h"

#include <string>

#include "engine/core/World.h"

namespace boot {

engine::Component* FindSceneComponent(std::string_view typeName, bool includeInactive) {
    engine::World* world = engine::World::Current();
    const engine::TypeInfo* type = engine::TypeRegistry::Find(typeName);
    // An unregistered name and an absent world look the same to the caller as an object that is
    // not there.
    if (!world || !type) return nullptr;
    return world->FindComponent(*type, 0, includeInactive);
}

bool CallOnSceneObject(std::string_view who, std::string_view typeName, std::string_view operation,
                       bool includeInactive) {
    engine::Component* target = FindSceneComponent(typeName, includeInactive);
    if (!target) {
        engine::Debug::LogWarning(std::string(who) + ": no " + std::string(typeName) + " in the scene, " +
                                  std::string(operation) + " skipped");
        return false;
    }
    // The empty list means no arguments.
    const engine::CallResult result = target->GetType().Call(*target, operation, {});
    if (!result.ok) {
        engine::Debug::LogError(std::string(who) + ": " + std::string(typeName) + "." + std::string(operation) +
                                " failed: " + result.error);
        return false;
    }
    return true;
}

}  // namespace boot
