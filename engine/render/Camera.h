#pragma once
// A perspective view of the world. Besides its far plane, a camera may cull
// each layer closer (layerCullDistances, 0 = the far plane). Screen points are
// in pixels from the bottom-left corner, with z the distance in front of the
// camera.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

struct CameraRay {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera final : public Behaviour {
    PATROL_OBJECT(Camera, Behaviour);

    static constexpr int kLayerCount = 32;
    static constexpr std::string_view kMainCameraTag = "MainCamera";

    // The first enabled camera tagged "MainCamera" in the current world, or null.
    static Camera* main();

    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float degrees);                 // clamped to [1e-5, 179]
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float distance);
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float distance);
    const std::array<float, kLayerCount>& layerCullDistances() const { return layerCullDistances_; }
    // Entries past the end of `distances` become 0; more than 32 or negative
    // entries are refused with an error line naming them.
    void SetLayerCullDistances(std::span<const float> distances);
    uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(uint32_t mask);
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Width over height: its own when set, else the screen's.
    float aspect() const;
    void SetAspect(float aspect);
    void ResetAspect() { SetAspect(0); }
    // Name of the render target; empty draws to the screen.
    const std::string& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(std::string name) { targetTexture_ = std::move(name); }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& c) { backgroundColor_ = c; }
    int pixelWidth() const;
    int pixelHeight() const;

    // The view volume in world space, rebuilt only when the camera changed.
    const Frustum& frustum() const;
    // The same, given the screen's aspect (saves the lookup in tight loops).
    const Frustum& FrustumFor(float screenAspect) const;
    bool Draws(int layer) const { return (cullingMask_ >> layer) & 1u; }
    // The far distance for objects on `layer`.
    float FarClipFor(int layer) const;

    // Camera space is the camera's own frame (X right, Y up, Z forward),
    // unscaled. The projection maps it to clip space with depth in [-1, 1].
    Matrix4 worldToCameraMatrix() const;
    Matrix4 projectionMatrix() const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    CameraRay ScreenPointToRay(const Vector3& screen) const;

    // Times this camera has been rendered.
    uint64_t renderCount() const { return renderCount_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    std::vector<float> layerCullDistanceList() const;
    void SetLayerCullDistanceList(std::vector<float> distances) { SetLayerCullDistances(distances); }
    int cullingMaskBits() const { return static_cast<int>(cullingMask_); }
    void SetCullingMaskBits(int mask) { SetCullingMask(static_cast<uint32_t>(mask)); }
    void Changed() { ++settingsVersion_; }

    float fieldOfView_ = 60;
    float near_ = 0.3f;
    float far_ = 1000;
    std::array<float, kLayerCount> layerCullDistances_{};
    uint32_t cullingMask_ = ~0u;
    float depth_ = 0;
    float aspect_ = 0;  // 0: the screen's
    std::string targetTexture_;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 0};
    uint64_t renderCount_ = 0;

    uint64_t settingsVersion_ = 1;
    struct FrustumCache {
        uint64_t transformVersion = ~0ull;
        uint64_t settingsVersion = 0;
        float aspect = 0;
        Frustum frustum;
    };
    mutable FrustumCache cache_;
};

}  // namespace engine
