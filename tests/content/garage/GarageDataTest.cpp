/*
 * Checks the garage's embedded data from two sides: the compiled police_cars.json and levels.json
 * load with the expected contents, and damaged copies are refused. The content tests read the
 * result of LoadPoliceCars and LoadLevelModes. The refusal tests pair small JSON edits with the
 * error text they should cause, then hand the table, the embedded text and a parse callback to the
 * shared ExpectEachEditRefused. The last test covers the lookup that supplies the text, asking for
 * a name it does not hold.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "content/garage/EmbeddedData.h"
#include "content/garage/LevelData.h"
#include "content/garage/PoliceCarData.h"
#include "support/DataFileEdits.h"

namespace content_test {
namespace {

using namespace content::garage;
using nlohmann::json;

TEST(PoliceCarDataTest, TheCompiledCatalogueHasSevenCarsAtRisingPrices) {
    const PoliceCarCatalogue catalogue = LoadPoliceCars();
    // An ASSERT, because the lines below index cars 0 and 2 directly and must not run on a shorter
    // list.
    ASSERT_EQ(catalogue.cars.size(), 7u);
    EXPECT_EQ(catalogue.statLabels[0], "SPEED");
    std::set<BodyStyle> styles;
    for (size_t i = 0; i < catalogue.cars.size(); ++i) {
        const PoliceCarSpec& car = catalogue.cars[i];
        SCOPED_TRACE(car.key);
        // Keys count from 1 while the index counts from 0, so cars[2] has to be "Policecar3".
        EXPECT_EQ(car.key, "Policecar" + std::to_string(i + 1));
        EXPECT_FALSE(car.name.empty());
        // Car 0 has no predecessor, and i - 1 would wrap round for an unsigned zero. As the rise
        // is strict and car 0 costs 0, the later cars all have a price above 0.
        if (i > 0) {
            EXPECT_GT(car.price, catalogue.cars[i - 1].price);
        }
        EXPECT_GE(car.size.length, 4.0f);
        EXPECT_LE(car.size.length, 5.0f);
        styles.insert(car.style);
    }
    EXPECT_EQ(catalogue.cars[0].price, 0) << "vehicle 0 is always owned";
    // A set drops repeats, so seven entries from seven cars means that no style occurs twice.
    EXPECT_EQ(styles.size(), 7u) << "every car has its own body";
    EXPECT_EQ(catalogue.cars[2].stats, (std::array<int, 4>{55, 50, 45, 75}));
    // Colour bytes are scaled to 0..1: 0x12 is 18, and 18 / 255 is about 0.071.
    EXPECT_FLOAT_EQ(catalogue.cars[0].colours.body.r, 0x12 / 255.0f);
}

TEST(PoliceCarDataTest, ABrokenFileNamesTheFileTheFieldAndTheProblem) {
    // Edits break one thing at a time, so the error can only come from that field. "#12G45A" has
    // the right length and fails on its G alone; erasing stats entry 3 removes the fourth label
    // and leaves three.
    const testing_support::DataFileEdit cases[] = {
        {"missing price", [](json& j) { j["cars"][1].erase("price"); }, "police_cars.json: cars[1].price: missing"},
        {"stat above 100", [](json& j) { j["cars"][0]["stats"]["speed"] = 101; },
         "police_cars.json: cars[0].stats.speed: must be between 0 and 100, got 101"},
        {"bad colour", [](json& j) { j["cars"][3]["colours"]["stripe"] = "red"; },
         "police_cars.json: cars[3].colours.stripe: expected a colour \"#RRGGBB\", got \"red\""},
        {"bad hex digit", [](json& j) { j["cars"][3]["colours"]["body"] = "#12G45A"; },
         "cars[3].colours.body: expected a colour"},
        {"unknown style", [](json& j) { j["cars"][2]["style"] = "tank"; },
         "police_cars.json: cars[2].style: unknown style \"tank\" (one of saloon, hatchback"},
        {"first car for sale", [](json& j) { j["cars"][0]["price"] = 10; },
         "police_cars.json: cars[0].price: vehicle 0 is always owned: must be 0"},
        {"three stat labels", [](json& j) { j["stats"].erase(3); },
         "police_cars.json: stats: needs exactly 4 labels, has 3"},
        {"no cars", [](json& j) { j["cars"] = json::array(); }, "police_cars.json: cars: needs at least 1 entries"},
        {"a tiny car", [](json& j) { j["cars"][5]["size"]["length"] = 1; },
         "police_cars.json: cars[5].size.length: must be between 3 and 6"},
    };
    // The callback drops the parsed catalogue, since only the error thrown on the way matters
    // here.
    testing_support::ExpectEachEditRefused("police_cars.json", content::EmbeddedDataText("police_cars.json"), cases,
                                           [](const engine::DataFile& file) { ParsePoliceCars(file); });
}

TEST(LevelDataTest, TheCompiledLevelSetsHaveTwentyCityLevelsAndTenOfEveryOtherModeInModeOrder) {
    const std::vector<LevelModeSpec> modes = LoadLevelModes();
    ASSERT_EQ(modes.size(), 4u);
    for (size_t i = 0; i < modes.size(); ++i) {
        // A mode's number equals its place in the list, which is what lets the lines below pick
        // modes by index.
        EXPECT_EQ(modes[i].mode, static_cast<int>(i));
        EXPECT_EQ(modes[i].levels, i == 0 ? 20 : 10);
    }
    EXPECT_EQ(modes[1].name, "snow");
    EXPECT_EQ(modes[3].label, "DRIFT");
}

TEST(LevelDataTest, ABrokenFileNamesTheFileTheFieldAndTheProblem) {
    // Swapping entries 1 and 2 puts mode 2 at index 1, so the order check stops there with
    // "expected 1, got 2" before it reaches index 2.
    const testing_support::DataFileEdit cases[] = {
        {"modes out of order", [](json& j) { std::swap(j["modes"][1], j["modes"][2]); },
         "levels.json: modes[1].mode: expected 1 (modes in order 0..3), got 2"},
        {"no levels", [](json& j) { j["modes"][2]["levels"] = 0; },
         "levels.json: modes[2].levels: must be between 1 and 20, got 0"},
        {"missing label", [](json& j) { j["modes"][0].erase("label"); }, "levels.json: modes[0].label: missing"},
        {"a mode short", [](json& j) { j["modes"].erase(3); },
         "levels.json: modes: needs one entry per level mode (4), has 3"},
    };
    testing_support::ExpectEachEditRefused("levels.json", content::EmbeddedDataText("levels.json"), cases,
                                           [](const engine::DataFile& file) { ParseLevelModes(file); });
}

TEST(EmbeddedDataTest, AnUnknownFileIsNamed) {
    // A known name is looked up first, so the failure below is down to the name and not to an
    // empty set of files.
    EXPECT_FALSE(content::EmbeddedDataText("levels.json").empty());
    try {
        content::EmbeddedDataText("trucks.json");
        ADD_FAILURE() << "found";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "no embedded data file named trucks.json");
    }
}

}  // namespace
}  // namespace content_test
