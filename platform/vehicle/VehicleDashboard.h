#pragma once
// The dashboard of the driven car: speed in km/h (KMH), rpm, gear and fuel,
// refreshed every frame, and written to the optional texts and gauges.

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vehicle {

class VehicleController;

class VehicleDashboard final : public engine::Behaviour {
    PATROL_OBJECT(VehicleDashboard, engine::Behaviour);

    engine::Ref<VehicleController> car;  // when unset, the first player-driven car
    engine::Ref<engine::Text> speedText, gearText;
    engine::Ref<engine::Image> rpmGauge, fuelGauge;
    float fuelCapacity = 62;

    float KMH = 0;  // absolute speed, km/h
    float RPM = 0;
    int Gear = 0;
    float Fuel = 0;

    void Refresh();
    void Update() override;
};

}  // namespace vehicle
