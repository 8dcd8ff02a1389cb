#pragma once
// The garage camera pivot: the primary pointer drag turns the pivot about the
// vertical axis, and the camera object eases after the pivot's target point.
// On the main menu the pivot is locked but the camera keeps easing.

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

class CameraRotation_KT : public engine::Behaviour {
    PATROL_OBJECT(CameraRotation_KT, engine::Behaviour);

public:
    // The live pivot of the loaded scene (the last one awoken).
    static inline engine::Ref<CameraRotation_KT> MANGE;

    engine::Ref<engine::Transform> camObj;
    engine::Ref<engine::Transform> target;
    engine::Vector3 prevPos{0};
    bool isMainMenu = false;
    float speed = 0;

    void Awake() override;
    void Update() override;
    void ExitMainMenu(bool value);
};
