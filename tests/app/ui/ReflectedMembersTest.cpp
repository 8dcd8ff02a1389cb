/*
 * Checks the helpers through which the inspector lists, writes, runs and prints the members of
 * reflected objects. A probe behaviour registers its members with the reflection macro, and the
 * tests look them up by name in its type and pass them to MemberAccess. Write and Run answer with
 * an Outcome, a success flag and a message, and that message can come from an error the member
 * itself logged. FormatValue turns values into the short text the inspector shows.
 */
#include "app/ui/ReflectedMembers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "support/TestWorld.h"

namespace ui_test {

// A behaviour with one member of each kind the inspector treats differently.
class InspectorProbePart final : public engine::Behaviour {
    PATROL_OBJECT(InspectorProbePart, engine::Behaviour);

    int count = 0;
    std::string label;
    engine::Vector3 offset{0};
    int total() const { return count * 2; }
    int limit() const { return limit_; }
    // A negative limit is refused by logging an error and leaving limit_ as it was. The setter
    // returns nothing, so the log is the only sign of the refusal, and Write has to pick it up
    // from there.
    void SetLimit(int limit) {
        if (limit < 0) return engine::Debug::LogError("InspectorProbePart: limit must not be negative");
        limit_ = limit;
    }
    void Reset() { count = 0; }
    std::string Describe() const { return label + " x" + std::to_string(count); }
    // Returns normally but logs an error, which Run must report as a failure.
    void Jam() { engine::Debug::LogError("InspectorProbePart: jammed"); }
    void Add(int n) { count += n; }

private:
    int limit_ = 10;
};

// The order of registration is the order in which the lists show the members. A getter without a
// setter makes total read-only, while limit has both and so goes through its check.
PATROL_REFLECT(InspectorProbePart) {
    type.field("count", &InspectorProbePart::count);
    type.field("label", &InspectorProbePart::label);
    type.field("offset", &InspectorProbePart::offset);
    type.readonly("total", &InspectorProbePart::total);
    type.property("limit", &InspectorProbePart::limit, &InspectorProbePart::SetLimit);
    type.method("Reset", &InspectorProbePart::Reset);
    type.method("Describe", &InspectorProbePart::Describe);
    type.method("Jam", &InspectorProbePart::Jam);
    type.method("Add", &InspectorProbePart::Add);
}

namespace {

using app::ui::FormatValue;
using app::ui::MemberAccess;
using engine::TypeInfo;
using engine::Value;

// Takes a list of fields or of operations alike, since both have a name.
std::vector<std::string> Names(const auto& members) {
    std::vector<std::string> names;
    for (const auto* m : members) names.push_back(m->name);
    return names;
}

TEST(ReflectedMembers, ListsBaseClassMembersFirstAndOnlyParameterlessActions) {
    std::vector<const TypeInfo::Field*> fields;
    app::ui::CollectFields(engine::TypeOf<InspectorProbePart>(), fields);
    // The first two names come from the base classes, and the rest follow in the order the probe
    // registered them.
    EXPECT_EQ(Names(fields), (std::vector<std::string>{"enabled", "isActiveAndEnabled", "count", "label", "offset",
                                                       "total", "limit"}));
    std::vector<const TypeInfo::Operation*> actions;
    app::ui::CollectActions(engine::TypeOf<InspectorProbePart>(), actions);
    EXPECT_EQ(Names(actions), (std::vector<std::string>{"Reset", "Describe", "Jam"})) << "Add takes an argument";
}

class MemberAccessTest : public ::testing::Test {
protected:
    testing_support::TestWorld tw;
    // Must stay below tw, because members are initialised in order of declaration and the world
    // has to exist before it can create the part.
    InspectorProbePart& part = tw->Create<InspectorProbePart>("Probe");
    MemberAccess access;

    // The result of the lookup is dereferenced unchecked, so the name must be one the probe
    // registers or inherits. The same holds for Op.
    const TypeInfo::Field& Field(std::string_view name) { return *part.GetType().FindField(name); }
    const TypeInfo::Operation& Op(std::string_view name) { return *part.GetType().FindOperation(name); }
};

TEST_F(MemberAccessTest, WritesThroughTheFieldAndSaysWhatWentWrong) {
    struct Case {
        const char* field;
        Value value;
        const char* error;  // empty: it goes through
    };
    // All the cases write to the same part, so the final values depend on their order: limit ends
    // at 3 because the refused -1 comes before it.
    const Case cases[] = {
        {"count", Value(5), ""},
        {"count", Value("five"), "count: expected int, got text"},
        {"label", Value("unit 7"), ""},
        {"offset", Value(engine::Vector3(1, 2, 3)), ""},
        {"enabled", Value(false), ""},
        {"total", Value(1), "total is read-only"},
        {"limit", Value(-1), "InspectorProbePart: limit must not be negative"},
        {"limit", Value(3), ""},
    };
    for (const Case& c : cases) {
        const app::ui::Outcome outcome = access.Write(part, Field(c.field), c.value);
        EXPECT_EQ(outcome.ok, std::string(c.error).empty()) << c.field;
        EXPECT_EQ(outcome.message, c.error) << c.field;
    }
    // Still 5, which shows that the refused text left the earlier value alone.
    EXPECT_EQ(part.count, 5);
    EXPECT_EQ(part.label, "unit 7");
    EXPECT_EQ(part.offset, engine::Vector3(1, 2, 3));
    EXPECT_FALSE(part.enabled());
    EXPECT_EQ(part.limit(), 3);
    EXPECT_TRUE(tw.LogContains("InspectorProbePart: limit must not be negative")) << "the error still reaches the log";
}

TEST_F(MemberAccessTest, RunsActionsAndReportsWhatTheyReturnOrLog) {
    part.count = 4;
    part.label = "unit";
    struct Case {
        const char* op;
        bool ok;
        const char* message;
    };
    // Order matters here: the first Describe sees the count of 4 and the second sees 0, after
    // Reset. Returned text is shown in quotes, and an operation that returns nothing gives an
    // empty message.
    const Case cases[] = {
        {"Describe", true, "\"unit x4\""},
        {"Reset", true, ""},
        {"Describe", true, "\"unit x0\""},
        {"Jam", false, "InspectorProbePart: jammed"},
    };
    for (const Case& c : cases) {
        const app::ui::Outcome outcome = access.Run(part, Op(c.op));
        EXPECT_EQ(outcome.ok, c.ok) << c.op;
        EXPECT_EQ(outcome.message, c.message) << c.op;
    }
    EXPECT_TRUE(tw.LogContains("InspectorProbePart: jammed"));
}

TEST(ReflectedMembers, FormatsEveryKindOfValueInAFewWords) {
    testing_support::TestWorld tw;
    engine::GameObject& root = tw->CreateGameObject("Hud");
    // Made a child of Hud so that the references below have a path of two names to show. A
    // reference to the object prints the path alone, and one to its component puts the component's
    // type in front.
    engine::GameObject& child = tw->CreateGameObject("Coins", &root.transform());
    auto* image = child.AddComponent<engine::Image>();
    struct Case {
        Value value;
        const char* text;
    };
    const Case cases[] = {
        {Value(), "null"},
        {Value(true), "true"},
        {Value(-3), "-3"},
        {Value(0.125), "0.125"},
        {Value("go"), "\"go\""},
        {Value(engine::Vector3(1, 0.5f, -2)), "(1, 0.5, -2)"},
        {Value(engine::math::Euler(0, 90, 0)), "euler (0, 90, 0)"},
        {Value(engine::Color{1, 0.5f, 0, 1}), "rgba(1, 0.5, 0, 1)"},
        {Value(engine::Ref<engine::Object>()), "null"},
        {Value(engine::Ref<engine::Object>(&child)), "'Hud/Coins'"},
        {Value(engine::Ref<engine::Object>(image)), "the Image of 'Hud/Coins'"},
        {Value(Value::List{Value(1), Value("a")}), "[1, \"a\"]"},
        {Value(engine::Callback([] {})), "callback"},
        {Value(engine::Callback()), "no callback"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatValue(c.value), c.text);
    // Nine elements are cut to the first six, and the remaining three are only counted, which
    // keeps a long list to a few words.
    EXPECT_EQ(FormatValue(Value(Value::List(9, Value(0)))), "[0, 0, 0, 0, 0, 0, … 3 more]");
}

}  // namespace
}  // namespace ui_test
