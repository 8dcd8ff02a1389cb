/*
 * Switches a car's lamp by polling the controller found among its parents: each frame the lamp
 * type picks the state to follow, and SetOn passes a change on to the engine Light.
 */
#include "platform/vehicle/VehicleLight.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "platform/vehicle/VehicleController.h"

namespace vehicle {

PATROL_REFLECT(VehicleLight) {
    type.field("lightType", &VehicleLight::lightType);
    type.readonly("isOn", &VehicleLight::isOn);
    type.property("on", &VehicleLight::isOn, &VehicleLight::SetOn);
}

void VehicleLight::Awake() {
    car_ = engine::Ref<VehicleController>(GetComponentInParent<VehicleController>());
}

void VehicleLight::SetOn(bool on) {
    // Polled every frame, so the Light is looked up and switched only on a change.
    if (on == on_) return;
    on_ = on;
    if (auto* lamp = GetComponent<engine::Light>()) lamp->SetEnabled(on);
}

void VehicleLight::Update() {
    if (!car_) return;
    switch (lightType) {
        case VehicleLightType::HeadLight:
            SetOn(car_->lowBeamHeadLightsOn);
            break;
        case VehicleLightType::BrakeLight:
            // Any pressure above zero on either brake lights the lamp.
            SetOn(car_->brakeInput > 0 || car_->handbrakeInput > 0);
            break;
        case VehicleLightType::ReverseLight:
            SetOn(car_->currentGear() < 0);
            break;
    }
}

}  // namespace vehicle
