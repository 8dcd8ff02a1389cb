#pragma once
// What every challenge level and free-roam variant is: its map, where the car
// and the character start, the objectives in play order, the time limit and
// the reward. Read from content/data/gameplay_levels.json:
//
//   { "levels": [ {"mode": 0, "level": 1, "map": "city",
//                  "vehicle": {"position": [x, y, z], "yaw": 90}, "character": {...},
//                  "statement": "...", "time": 60, "reward": 800,
//                  "objectives": [ {"kind": "reach", "points": [[x, y, z]], "text": "..."},
//                                  {"kind": "drift", "points": [[x, y, z]], "target": 300, "text": "..."} ]}, ... ],
//     "freeRoam": [ {"variant": "city", "map": "city", "vehicle": {...}, "character": {...},
//                    "drops": [[x, y, z], ...], "pursuit": false}, ... ] }
//
// Levels are numbered 1.. without gaps within each mode; errors throw
// engine::DataError naming the file, the level and the field.

#include <string>
#include <string_view>
#include <vector>

#include "content/levels/LevelIncidents.h"
#include "content/maps/GameMaps.h"
#include "engine/core/DataFile.h"

namespace content::levels {

struct Pose {
    engine::Vector3 position{};
    float yaw = 0;  // degrees, 0 = +Z
};

enum class ObjectiveKind { Reach, Checkpoints, Deliver, Wreck, Drift };  // "reach" "checkpoints" "deliver" "drift"

struct Objective {
    ObjectiveKind kind = ObjectiveKind::Reach;
    std::vector<engine::Vector3> points;  // reach: 1 marker; checkpoints: the gates in order
                                          // (each gate faces the next); deliver: pickup, drop;
                                          // wreck: the enemy car's start, then the loop it drives;
                                          // drift: the centre of its pad
    std::string text;                     // what the HUD says while this objective is current
    int target = 0;                       // drift: points to bank on the pad
};

struct LevelPlan {
    int levelMode = 0;  // 0 city, 1 snow, 2 desert, 3 drift
    int level = 1;      // 1-based
    maps::MapId map{};
    Pose vehicleStart, characterStart;  // the character starts a few metres from the car
    std::string statement;              // objective statement shown at the start
    std::vector<Objective> objectives;  // in play order, at least one
    int timeLimit = 0;                  // seconds
    int reward = 0;                     // coins, at least 800
    Incidents incidents;                // "incidents" (LevelIncidents.h)
};

struct FreeRoamPlan {
    std::string variant;  // "city" "stunt" "chase"
    maps::MapId map{};
    Pose vehicleStart, characterStart;
    std::vector<engine::Vector3> dropPoints;  // at least 4
    bool pursuit = false;                     // a police pursuit runs from the start
    Incidents incidents;
};

inline constexpr int kLevelModes = 4;
inline constexpr int kMinimumReward = 800;

struct LevelCatalogue {
    std::vector<LevelPlan> levels;
    std::vector<FreeRoamPlan> freeRoam;
    const LevelPlan* Find(int levelMode, int level) const;  // null when there is none
    const FreeRoamPlan* FindFreeRoam(std::string_view variant) const;
    int LevelCount(int levelMode) const;
};

std::string_view ObjectiveKindName(ObjectiveKind);

LevelCatalogue ParseLevelCatalogue(const engine::DataFile& file);
const LevelCatalogue& GameLevels();  // the embedded file, parsed once

}  // namespace content::levels
