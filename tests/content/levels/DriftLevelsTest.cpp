// The drift levels: won by banking drift points on pads, with targets and
// time limits that grow, and the drift objective's data checks.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/garage/EmbeddedData.h"
#include "content/levels/LevelCatalogue.h"
#include "support/DataFileEdits.h"

namespace content_test {
namespace {

using namespace content::levels;

// Levels are looked up by this number; it is the mode labelled DRIFT in the garage's level data.
constexpr int kDriftMode = 3;

int TotalTarget(const LevelPlan& level) {
    int total = 0;
    for (const Objective& objective : level.objectives) total += objective.target;
    return total;
}

TEST(DriftLevelsTest, EveryDriftLevelIsWonByDriftingWithGrowingTargetsAndTimes) {
    const LevelCatalogue& catalogue = GameLevels();
    // Must hold before the loop, which dereferences the result of Find for levels 1 to 10 without
    // a null check.
    ASSERT_EQ(catalogue.LevelCount(kDriftMode), 10);
    // Null on the first pass, so comparisons begin with level 2. After the loop it points at level
    // 10, which the final growth check relies on.
    const LevelPlan* previous = nullptr;
    bool city = false, arena = false;
    for (int number = 1; number <= 10; ++number) {
        // The time limit is in seconds, so the cap below allows 15 points for each of them: a
        // level of 120 s may ask for at most 1800 in total.
        const LevelPlan& level = *catalogue.Find(kDriftMode, number);
        SCOPED_TRACE(number);
        for (const Objective& objective : level.objectives) {
            EXPECT_EQ(objective.kind, ObjectiveKind::Drift);
            EXPECT_EQ(objective.points.size(), 1u);
            EXPECT_GT(objective.target, 0);
        }
        // A newcomer banks a few hundred points a minute of trying.
        EXPECT_LE(TotalTarget(level), level.timeLimit * 15);
        // Neighbouring levels may be equal but must not drop. The check after the loop asks for
        // real growth: if level 1 wants 300 points, level 10 must want more than 1500.
        if (previous) {
            EXPECT_GE(TotalTarget(level), TotalTarget(*previous));
            EXPECT_GE(level.timeLimit, previous->timeLimit);
        }
        // Both flags collect over the ten levels, so each map has to turn up at least once.
        city = city || level.map == content::maps::MapId::City;
        arena = arena || level.map == content::maps::MapId::DriftArena;
        previous = &level;
    }
    EXPECT_GT(TotalTarget(*previous), TotalTarget(*catalogue.Find(kDriftMode, 1)) * 5);
    EXPECT_TRUE(city && arena) << "in the drift arena and on city roads";
}

TEST(DriftLevelsTest, ABrokenDriftObjectiveNamesTheLevelAndTheField) {
    // Drift levels start at index 40 of the file, after 20 levels of mode 0 and 10 each of modes 1
    // and 2. Index 41 is therefore mode 3 level 2. Adding levels to an earlier mode shifts these
    // indices.
    const testing_support::DataFileEdit cases[] = {
        {"no target", [](nlohmann::json& j) { j["levels"][40]["objectives"][0].erase("target"); },
         "levels[40] (mode 3 level 1).objectives[0].target: missing"},
        {"target zero", [](nlohmann::json& j) { j["levels"][40]["objectives"][0]["target"] = 0; },
         "levels[40] (mode 3 level 1).objectives[0].target: must be between 1 and"},
        {"two pads",
         [](nlohmann::json& j) {
             // The nested braces become a JSON array of two points, both well formed, so only
             // their number is wrong.
             j["levels"][41]["objectives"][0]["points"] = {{0, 0, 0}, {10, 0, 10}};
         },
         "levels[41] (mode 3 level 2).objectives[0].points: a drift objective has exactly 1 point (its pad), has 2"},
        {"no pad", [](nlohmann::json& j) { j["levels"][40]["objectives"][0].erase("points"); },
         "levels[40] (mode 3 level 1).objectives[0].points: missing"},
    };
    testing_support::ExpectEachEditRefused("gameplay_levels.json", content::EmbeddedDataText("gameplay_levels.json"),
                                           cases, [](const engine::DataFile& file) { ParseLevelCatalogue(file); });
}

}  // namespace
}  // namespace content_test
