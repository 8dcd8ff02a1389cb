/*
 * Keeps a light's settings within usable ranges and has the world's RenderSystem know the light
 * only while it is enabled.
 */
#include "engine/render/Light.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"

namespace engine {

PATROL_REFLECT(Light) {
    type.property("type", &Light::type, &Light::SetType);
    type.property("color", &Light::color, &Light::SetColor);
    type.property("intensity", &Light::intensity, &Light::SetIntensity);
    type.property("range", &Light::range, &Light::SetRange);
    type.property("spotAngle", &Light::spotAngle, &Light::SetSpotAngle);
}

// Negative input is stored as 0 without a warning; there is no upper limit.
void Light::SetIntensity(float intensity) {
    intensity_ = std::max(0.0f, intensity);
}
void Light::SetRange(float range) {
    range_ = std::max(0.0f, range);
}
void Light::SetSpotAngle(float degrees) {
    // Out-of-range angles move to the nearer end: 200 becomes 179.
    spotAngle_ = std::clamp(degrees, 1.0f, 179.0f);
}

void Light::OnEnable() {
    RenderSystem::Of(world()).Add(*this);
}
void Light::OnDisable() {
    RenderSystem::Of(world()).Remove(*this);
}

}  // namespace engine
