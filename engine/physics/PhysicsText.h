#pragma once
// Error lines of the physics components, naming the component, its object
// and what was wrong.

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Component;
}

namespace engine::physics_detail {

std::string ToText(float value);
std::string ToText(const Vector3& value);
bool IsFinite(const Vector3& value);
// Writes "<Type> on '<object>': <message>".
void LogComponentError(const Component& component, std::string_view message);

}  // namespace engine::physics_detail
