#pragma once
// What happens along a level besides its objectives, from the optional
// "incidents" object of a level or free-roam variant:
//
//   "incidents": {"countdown": 3, "mapCoins": true, "mapSpeedGates": true,
//                 "coins": [[x, y, z], ...],
//                 "checkGates": [{"at": [x, y, z], "yaw": 90}, ...],
//                 "speedGates": [...], "resetPoints": [...], "baitCars": [...], "parkedCars": [...],
//                 "failZones": [{"at": [x, y, z], "size": [w, h, d], "yaw": 0}, ...],
//                 "water": [...], "stuntZones": [...],
//                 "props": [[x, y, z], ...], "pursuitSpawners": [[x, y, z], ...]}
//
// Every list may be left out. Errors throw engine::DataError naming the file,
// the level and the field ("levels[3] (mode 0 level 4).incidents.water[0].size").

#include <vector>

#include "engine/core/DataFile.h"
#include "engine/core/Math.h"

namespace content::levels {

struct Placement {
    engine::Vector3 position{};
    float yaw = 0;  // degrees, 0 = +Z
};

struct Zone {
    engine::Vector3 position{};  // the centre of its floor
    engine::Vector3 size{};      // width (x), height, depth (z) before the yaw
    float yaw = 0;
};

struct Incidents {
    int countdown = 0;                             // seconds of "3, 2, 1, GO!" at the start; 0 none
    bool mapCoins = false;                         // a coin on every coin spot the map offers
    bool mapSpeedGates = false;                    // a speed gate on every speed-check spot of the map
    std::vector<engine::Vector3> coins;            // coin pickups
    std::vector<Placement> checkGates;             // gates that pay when passed at 150 km/h or more
    std::vector<Placement> speedGates;             // speed checks: a reward at 150 km/h, else "too slow"
    std::vector<Placement> resetPoints;            // where water puts the car back
    std::vector<Placement> baitCars;               // hitting one starts a police pursuit
    std::vector<Placement> parkedCars;             // cars the player may walk to and take
    std::vector<Zone> failZones;                   // entering one fails the level
    std::vector<Zone> water;                       // puts the car back at the last reset point
    std::vector<Zone> stuntZones;                  // jump effects
    std::vector<engine::Vector3> props;            // props that tumble when hit and come back
    std::vector<engine::Vector3> pursuitSpawners;  // each sends one pursuer once a pursuit is on

    bool empty() const;
};

inline constexpr int kMaxCountdown = 10;
inline constexpr size_t kMaxIncidentsPerList = 200;

// The "incidents" of `node`, or none when it has no such field. `pursuitFromStart`
// says a pursuit runs without a bait car (the chase roam); otherwise pursuit
// spawners need a bait car to start the pursuit they join.
Incidents ReadIncidents(const engine::DataNode& node, bool pursuitFromStart);

}  // namespace content::levels
