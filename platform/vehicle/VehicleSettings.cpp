/*
 * Finds or creates the settings system of a world and guards changes to its handling preset index.
 */
#include "platform/vehicle/VehicleSettings.h"

#include <string>

#include "engine/core/Log.h"

namespace vehicle {

VehicleSettings& VehicleSettings::Of(engine::World& world) {
    if (auto* found = world.GetSystem<VehicleSettings>()) return *found;
    return world.AddSystem(std::make_unique<VehicleSettings>());
}

bool VehicleSettings::SetBehaviorIndex(int index) {
    // preset() indexes the table unchecked, so this test is what keeps the stored index valid.
    if (index < 0 || index >= static_cast<int>(kHandlingPresets.size())) {
        engine::Debug::LogError("VehicleSettings: behavior index " + std::to_string(index) + " is outside 0.." +
                                std::to_string(kHandlingPresets.size() - 1));
        return false;
    }
    behaviorIndex_ = index;
    return true;
}

}  // namespace vehicle
