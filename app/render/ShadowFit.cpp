#include "app/render/ShadowFit.h"

#include <cmath>

namespace app::render {

namespace {
// How far up the light casters are looked for: taller than any building.
constexpr float kCasterHeight = 250;
}  // namespace

ShadowView FitShadow(const engine::Vector3& eye, const engine::Vector3& forward, const engine::Vector3& lightDirection,
                     float reach, int mapSize) {
    ShadowView view;
    view.lightDirection = glm::normalize(lightDirection);
    const engine::Vector3 flatForward = glm::length(forward) > 0 ? glm::normalize(forward) : engine::Vector3(0, 0, 1);
    // The covered circle leans forward: what is behind the eye is mostly off screen.
    view.radius = reach * 0.6f;
    const engine::Vector3 wanted = eye + flatForward * (reach * 0.4f);
    view.texelSize = 2 * view.radius / static_cast<float>(mapSize);

    const engine::Vector3 up =
        std::abs(view.lightDirection.y) > 0.99f ? engine::Vector3(0, 0, 1) : engine::Vector3(0, 1, 0);
    const engine::Matrix4 rotation = glm::lookAt(engine::Vector3(0), view.lightDirection, up);
    // Snapped to whole texels across the light, in the light's own axes.
    engine::Vector3 local = engine::Vector3(rotation * engine::Vector4(wanted, 1));
    local.x = std::floor(local.x / view.texelSize) * view.texelSize;
    local.y = std::floor(local.y / view.texelSize) * view.texelSize;
    view.centre = engine::Vector3(glm::inverse(rotation) * engine::Vector4(local, 1));

    const engine::Matrix4 lightView = glm::lookAt(view.centre - view.lightDirection * kCasterHeight, view.centre, up);
    const engine::Matrix4 projection =
        glm::ortho(-view.radius, view.radius, -view.radius, view.radius, 0.0f, kCasterHeight + reach);
    view.viewProjection = projection * lightView;
    const engine::Matrix4 toUnit = glm::translate(engine::Matrix4(1), engine::Vector3(0.5f)) *
                                   glm::scale(engine::Matrix4(1), engine::Vector3(0.5f));
    view.toTexture = toUnit * view.viewProjection;
    return view;
}

bool CastsInto(const ShadowView& view, const engine::Vector3& centre, const engine::Vector3& extents) {
    engine::Vector3 across = centre - view.centre;
    across -= view.lightDirection * glm::dot(across, view.lightDirection);
    return glm::length(across) <= view.radius * 1.42f + glm::length(extents);
}

}  // namespace app::render
