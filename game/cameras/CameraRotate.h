#pragma once
// The showroom orbit camera. It circles `targetObject` at a distance clamped
// to [minDistance, maxDistance]: a drag on the screen's drag area turns it,
// with nobody dragging it orbits by itself (unless the rim preset holds it),
// and the preset buttons glide its angles and distance over 20 frames.
//
// Modes, read after each frame: dragged (isDragging), auto-orbit (not dragged,
// isrimSelect clear), held (not dragged, rim preset). Every interpolation
// factor is per frame, not scaled by the frame time.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

class CameraRotate : public engine::Behaviour {
    PATROL_OBJECT(CameraRotate, engine::Behaviour);

public:
    static constexpr int kGlideFrames = 20;
    static constexpr const char* kCreatedTargetName = "Cam Target";

    // Set on the first frame.
    static inline engine::Ref<CameraRotate> instance;

    engine::Ref<engine::Transform> targetObject;  // created by Init when unset
    engine::Vector3 targetOffset{0};
    float averageDistance = 5;
    float minDistance = 0.6f;
    float maxDistance = 20;
    float xSpeed = 200;
    float ySpeed = 200;
    int yMinLimit = -80;
    int yMaxLimit = 80;
    int zoomSpeed = 40;     // not read
    float panSpeed = 0.3f;  // not read
    float zoomDampening = 5;
    float AutoSpeed = 0.05f;
    int rotateOnOff = 1;  // not read

    float xDeg = 0;
    float yDeg = 0;
    float currentDistance = 0;
    float desiredDistance = 0;
    engine::Quaternion currentRotation{1, 0, 0, 0};
    engine::Quaternion desiredRotation{1, 0, 0, 0};
    engine::Quaternion rotation{1, 0, 0, 0};
    engine::Vector3 position{0};
    bool isDragging = false;
    bool isrimSelect = false;
    float idleSmooth = 0;  // zeroed while dragged, not otherwise read

    // Finds or creates the target, resets the distances to averageDistance and
    // glides to the main preset.
    void Init();

    // Preset views as (xDeg, yDeg, desiredDistance).
    void SetMianPos();
    void SetPlatePaintPos();
    void SetBodyPaintPos();
    void SetRimPos();
    // Moves xDeg, yDeg and desiredDistance towards (x, y, dd) in 20 equal
    // steps, one per frame from the next frame on.
    engine::Routine SetPos(float x, float y, float dd);

    // Bound to the screen's drag area.
    void OnBeginDrag();
    void OnEndrag();
    void OnDrag();

    static float ClampAngle(float angle, float min, float max);

    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;

private:
    void StartGlide(float x, float y, float dd);
    void Drag();
    void AutoOrbit();
    void TurnTowards(float share);
    void ApplyDistance();
};
