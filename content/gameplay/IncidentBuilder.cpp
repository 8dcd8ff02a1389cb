#include "content/gameplay/IncidentBuilder.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/LevelProperties_KT.h"

namespace content::gameplay {
namespace {

// Where the car starts this level: a reset point always stands there, so
// water entered before any other point puts the car back at its start.
levels::Placement VehicleStart(const LevelManager_CV& manager) {
    const LevelProperties_KT* config = manager.currentLevelPropertiesKT.get();
    if (!config || !config->PlayerPosition) return {};
    const engine::Transform& pose = *config->PlayerPosition;
    return {pose.position(), engine::math::EulerAngles(pose.rotation()).y};
}

}  // namespace

void BuildIncidents(engine::World& world, const levels::Incidents& incidents, const maps::MapInfo& map,
                    LevelManager_CV& manager, UiManagerObject_CV& hud) {
    engine::GameObject& root = world.CreateGameObject("Incidents");
    const IncidentPlace place{world, root.transform(), map};
    BuildCoins(place, incidents);
    BuildGates(place, incidents);
    BuildZones(place, incidents);
    BuildResetPoints(place, incidents, VehicleStart(manager));
    BuildProps(place, incidents);
    BuildCountdown(world, incidents, hud);
    BuildPursuitSpawners(place, incidents, manager);
    BuildIncidentCars(place, incidents, manager);
}

}  // namespace content::gameplay
