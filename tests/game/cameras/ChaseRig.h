#pragma once
// A chase camera (CameraMove or CameraMoveold) on the main camera's object,
// following a car, with one physics step per frame.

#include <cmath>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/cameras/CameraMoveBase.h"
#include "support/TestWorld.h"

namespace cameras_test {

template <class Cam>
struct ChaseRig {
    testing_support::TestWorld tw;
    engine::Transform* car = nullptr;
    engine::Camera* lens = nullptr;
    Cam* cam = nullptr;

    explicit ChaseRig(const std::function<void(Cam&)>& configure = {}) {
        tw.frameDt = 0.02;
        tw->Construct([&] {
            car = &tw->CreateGameObject("Car").transform();
            engine::GameObject& rig = tw->CreateGameObject("Chase Camera");
            rig.SetTag("MainCamera");
            lens = rig.AddComponent<engine::Camera>();
            cam = rig.AddComponent<Cam>();
            cam->target = car;
            cam->distance = 6;
            if (configure) configure(*cam);
        });
    }

    engine::Transform& view() const { return cam->transform(); }
    engine::Vector3 Aim() const { return car->position() + engine::Vector3(0, cam->UpDefault, 0); }
    // Where the camera rests behind the car at `yaw`, unobstructed.
    engine::Vector3 RestingPlace(float yaw) const {
        const engine::Vector3 backUp =
            glm::normalize(engine::Vector3(0, std::sin(cam->AngleDefault * engine::math::kDeg2Rad), -1));
        return Aim() + engine::math::Euler(0, yaw, 0) * backUp * cam->distance;
    }
    void Steps(int n) { tw.Step(n); }
};

}  // namespace cameras_test
