/*
 * Checks how a JSON data file is parsed and read through typed accessors, and the exact errors
 * given when that fails. A file is parsed into a DataFile, whose root node leads to lists and
 * objects; each of these is a node with the same accessors. A failed read throws DataError, whose
 * text joins the file name, the path to the field and the problem.
 */
#include <gtest/gtest.h>

#include "engine/core/DataFile.h"

namespace core_test {
namespace {

using engine::DataError;
using engine::DataFile;
using engine::DataNode;

const char* kCars = R"({
  "cars": [
    {"name": "Policecar1", "price": 0, "speed": 0.6, "owned": true},
    {"name": "Policecar2", "price": 1500, "speed": 0.7, "owned": false}
  ],
  "starter": {"coins": 100}
})";

TEST(DataFile, ReadsTypedFields) {
    const DataFile file = DataFile::Parse("cars.json", kCars);
    // The second argument is the least number of entries accepted.
    const auto cars = file.root().Array("cars", 1);
    ASSERT_EQ(cars.size(), 2u);
    EXPECT_EQ(cars[1].Text("name"), "Policecar2");
    EXPECT_EQ(cars[1].Int("price", 0, 100000), 1500);
    EXPECT_FLOAT_EQ(cars[0].Float("speed", 0, 1), 0.6f);
    EXPECT_TRUE(cars[0].Bool("owned"));
    // With three numbers the first is the fallback and the other two are the range; the file has
    // no such field, so 7 comes back.
    EXPECT_EQ(cars[0].Int("discount", 7, 0, 100), 7) << "an optional field falls back";
    EXPECT_EQ(file.root().Object("starter").Int("coins"), 100);
}

TEST(DataFile, ErrorsNameTheFileTheFieldAndTheProblem) {
    const DataFile file = DataFile::Parse("cars.json", kCars);
    const DataNode root = file.root();
    const auto cars = root.Array("cars");
    struct Case {
        std::function<void()> read;
        const char* error;
    };
    // Each read breaks one rule. A fraction such as 0.6 is refused as an integer rather than cut
    // to 0, and a value outside its range is refused rather than clamped.
    const Case cases[] = {
        {[&] { cars[1].Text("price"); }, "cars.json: cars[1].price: expected text, got an integer"},
        {[&] { cars[1].Int("price", 0, 1000); }, "cars.json: cars[1].price: must be between 0 and 1000, got 1500"},
        {[&] { cars[0].Int("speed"); }, "cars.json: cars[0].speed: expected an integer, got a number"},
        {[&] { cars[0].Bool("colour"); }, "cars.json: cars[0].colour: missing"},
        {[&] { root.Array("cars", 3); }, "cars.json: cars: needs at least 3 entries, has 2"},
        {[&] { root.Array("starter"); }, "cars.json: starter: expected a list, got an object"},
        {[&] { root.Object("starter").Float("coins", 0, 10); },
         "cars.json: starter.coins: must be between 0 and 10, got 100"},
    };
    for (const Case& c : cases) {
        try {
            c.read();
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no error for: " << c.error;
        } catch (const DataError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST(DataFile, BadFilesAreRefusedWithTheirName) {
    // Only the type is checked here, as the text breaks off after the colon and the details come
    // from the parser.
    EXPECT_THROW(DataFile::Parse("levels.json", "{\"a\": "), DataError);
    try {
        DataFile::Parse("levels.json", "[1, 2]");
        ADD_FAILURE();
    } catch (const DataError& e) {
        EXPECT_STREQ(e.what(), "levels.json: the top level must be an object, got a list");
    }
    try {
        DataFile::Load("/nonexistent/prices.json");
        ADD_FAILURE();
    } catch (const DataError& e) {
        EXPECT_STREQ(e.what(), "/nonexistent/prices.json: cannot be read");
    }
}

}  // namespace
}  // namespace core_test
