#pragma once
// `patrol --autoplay`: a pilot that plays the game headless from a fresh
// store as a player would. It picks each mode and level through the menu's
// registered operations, drives with the player's controls to the objective
// markers the minimap and the arrow show, along the roads where there are
// some, and leaves the result panel through its buttons (Next after a win
// when the next level is the next to play, the menu otherwise). It never
// calls the objectives' operations itself.
//
// It prints one line per level played and a summary: levels won, frames
// simulated, CPU seconds, simulated frames per CPU second, frame times and
// peak resident memory.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace autoplay {

struct LevelChoice {
    int mode = 0;
    int level = 1;
};

struct AutoplayOptions {
    std::vector<LevelChoice> levels;  // empty: every level of every mode
    int runs = 1;                     // each level this many times
    uint32_t seed = 1;
    int soakLevels = 0;   // > 0: the soak instead of the levels
    bool window = false;  // drawn in a window at 60 frames a second, to watch
};

struct LevelOutcome {
    LevelChoice choice;
    bool won = false;
    double seconds = 0;  // virtual seconds from the level's start to its result
    int limit = 0;       // the level's time limit
    int coins = 0;       // coins the store gained over the level
};

struct AutoplayReport {
    std::vector<LevelOutcome> levels;
    uint64_t frames = 0;
    double cpuSeconds = 0;
    double frameP50 = 0, frameP99 = 0, frameMax = 0;  // milliseconds of World::Frame
    long peakResidentKb = 0;
    std::string failure;  // what went wrong for the pilot itself (a level it could not open, a soak check); empty: none
};

// Parses "MODE:FROM-TO" (or "MODE:LEVEL", or "MODE" for all of a mode's
// levels), several separated by commas, against the game's levels. Empty
// `error` on success.
std::vector<LevelChoice> ParseLevelChoices(const std::string& text, std::string& error);

// Plays the levels; the store lives in a fresh temporary folder. With a
// window, closing it ends the run after the level being played.
AutoplayReport RunAutoplay(const AutoplayOptions& options);

void PrintReport(const AutoplayReport& report, std::ostream& out);

}  // namespace autoplay
