// Data files that are valid text but hostile values: numbers beyond a double,
// nesting that would exhaust the stack, values too long to print.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/DataFile.h"

namespace core_test {
namespace {

using engine::DataError;
using engine::DataFile;

// An empty result means the text parsed. An exception of another type is not caught and fails the
// test.
std::string ErrorOf(const std::string& text) {
    try {
        DataFile::Parse("levels.json", text);
    } catch (const DataError& e) {
        return e.what();
    }
    return "";
}

// Deep(2) is {"a":[[]]}: the brackets sit inside one object, so the text nests one level deeper
// than the argument.
std::string Deep(int depth) {
    return R"({"a":)" + std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']') +
           "}";
}

TEST(DataFileLimits, HostileValuesAreOneErrorNamingFileAndPlace) {
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {R"({"ADSSwitch": 1e400})", "levels.json: not valid JSON (at ADSSwitch: "},
        {R"({"cars": [{"price": 1}, {"price": -1e999}]})", "at cars[1].price: "},
        {R"({"a": {"b": [[1, 2], [3, 1e400]]}})", "at a.b[1][1]: "},
        {Deep(100000), "nested deeper than 64 levels"},
        {Deep(64), "nested deeper than 64 levels"},
        {R"({"a": [}")", "levels.json: not valid JSON (at a[0]: "},
    };
    for (const auto& c : cases) {
        // Cut short because the deepest input runs to over 200,000 characters.
        SCOPED_TRACE(c.text.substr(0, 60));
        const std::string error = ErrorOf(c.text);
        // Only a part is matched, as the parser's own wording may follow it.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_LT(error.size(), 400u);
    }
    EXPECT_EQ(ErrorOf(Deep(62)), "") << "the deepest nesting allowed";
    // A control: ordinary nesting and a fraction still parse.
    EXPECT_EQ(DataFile::Parse("x.json", R"({"n": [1, {"m": 2.5}], "t": "x"})").root().Array("n").size(), 2u);
}

TEST(DataFileLimits, FieldErrorsShowACappedExcerptOfTheValue) {
    const DataFile file =
        DataFile::Parse("cars.json", R"({"long": ")" + std::string(100000, 'x') + R"(", "list": [[[[[1]]]]]})");
    EXPECT_EQ(engine::DescribeJson(file.root().json()["list"]), "[[[[[1]]]]]");
    const std::string excerpt = engine::DescribeJson(file.root().json()["long"]);
    EXPECT_LT(excerpt.size(), 80u);
    // The count is of the value as JSON text: 100,000 letters plus the two quotes.
    EXPECT_NE(excerpt.find("100002 characters"), std::string::npos) << excerpt;
    try {
        file.root().Int("long");
        // Reached only if Int accepts text; the catch then checks that the message does not carry
        // the whole value.
        FAIL();
    } catch (const DataError& e) {
        EXPECT_LT(std::string(e.what()).size(), 200u);
    }
}

}  // namespace
}  // namespace core_test
