/*
 * Registers the scene's look with the world's RenderSystem while the component is enabled, and
 * exposes its settings to reflection as bare fields, with no setter to clamp or check a value.
 */
#include "engine/render/Atmosphere.h"

#include "engine/render/RenderSystem.h"

namespace engine {

PATROL_REFLECT(Atmosphere) {
    type.field("ambientSky", &Atmosphere::ambientSky);
    type.field("ambientGround", &Atmosphere::ambientGround);
    type.field("fog", &Atmosphere::fog);
    type.field("fogColor", &Atmosphere::fogColor);
    type.field("fogStart", &Atmosphere::fogStart);
    type.field("fogEnd", &Atmosphere::fogEnd);
    type.field("skyZenith", &Atmosphere::skyZenith);
    type.field("skyHorizon", &Atmosphere::skyHorizon);
    type.field("cloudCover", &Atmosphere::cloudCover);
    type.field("groundHeight", &Atmosphere::groundHeight);
}

void Atmosphere::OnEnable() {
    RenderSystem::Of(world()).Add(*this);
}
// Must mirror OnEnable, or the RenderSystem would keep a disabled component registered.
void Atmosphere::OnDisable() {
    RenderSystem::Of(world()).Remove(*this);
}

}  // namespace engine
