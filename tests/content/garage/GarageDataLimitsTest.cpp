// Long or deep values in the garage's data files give short error messages.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "content/garage/EmbeddedData.h"
#include "content/garage/PoliceCarData.h"

namespace {

using nlohmann::json;

// The first loop checks where a message starts as well as its length. The colour case after it
// checks only the length, so the wording of that message is left open.
TEST(GarageDataLimits, ErrorsQuoteAnExcerptOfLongValues) {
    const struct {
        const char* field;
        json value;
        const char* error;
    } cases[] = {
        {"style", std::string(100000, 't'), "police_cars.json: cars[1].style: unknown style \"tttt"},
        {"style", json::array({json::array({json::array({1})})}), "police_cars.json: cars[1].style: expected text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Parsed afresh on each pass, so one case's bad value is gone before the next is written.
        json cars = json::parse(content::EmbeddedDataText("police_cars.json"));
        cars["cars"][1][c.field] = c.value;
        try {
            content::garage::ParsePoliceCars(engine::DataFile::Parse("police_cars.json", cars.dump()));
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& e) {
            const std::string what = e.what();
            // rfind with position 0 can match only at the very start, so this is a prefix test: 0
            // means the message begins with the expected text.
            EXPECT_EQ(what.rfind(c.error, 0), 0u) << what.substr(0, 200);
            // The style case puts 100000 characters into the field, so a message that quoted it
            // whole would break this limit by far.
            EXPECT_LT(what.size(), 300u);
        }
    }
    json cars = json::parse(content::EmbeddedDataText("police_cars.json"));
    cars["cars"][1]["colours"]["body"] = std::string(5000, '#');
    try {
        content::garage::ParsePoliceCars(engine::DataFile::Parse("police_cars.json", cars.dump()));
        ADD_FAILURE() << "accepted";
    } catch (const engine::DataError& e) {
        EXPECT_LT(std::string(e.what()).size(), 300u);
    }
}

}  // namespace
