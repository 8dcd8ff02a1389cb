// The incidents of the level file: what is read, and what a bad entry says.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "content/garage/EmbeddedData.h"
#include "content/levels/LevelCatalogue.h"

namespace content_test {
namespace {

using namespace content::levels;
using nlohmann::json;

// The embedded file is parsed anew on each call, so a test can edit its copy and leave the next
// case with unedited data.
json LevelFile() {
    return json::parse(content::EmbeddedDataText("gameplay_levels.json"));
}

// Turns the edited tree back into text and reads that, so the tests go through the text parser as
// well as the catalogue reader. A bad entry comes out of here as an engine::DataError, which the
// table test below catches.
LevelCatalogue Parse(const json& file) {
    return ParseLevelCatalogue(engine::DataFile::Parse("gameplay_levels.json", file.dump()));
}

// Gives one level an entry for the two flags, the countdown and the lists, then reads them back
// from the catalogue. The numbers differ from list to list, so a value landing in the wrong list
// would show. The last step takes the whole block away again.
TEST(LevelIncidentsTest, EveryListIsReadWithItsPlacesSizesAndHeadings) {
    json file = LevelFile();
    // Index 1 is the second level in the file, which the catalogue knows as mode 0 level 2; hence
    // the lookup by (0, 2) further down. A reset point is among the entries because water is
    // refused without one.
    file["levels"][1]["incidents"] = json::parse(R"({
        "countdown": 3, "mapCoins": true, "mapSpeedGates": true,
        "coins": [[1, 0, 2], [3, 0, 4]],
        "checkGates": [{"at": [10, 0, 0], "yaw": 90}],
        "speedGates": [{"at": [20, 0, 0]}],
        "resetPoints": [{"at": [0, 0, 5], "yaw": -90}],
        "baitCars": [{"at": [40, 0, 0], "yaw": 180}],
        "parkedCars": [{"at": [50, 0, 0]}],
        "failZones": [{"at": [0, 0, 60], "size": [20, 4, 8], "yaw": 45}],
        "water": [{"at": [0, 0, 70], "size": [30, 2, 30]}],
        "stuntZones": [{"at": [0, 5, 80], "size": [14, 8, 12]}],
        "props": [[5, 0, 5]],
        "pursuitSpawners": [[100, 0, 0], [200, 0, 0]]
    })");
    // The catalogue needs a name of its own: the next line keeps a reference into it, which would
    // dangle if Parse's result were a temporary.
    const LevelCatalogue catalogue = Parse(file);
    const Incidents& got = catalogue.Find(0, 2)->incidents;
    EXPECT_EQ(got.countdown, 3);
    EXPECT_TRUE(got.mapCoins);
    EXPECT_TRUE(got.mapSpeedGates);
    EXPECT_EQ(got.coins, (std::vector<engine::Vector3>{{1, 0, 2}, {3, 0, 4}}));
    // A wrong size has to end the test here, since the next lines index into the list and would
    // read past its end.
    ASSERT_EQ(got.checkGates.size(), 1u);
    EXPECT_EQ(got.checkGates[0].position, engine::Vector3(10, 0, 0));
    EXPECT_EQ(got.checkGates[0].yaw, 90);
    EXPECT_EQ(got.speedGates[0].yaw, 0);  // optional
    EXPECT_EQ(got.resetPoints[0].yaw, -90);
    EXPECT_EQ(got.baitCars[0].yaw, 180);
    EXPECT_EQ(got.parkedCars.size(), 1u);
    ASSERT_EQ(got.failZones.size(), 1u);
    EXPECT_EQ(got.failZones[0].size, engine::Vector3(20, 4, 8));
    EXPECT_EQ(got.failZones[0].yaw, 45);
    EXPECT_EQ(got.water[0].position, engine::Vector3(0, 0, 70));
    EXPECT_EQ(got.stuntZones.size(), 1u);
    EXPECT_EQ(got.props.size(), 1u);
    EXPECT_EQ(got.pursuitSpawners.size(), 2u);
    EXPECT_FALSE(got.empty());

    // With the key gone the level must still parse, and its incidents must count as empty, so the
    // block is optional.
    file["levels"][1].erase("incidents");
    EXPECT_TRUE(Parse(file).Find(0, 2)->incidents.empty());
}

// One row of the table: the JSON to plant, the place to plant it, and a piece of the message that
// must come back.
struct BrokenIncident {
    const char* what;
    const char* where;  // "level" (mode 0 level 2) or "roam" (the city roam)
    const char* incidents;
    // Looked for anywhere in the message, so a row may leave out the start of the path or the end
    // of the sentence.
    const char* error;
};

// Plants one broken block at a time in an otherwise unedited level file and checks that the
// message leads to the exact entry. In the coins row the first point is good and the second has
// two numbers, so the path must say coins[1], not coins[0].
TEST(LevelIncidentsTest, ABadIncidentNamesTheLevelAndTheField) {
    // Several rows sit just outside a rule: a countdown of 11 where 10 is the most, or a zone with
    // one side of 0. The last rows concern lists that are well formed but make no sense where they
    // stand, such as water without a reset point.
    const BrokenIncident cases[] = {
        {"not an object", "level", R"([1, 2])", "levels[1] (mode 0 level 2).incidents: expected an object"},
        {"unknown list", "level", R"({"coin": [[0, 0, 0]]})",
         "levels[1] (mode 0 level 2).incidents.coin: unknown incident (one of countdown, mapCoins,"},
        {"countdown too long", "level", R"({"countdown": 11})",
         "levels[1] (mode 0 level 2).incidents.countdown: must be between 0 and 10"},
        {"countdown not a number", "level", R"({"countdown": "3"})", "incidents.countdown:"},
        {"map coins not a flag", "level", R"({"mapCoins": 1})", "levels[1] (mode 0 level 2).incidents.mapCoins:"},
        {"coin not a point", "level", R"({"coins": [[0, 0, 0], [1, 2]]})",
         "levels[1] (mode 0 level 2).incidents.coins[1]: expected a point [x, y, z] of numbers, got [1,2]"},
        {"coins not a list", "level", R"({"coins": 5})", "levels[1] (mode 0 level 2).incidents.coins:"},
        {"gate without a place", "level", R"({"checkGates": [{"yaw": 90}]})",
         "levels[1] (mode 0 level 2).incidents.checkGates[0].at: missing"},
        {"gate turned too far", "level", R"({"speedGates": [{"at": [0, 0, 0], "yaw": 400}]})",
         "incidents.speedGates[0].yaw: must be between -360 and 360"},
        {"misspelt field", "level", R"({"baitCars": [{"at": [0, 0, 0], "heading": 90}]})",
         "incidents.baitCars[0].heading: unknown field"},
        {"zone without a size", "level", R"({"failZones": [{"at": [0, 0, 0]}]})",
         "incidents.failZones[0].size: missing"},
        {"flat zone", "level", R"({"stuntZones": [{"at": [0, 0, 0], "size": [10, 0, 10]}]})",
         "incidents.stuntZones[0].size: every side must be above 0 and at most 1000 m"},
        {"water with nowhere to go back to", "level", R"({"water": [{"at": [0, 0, 0], "size": [10, 2, 10]}]})",
         "levels[1] (mode 0 level 2).incidents.water: needs at least one reset point"},
        {"spawners with no pursuit", "level", R"({"pursuitSpawners": [[0, 0, 0]]})",
         "levels[1] (mode 0 level 2).incidents.pursuitSpawners: no pursuit can start here"},
        {"spawners in a quiet roam", "roam", R"({"pursuitSpawners": [[0, 0, 0]]})",
         "freeRoam[0].incidents.pursuitSpawners: no pursuit can start here"},
        {"bad prop in a roam", "roam", R"({"props": [["a", 0, 0]]})",
         "freeRoam[0].incidents.props[0]: expected a point"},
    };
    // A fresh file for each row keeps one broken block from hiding the next.
    for (const BrokenIncident& broken : cases) {
        SCOPED_TRACE(broken.what);
        json file = LevelFile();
        // This has to be a reference: the assignment below must change the tree inside file, and a
        // copy would leave the parsed text as it was. Anything other than "roam" in the where
        // column selects the level.
        json& owner = std::string(broken.where) == "roam" ? file["freeRoam"][0] : file["levels"][1];
        // Replaces the whole block, so incidents the file may already hold there cannot affect the
        // result.
        owner["incidents"] = json::parse(broken.incidents);
        try {
            // Getting past this line means the broken block was accepted. The failure is not
            // fatal, so the remaining rows still run.
            Parse(file);
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& error) {
            // The full message is printed on a mismatch, which shows at once whether the path or
            // the wording has changed.
            EXPECT_NE(std::string(error.what()).find(broken.error), std::string::npos) << error.what();
        }
    }
}

// The table above has freeRoam[0] refuse this same spawner list. Here the roam whose variant is
// "chase" must accept it with no other incident beside it.
TEST(LevelIncidentsTest, TheChaseRoamNeedsNoBaitCarForItsSpawners) {
    json file = LevelFile();
    // The roam is found by its variant, not by its index, so reordering the list in the file does
    // not break the test. The loop variable is a reference, so the edit reaches file.
    for (json& roam : file["freeRoam"])
        if (roam["variant"] == "chase") roam["incidents"] = json::parse(R"({"pursuitSpawners": [[0, 0, 0]]})");
    EXPECT_EQ(Parse(file).FindFreeRoam("chase")->incidents.pursuitSpawners.size(), 1u);
}

}  // namespace
}  // namespace content_test
