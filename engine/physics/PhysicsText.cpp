/*
 * Turns floats and vectors into short text for error messages and logs each message behind the
 * component's type and object name.
 */
#include "engine/physics/PhysicsText.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine::physics_detail {

std::string ToText(float value) {
    char buffer[32];
    // Six significant digits at most, so even a long value such as -1.17549e-38 fits the buffer
    // with room to spare.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}

std::string ToText(const Vector3& v) {
    return "(" + ToText(v.x) + ", " + ToText(v.y) + ", " + ToText(v.z) + ")";
}

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void LogComponentError(const Component& component, std::string_view message) {
    Debug::LogError(component.GetType().name() + " on '" + component.name() + "': " + std::string(message));
}

}  // namespace engine::physics_detail
