#pragma once
// The on-foot third-person camera. After each frame it orbits the walking
// player under the look pad ("Camera X", "Camera Y"), smooths every motion
// with critically damped springs, comes closer as the player looks up (1/30
// unit per degree below the horizon), sways slightly with fast look input and
// pulls in where a wall on `lineOfSightMask` blocks the line of sight.
//
// The target must carry a Rigidbody (the walking character's body); without
// one the camera logs an error once and stays where it is.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

class CV_PlayerCamera : public engine::Behaviour {
    PATROL_OBJECT(CV_PlayerCamera, engine::Behaviour);

public:
    // --- Settings ---
    engine::Ref<engine::Transform> target;
    int lineOfSightMask = 0;  // layers that block the view
    float smoothTime = 0.15f;
    float smoothRotate = 0.1f;
    float xSpeed = 150;
    float ySpeed = 150;
    float yMinLimit = -40;
    float yMaxLimit = 60;
    float cameraDistance = 2.5f;
    engine::Vector3 targetOffset{0};
    // Stored only: the engine has no pointer cursor to show or hide.
    bool visibleMouseCursor = true;
    float distance = 10;  // then the smoothed distance

    // --- State ---
    float x = 0;  // look yaw, degrees
    float y = 0;  // look pitch, degrees
    float xSmooth = 0, ySmooth = 0, zSmooth = 0;
    float xSmooth2 = 0, ySmooth2 = 0;  // smoothed look speed, for the sway
    float xVelocity = 0, yVelocity = 0, zVelocity = 0;
    float xSmooth2Velocity = 0, ySmooth2Velocity = 0;
    float distanceVelocity = 0;
    engine::Vector3 posVelocity{0};
    engine::Vector3 targetPos{0};  // smoothed pivot offset
    engine::Quaternion rotation{1, 0, 0, 0};

    static float ClampAngle(float angle, float min, float max);
    // The distance along `direction` from `target` to the first blocking
    // surface, or `distance` when the way is clear.
    float AdjustLineOfSight(engine::Vector3 target, engine::Vector3 direction);
    float CameraMotion(float speed, float angle);

    void Start() override;
    void LateUpdate() override;

private:
    bool TargetHasBody();
    void ReadLook(float dt);
    void Smooth(float dt);
    void Place(float dt);

    engine::Ref<engine::Transform> reportedTarget_;  // the body-less target already logged
};
