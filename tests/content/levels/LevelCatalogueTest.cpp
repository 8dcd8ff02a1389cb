/*
 * Checks the catalogue of playable levels: how many there are, how lookups behave, that the level
 * selection data agrees with it, and that broken files are refused with a precise message. The
 * first two tests read the catalogue from GameLevels. The last one damages a copy of the embedded
 * JSON, turns it back into text, parses that and searches the error for the expected words.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "content/garage/EmbeddedData.h"
#include "content/garage/LevelData.h"
#include "content/levels/LevelCatalogue.h"

namespace content_test {
namespace {

using namespace content::levels;

TEST(LevelCatalogueTest, TheGameHasTwentyCityLevelsTenOfEveryOtherModeAndThreeFreeRoamVariants) {
    const LevelCatalogue& levels = GameLevels();
    EXPECT_EQ(levels.LevelCount(0), 20);
    EXPECT_EQ(levels.LevelCount(1), 10);
    EXPECT_EQ(levels.LevelCount(2), 10);
    EXPECT_EQ(levels.LevelCount(3), 10);
    for (const char* variant : {"city", "stunt", "chase"}) EXPECT_NE(levels.FindFreeRoam(variant), nullptr) << variant;
    // Levels are numbered from 1 and mode 0 ends at 20, so this is the first number past the end.
    // An unknown level gives null, not an exception.
    EXPECT_EQ(levels.Find(0, 21), nullptr);
    // An ASSERT, since the next line dereferences the same lookup.
    ASSERT_NE(levels.Find(2, 3), nullptr);
    EXPECT_EQ(levels.Find(2, 3)->map, content::maps::MapId::Desert);
}

TEST(LevelCatalogueTest, TheLevelSelectionScreenShowsAsManyLevelsAsThereAre) {
    const LevelCatalogue& levels = GameLevels();
    // The menu's counts come from levels.json and the levels themselves from gameplay_levels.json,
    // so adding or removing a level means changing both files.
    for (const content::garage::LevelModeSpec& mode : content::garage::LoadLevelModes())
        EXPECT_EQ(mode.levels, levels.LevelCount(mode.mode)) << mode.name;
}

// `edit` changes the parsed JSON in place. `error` may be any part of the message, which is why
// some rows leave out the file name.
struct BrokenFile {
    const char* what;
    std::function<void(nlohmann::json&)> edit;
    const char* error;
};

TEST(LevelCatalogueTest, ABrokenFileNamesTheFileTheLevelAndTheField) {
    // List indices count from 0 through all modes, so levels[21] is mode 1 level 2, after the 20
    // levels of mode 0. Erasing index 5 moves level 7 into level 6's place, hence "expected level
    // 6, got 7". A reward of 900 is above the minimum of 800, so it is the comparison with level 6
    // that refuses it.
    const BrokenFile cases[] = {
        {"time missing", [](nlohmann::json& j) { j["levels"][2].erase("time"); },
         "gameplay_levels.json: levels[2] (mode 0 level 3).time: missing"},
        {"reward too low", [](nlohmann::json& j) { j["levels"][0]["reward"] = 500; },
         "gameplay_levels.json: levels[0] (mode 0 level 1).reward: must be between 800 and"},
        {"unknown map", [](nlohmann::json& j) { j["levels"][21]["map"] = "moon"; },
         "gameplay_levels.json: levels[21] (mode 1 level 2).map: unknown map \"moon\""},
        {"bad point",
         [](nlohmann::json& j) {
             // Two numbers where a point needs three.
             j["levels"][4]["objectives"][0]["points"][0] = {1, 2};
         },
         "gameplay_levels.json: levels[4] (mode 0 level 5).objectives[0].points[0]: expected a point [x, y, z]"},
        {"two markers to reach",
         [](nlohmann::json& j) {
             // A reference into `j`, so the assignments change the document itself. The kind is
             // set along with the points, so the one-point rule of "reach" applies whatever kind
             // the level had.
             auto& objective = j["levels"][0]["objectives"][0];
             objective["kind"] = "reach";
             objective["points"] = {{0, 0, 0}, {1, 0, 1}};
         },
         "levels[0] (mode 0 level 1).objectives[0].points: a reach objective has exactly 1 point, has 2"},
        {"unknown objective", [](nlohmann::json& j) { j["levels"][1]["objectives"][0]["kind"] = "escort"; },
         "levels[1] (mode 0 level 2).objectives[0].kind: unknown objective \"escort\""},
        {"no objectives", [](nlohmann::json& j) { j["levels"][3]["objectives"] = nlohmann::json::array(); },
         "levels[3] (mode 0 level 4).objectives: needs at least 1 entries, has 0"},
        {"a level left out", [](nlohmann::json& j) { j["levels"].erase(5); },
         "levels[5] (mode 0 level 7).level: expected level 6 of mode 0 here, got 7"},
        {"rewards shrink", [](nlohmann::json& j) { j["levels"][6]["reward"] = 900; },
         "levels[6] (mode 0 level 7).reward: must be above level 6's"},
        {"empty statement", [](nlohmann::json& j) { j["levels"][0]["statement"] = " "; },
         "levels[0] (mode 0 level 1).statement: must not be empty"},
        {"no yaw", [](nlohmann::json& j) { j["levels"][0]["vehicle"].erase("yaw"); },
         "levels[0] (mode 0 level 1).vehicle.yaw: missing"},
        {"three drops",
         [](nlohmann::json& j) {
             // Three well-formed points, one fewer than the minimum of 4, so only the count can be
             // refused.
             j["freeRoam"][0]["drops"] = {{0, 0, 0}, {1, 0, 1}, {2, 0, 2}};
         },
         "gameplay_levels.json: freeRoam[0].drops: needs at least 4 entries, has 3"},
        {"variant twice", [](nlohmann::json& j) { j["freeRoam"][1]["variant"] = "city"; },
         "freeRoam[1].variant: \"city\" is listed twice"},
    };
    for (const BrokenFile& broken : cases) {
        SCOPED_TRACE(broken.what);
        // A new copy for each case, so an earlier edit cannot cause or hide a later error.
        nlohmann::json file = nlohmann::json::parse(content::EmbeddedDataText("gameplay_levels.json"));
        broken.edit(file);
        try {
            // The edited JSON is written out as text again, so it passes through the text parser
            // as well as the level checks.
            ParseLevelCatalogue(engine::DataFile::Parse("gameplay_levels.json", file.dump()));
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& error) {
            // Looks for the expected text anywhere in the message, and prints the whole message on
            // a mismatch.
            EXPECT_NE(std::string(error.what()).find(broken.error), std::string::npos) << error.what();
        }
    }
}

}  // namespace
}  // namespace content_test
