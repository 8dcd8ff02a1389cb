#pragma once
// The level sets of the level-selection screen, from content/data/levels.json:
// per level mode (0 normal, 1 snow, 2 desert or stunt, 3 drift, in that order
// and each once) its label and its number of levels.
//
//   { "modes": [ {"mode": 0, "name": "normal", "label": "CITY", "levels": 10}, ... ] }

#include <string>
#include <vector>

#include "engine/core/DataFile.h"

namespace content::garage {

inline constexpr int kLevelModeCount = 4;

struct LevelModeSpec {
    int mode = 0;
    std::string name;
    std::string label;
    int levels = 0;  // buttons numbered 1..levels; at most 20, four rows on screen
};

// Throws engine::DataError naming the file and the field.
std::vector<LevelModeSpec> ParseLevelModes(const engine::DataFile& file);
std::vector<LevelModeSpec> LoadLevelModes();

}  // namespace content::garage
