/*
 * Shows one car's state on the dashboard: each frame it settles which car to follow, copies that
 * car's read-outs into the public fields, then writes those fields to whichever texts and gauges
 * are set. Without a car the fields go to zero and the refresh ends there.
 */
#include "platform/vehicle/VehicleDashboard.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/vehicle/VehicleController.h"

namespace vehicle {

PATROL_REFLECT(VehicleDashboard) {
    type.field("car", &VehicleDashboard::car);
    type.field("speedText", &VehicleDashboard::speedText);
    type.field("gearText", &VehicleDashboard::gearText);
    type.field("rpmGauge", &VehicleDashboard::rpmGauge);
    type.field("fuelGauge", &VehicleDashboard::fuelGauge);
    type.field("KMH", &VehicleDashboard::KMH);
    type.field("RPM", &VehicleDashboard::RPM);
    type.field("Gear", &VehicleDashboard::Gear);
    type.field("Fuel", &VehicleDashboard::Fuel);
    type.field("fuelCapacity", &VehicleDashboard::fuelCapacity);
}

void VehicleDashboard::Refresh() {
    // A car already held is kept while it is active and enabled; the player-control test applies
    // only to the search for a new one.
    if (!car || !car->isActiveAndEnabled()) {
        // The driven car is the enabled one under player control.
        car = {};
        world().ForEachObject([&](engine::GameObject& go) {
            // The walk goes on after a match, so testing `car` first makes the first match win.
            if (car || !go.activeInHierarchy()) return;
            auto* c = go.GetComponent<VehicleController>();
            if (c && c->isActiveAndEnabled() && c->canControl && !c->externalController)
                car = engine::Ref<VehicleController>(c);
        });
    }
    if (!car) {
        KMH = RPM = Fuel = 0;
        Gear = 0;
        return;
    }
    KMH = std::abs(car->speed());
    RPM = car->engineRPM();
    Gear = car->currentGear();
    Fuel = car->fuelTank;
    if (speedText) {
        // Rounded to the nearest whole number, so 99.6 shows as "100". The text is set only when
        // the string differs.
        const std::string shown = std::to_string(static_cast<int>(std::lround(KMH)));
        if (speedText->text() != shown) speedText->SetText(shown);
    }
    if (gearText) {
        const std::string shown = Gear < 0 ? "R" : Gear == 0 ? "N" : std::to_string(Gear);
        if (gearText->text() != shown) gearText->SetText(shown);
    }
    // Full scale is 7000 rpm: 3500 fills half the gauge.
    if (rpmGauge) rpmGauge->SetFillAmount(RPM / 7000.0f);
    if (fuelGauge && fuelCapacity > 0) fuelGauge->SetFillAmount(Fuel / fuelCapacity);
}

void VehicleDashboard::Update() {
    Refresh();
}

}  // namespace vehicle
