#pragma once
// The chase camera shared by CameraMove and CameraMoveold. Each physics step,
// in mode 0 (follow) and not detached, it keeps `distance` from an aim point
// UpDefault above the target along a direction AngleDefault above the
// horizontal, swings after the target's heading with damping, pulls in at once
// when a sphere probe meets scenery on `layerMask` and backs out at `dezoom`
// units per second. A view offset (setRotate) returns to zero by itself while
// isRetourAngleNormal is set. Detached (DecrocheAndGo), it drifts along a
// direction for 25 s of movement and then holds. A fade from white runs over
// any mode; `fadeOpacity` reads it and an optional overlay image shows it.
//
//   CameraMoveBase.cpp     lifecycle, operations, fade
//   CameraMoveFollow.cpp   the physics step: follow, probe, heading

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Image;
}

class CameraMoveBase : public engine::Behaviour {
    PATROL_OBJECT(CameraMoveBase, engine::Behaviour);

public:
    enum Mode { kFollow = 0, kInterior = 1, kFree = 2 };
    static constexpr float kNearPlane = 0.65f;
    static constexpr float kInteriorNearPlane = 0.1f;
    static constexpr float kDriftSeconds = 25;
    static constexpr float kFadeRate = 1.4f;  // radians of fade phase per second

    // --- Settings ---
    engine::Ref<engine::Transform> target;
    float distance = 0;
    float DistanceDefault = 9;  // start distance of CameraMoveold
    float AngleDefault = 19;
    float UpDefault = 3;
    float RightDefault = 0;
    float minAngle = -22;
    bool DynamicCam = true;
    float rotationDamping = 0.13f;
    float heightDamping = 0.1f;
    float dezoom = 2.5f;
    float radiusCam = 0.6f;
    int layerMask = 0xC200;  // layers 9, 14 and 15
    bool isFollowPitch = false;
    bool isRetourAngleNormal = true;
    std::string fadeTexture;  // sprite of the overlay
    // The engine has no immediate-mode overlay: a full-screen white image, when
    // the scene gives one, shows the fade through its alpha.
    engine::Ref<engine::Image> overlay;

    // --- State ---
    engine::Ref<engine::Transform> thisTransform;
    int ModeAngle = kFollow;
    engine::Vector3 rotateView{0};
    engine::Vector3 velocity{0};
    bool isRotation = false;
    engine::Vector3 backwardUp{0, 0, -1};
    float currentRotationAngle = 0;
    float currentHeight = 0;
    engine::Quaternion currentRotation{1, 0, 0, 0};
    engine::Vector3 direction{0};
    engine::Vector3 targetPosition{0};
    engine::Vector3 normalCam{0};
    engine::Vector3 newDirection{0};
    float distanceFromheli = 0;
    float currentDistance = 0;
    std::optional<engine::RaycastHit> hit;
    bool isDecroching = false;
    engine::Vector3 decrochePos{0};
    engine::Vector3 decrocheView{0};
    engine::Vector3 decrocheDir{0};
    float distDecroching = 0;
    float timeFade = 0;
    // The engine's camera has no lens flare; this flag stands for it.
    bool lensFlareOn = true;

    // White overlay opacity: sin(timeFade) while a fade runs, else 0.
    float fadeOpacity() const;

    void setRotate(engine::Vector3 rotate);
    void setResetView(bool b);
    void SetAngle(float angleY);
    void ChangeAngleCam(int mode);
    void DecrocheAndGo(engine::Vector3 pos, engine::Vector3 view, engine::Vector3 Direction);
    void StopDecroche(bool fade);
    void SetFade();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

protected:
    // What sets the two variants apart.
    struct Variant {
        bool startsAtDefaults;  // Start takes DistanceDefault and a zero view offset
        bool setsFieldOfView;   // ChangeAngleCam also sets the view to 60 degrees
    };
    explicit CameraMoveBase(Variant variant) : variant_(variant) {}

private:
    static constexpr float kFieldOfView = 60;

    void PlaceAtStart();
    void Drift(float dt);
    void Follow(float dt);
    void ReturnViewOffset(float dt);
    void AimAtTarget();
    void ProbeAndPlace(float dt);
    void UpdateHeading();
    void RunFade(float dt);
    void ShowFade();
    float TargetYaw() const;

    Variant variant_;
    bool startPosePlaced_ = false;
    float shownOpacity_ = -1;
};
