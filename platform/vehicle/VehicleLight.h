#pragma once
// A lamp of a car, on a child object of the car: headlights follow the
// controller's light switch, brake lights the brake, reverse lights the
// reverse gear. An engine Light on the same object is switched with it.

#include "engine/core/Component.h"

namespace vehicle {

class VehicleController;

enum class VehicleLightType { HeadLight, BrakeLight, ReverseLight };

class VehicleLight final : public engine::Behaviour {
    PATROL_OBJECT(VehicleLight, engine::Behaviour);

    VehicleLightType lightType = VehicleLightType::HeadLight;

    bool isOn() const { return on_; }
    void SetOn(bool on);

    void Awake() override;
    void Update() override;
    void OnDisable() override { SetOn(false); }

private:
    engine::Ref<VehicleController> car_;
    bool on_ = false;
};

}  // namespace vehicle
