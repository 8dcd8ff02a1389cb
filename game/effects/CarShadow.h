#pragma once
// A blob shadow under a car: a plane kept 0.06 above the ground straight
// below the car, tilted to the ground's slope, turned with the car, and
// fading from 0.9 to 0.3 opacity as the car rises up to 20 units above it.

#include <memory>

#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Material;
}

class CarShadow : public engine::Behaviour {
    PATROL_OBJECT(CarShadow, engine::Behaviour);

    static constexpr float kRayLength = 20;
    static constexpr float kLift = 0.06f;  // above the ground, against z-fighting

    engine::Ref<engine::Transform> ombrePlane;
    engine::LayerMask layerMask = engine::kAllLayers;
    engine::Ref<engine::Transform> thisTransform;
    float distance = 0;
    std::shared_ptr<engine::Material> material;
    engine::Vector3 newPosition{0};
    engine::Color newColor{0, 0, 0, 1};
    engine::RaycastHit hit;

    void Start() override;
    void Update() override;
    bool isHorizontale(engine::Vector3 normal) const;

private:
    void ProbeGround();
    void PlacePlane();
    void TurnPlane();
    void FadePlane();
    engine::Vector3 hitPoint() const { return hit.point; }
    engine::Vector3 hitNormal() const { return hit.normal; }
};
