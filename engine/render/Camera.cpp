/*
 * Turns a camera's settings and transform into a view volume, matrices and conversions between
 * world and screen. Setters that shape the volume check their input and raise a settings version;
 * FrustumFor compares that, the transform's version and the aspect with its cache to decide on a
 * rebuild. The matrices are computed afresh on each call. Screen size and the fallback aspect come
 * from the world's RenderSystem, where the camera is registered while enabled.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"

namespace engine {

PATROL_REFLECT(Camera) {
    type.property("fieldOfView", &Camera::fieldOfView, &Camera::SetFieldOfView);
    type.property("nearClipPlane", &Camera::nearClipPlane, &Camera::SetNearClipPlane);
    type.property("farClipPlane", &Camera::farClipPlane, &Camera::SetFarClipPlane);
    type.property("layerCullDistances", &Camera::layerCullDistanceList, &Camera::SetLayerCullDistanceList);
    type.property("cullingMask", &Camera::cullingMaskBits, &Camera::SetCullingMaskBits);
    type.property("depth", &Camera::depth, &Camera::SetDepth);
    type.property("aspect", &Camera::aspect, &Camera::SetAspect);
    type.property("targetTexture", &Camera::targetTexture, &Camera::SetTargetTexture);
    type.property("clearFlags", &Camera::clearFlags, &Camera::SetClearFlags);
    type.property("backgroundColor", &Camera::backgroundColor, &Camera::SetBackgroundColor);
    type.readonly("pixelWidth", &Camera::pixelWidth);
    type.readonly("pixelHeight", &Camera::pixelHeight);
    type.readonly("renderCount", &Camera::renderCount);
}

Camera* Camera::main() {
    World* w = World::Current();
    return w ? RenderSystem::Of(*w).mainCamera() : nullptr;
}

void Camera::SetFieldOfView(float degrees) {
    // The upper limit keeps the half angle below 90 degrees, where the tangent used for projection
    // has no finite value.
    fieldOfView_ = std::clamp(degrees, 1e-5f, 179.0f);
    Changed();
}

void Camera::SetNearClipPlane(float distance) {
    // The negated test also refuses NaN. Since each plane is checked against the other's present
    // value, moving from 0.3..1000 to 2000..5000 has to set the far plane first.
    if (!(distance > 0) || distance >= far_) {
        Debug::LogError("Camera '" + name() + "': near clip plane " + std::to_string(distance) +
                        " must be above 0 and below the far clip plane " + std::to_string(far_));
        return;
    }
    near_ = distance;
    Changed();
}

void Camera::SetFarClipPlane(float distance) {
    if (!(distance > near_)) {
        Debug::LogError("Camera '" + name() + "': far clip plane " + std::to_string(distance) +
                        " must be beyond the near clip plane " + std::to_string(near_));
        return;
    }
    far_ = distance;
    Changed();
}

void Camera::SetLayerCullDistances(std::span<const float> distances) {
    if (distances.size() > kLayerCount) {
        Debug::LogError("Camera '" + name() + "': " + std::to_string(distances.size()) +
                        " layer cull distances given, there are only 32 layers");
        return;
    }
    // The whole list is checked before anything is written, so a refused list leaves the old
    // distances intact.
    for (size_t i = 0; i < distances.size(); ++i)
        if (!(distances[i] >= 0)) {
            Debug::LogError("Camera '" + name() + "': cull distance of layer " + std::to_string(i) + " is " +
                            std::to_string(distances[i]) + ", it must be 0 or more");
            return;
        }
    // Clears what a shorter list doesn't cover: three entries reset layers 3 to 31. The frustum
    // cache stays valid, as these distances aren't part of it.
    layerCullDistances_.fill(0);
    std::copy(distances.begin(), distances.end(), layerCullDistances_.begin());
}

std::vector<float> Camera::layerCullDistanceList() const {
    return {layerCullDistances_.begin(), layerCullDistances_.end()};
}

void Camera::SetCullingMask(uint32_t mask) {
    cullingMask_ = mask;
}

float Camera::aspect() const {
    return aspect_ > 0 ? aspect_ : RenderSystem::Of(world()).screenAspect();
}

void Camera::SetAspect(float aspect) {
    // Zero, negative and NaN all become 0, which means following the screen.
    aspect_ = aspect > 0 ? aspect : 0;
    Changed();
}

int Camera::pixelWidth() const {
    return RenderSystem::Of(world()).screenWidth();
}
int Camera::pixelHeight() const {
    return RenderSystem::Of(world()).screenHeight();
}

// A layer's own distance can only shorten the view: with a far plane of 1000, 200 gives 200, while
// 5000 and 0 give 1000. The layer must be within 0 to 31, as the index isn't checked.
float Camera::FarClipFor(int layer) const {
    const float d = layerCullDistances_[static_cast<size_t>(layer)];
    return d > 0 ? std::min(d, far_) : far_;
}

const Frustum& Camera::frustum() const {
    return FrustumFor(RenderSystem::Of(world()).screenAspect());
}

// The returned reference points into the cache, so a later rebuild changes what it shows.
const Frustum& Camera::FrustumFor(float screenAspect) const {
    const uint64_t version = transform().version();
    const float a = aspect_ > 0 ? aspect_ : screenAspect;
    // The aspect is compared by value because a screen resize doesn't raise the settings version.
    // That version starts at 1 and the cache's at 0, which forces the first build.
    if (cache_.transformVersion != version || cache_.settingsVersion != settingsVersion_ || cache_.aspect != a) {
        cache_.transformVersion = version;
        cache_.settingsVersion = settingsVersion_;
        cache_.aspect = a;
        cache_.frustum =
            Frustum::Perspective(transform().position(), transform().rotation(), fieldOfView_, a, near_, far_);
    }
    return cache_.frustum;
}

Matrix4 Camera::worldToCameraMatrix() const {
    // Inverts the camera's pose: move the eye to the origin, then undo the rotation. The conjugate
    // is the inverse only for a unit quaternion.
    return glm::mat4_cast(glm::conjugate(transform().rotation())) * glm::translate(Matrix4(1), -transform().position());
}

Matrix4 Camera::projectionMatrix() const {
    return glm::perspectiveLH_NO(fieldOfView_ * math::kDeg2Rad, aspect(), near_, far_);
}

// Points in view land in 0 to 1 on x and y, with the centre at 0.5. The z returned is the distance
// along forward, not clip depth, so ScreenToWorldPoint can take it back. The divisor equals that
// distance, so the point must not lie in the eye's own plane.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 view = worldToCameraMatrix() * Vector4(world, 1);
    const Vector4 clip = projectionMatrix() * view;
    return {clip.x / clip.w * 0.5f + 0.5f, clip.y / clip.w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Vector3 v = WorldToViewportPoint(world);
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    const float ndcX = screen.x / static_cast<float>(pixelWidth()) * 2 - 1;
    const float ndcY = screen.y / static_cast<float>(pixelHeight()) * 2 - 1;
    const float tanHalf = std::tan(0.5f * fieldOfView_ * math::kDeg2Rad);
    // At 90 degrees, aspect 2 and an 800 by 400 screen, the point (800, 200, 10) has ndc (1, 0)
    // and becomes (20, 0, 10) in camera space.
    const Vector3 local(ndcX * tanHalf * aspect() * screen.z, ndcY * tanHalf * screen.z, screen.z);
    return transform().position() + transform().rotation() * local;
}

// The given z is ignored. The ray starts on the near plane, and as near_ stays above 0, the vector
// to normalize has a length.
CameraRay Camera::ScreenPointToRay(const Vector3& screen) const {
    const Vector3 onNear = ScreenToWorldPoint({screen.x, screen.y, near_});
    return {onNear, glm::normalize(onNear - transform().position())};
}

void Camera::OnEnable() {
    RenderSystem::Of(world()).Add(*this);
}
void Camera::OnDisable() {
    RenderSystem::Of(world()).Remove(*this);
}

}  // namespace engine
