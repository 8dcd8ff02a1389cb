#pragma once
// The incidents of the level being played, made from its catalogue entry
// (content/levels/LevelIncidents.h): coins, check and speed gates, reset
// points (one always at the car's start), water, fail and stunt zones,
// tumbling props, the start countdown on the HUD, bait cars, parked cars
// (the player cars not chosen, to walk to and take), and the pursuit
// spawners with the template they copy the pursuit car from.

#include "content/levels/LevelIncidents.h"
#include "content/maps/GameMaps.h"
#include "engine/core/World.h"

class LevelManager_CV;
class UiManagerObject_CV;

namespace content::gameplay {

// Call inside the scene's construction scope, once the level manager holds
// its configurations, cars and pursuit car.
void BuildIncidents(engine::World& world, const levels::Incidents& incidents, const maps::MapInfo& map,
                    LevelManager_CV& manager, UiManagerObject_CV& hud);

// --- The parts (IncidentZones.cpp, IncidentCars.cpp) ---

struct IncidentPlace {
    engine::World& world;
    engine::Transform& root;  // "Incidents": everything made hangs here
    const maps::MapInfo& map;
};

void BuildCoins(const IncidentPlace& place, const levels::Incidents& incidents);
void BuildGates(const IncidentPlace& place, const levels::Incidents& incidents);
void BuildZones(const IncidentPlace& place, const levels::Incidents& incidents);
void BuildResetPoints(const IncidentPlace& place, const levels::Incidents& incidents, const levels::Placement& start);
void BuildProps(const IncidentPlace& place, const levels::Incidents& incidents);
void BuildCountdown(engine::World& world, const levels::Incidents& incidents, UiManagerObject_CV& hud);
void BuildPursuitSpawners(const IncidentPlace& place, const levels::Incidents& incidents, LevelManager_CV& manager);
void BuildIncidentCars(const IncidentPlace& place, const levels::Incidents& incidents, LevelManager_CV& manager);

}  // namespace content::gameplay
