#pragma once
// The showroom stage of the menu scene, where the street backdrop's car
// stands: a turntable, show lights, the police cars of the catalogue on the
// one spot (only the shown one active), and the cameras.
//
//   Showroom/Turntable             the platform
//   Showroom/Cars/Policecar1..7    the models, by vehicle number
//   Showroom/Pivot                 turned by a drag (CameraRotation_KT.target)
//   Showroom/CameraRig             eases after the pivot (CameraRotation_KT.camObj)
//   Showroom/CameraRig/Main Camera the menu's camera ("MainCamera" tag)
//   Showroom/CameraRig/CameraHome  the camera's default pose (PlayerSelection_KT.cameraDefaultPosition)
//   Showroom/CamTarget             the point the customise views circle
//   OrbitCamera                    CameraRotate around CamTarget, inactive until used
//
// The pivot's drag starts locked (isMainMenu): the garage unlocks it.

#include <vector>

#include "content/garage/PoliceCarData.h"
#include "engine/core/World.h"

class CameraRotation_KT;
class CameraRotate;

namespace content::garage {

struct Showroom {
    engine::GameObject* root = nullptr;
    std::vector<engine::GameObject*> cars;  // by vehicle number
    engine::GameObject* camera = nullptr;
    engine::Transform* cameraHome = nullptr;
    CameraRotation_KT* pivot = nullptr;
    engine::GameObject* orbitCamera = nullptr;
    CameraRotate* orbit = nullptr;
};

// `shownCar` is the car active at start; one outside the catalogue shows car 0.
Showroom BuildShowroom(engine::World& world, const PoliceCarCatalogue& catalogue, int shownCar);

}  // namespace content::garage
