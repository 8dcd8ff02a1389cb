/*
 * Reads, writes and calls a behaviour purely by name through its reflected type, checking the
 * results and the error texts. The registration block ties names to members; the fixture makes one
 * live object in a world and fetches its TypeInfo, from which tests look up fields or make calls.
 * Arguments and results travel as Value, converted to the member's type on the way in. A field
 * write returns an error text, empty on success, while a call returns a CallResult with a flag, an
 * error and perhaps a value.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "support/TestWorld.h"

namespace core_test {
namespace {

using engine::CallResult;
using engine::Ref;
using engine::TypeOf;
using engine::Value;

// The gap between 0 and 3 shows that a reflected enum is set by its number and not by its position
// in the list.
enum class Mode { Off = 0, Drift = 3 };

// Holds one member of each kind the tests convert: numbers, text, an enum, a vector, a list,
// object references and a callback.
class Garage : public engine::Behaviour {
    PATROL_OBJECT(Garage, engine::Behaviour);

    int coins = 5;
    float volume = 0.5f;
    std::string title = "Garage";
    Mode mode = Mode::Off;
    engine::Vector3 spot{1, 2, 3};
    std::vector<int> prices{100, 200};
    Ref<engine::GameObject> panel;
    Ref<Recorder> recorder;
    std::function<void()> onReward;

    static int instances;
    static std::string LastBuyer;

    void Add(int n) { coins += n; }
    // The bounds-checked access throws for an index outside the list, including a negative one,
    // which becomes a huge size_t.
    int Price(int index) const { return prices.at(static_cast<size_t>(index)); }
    // Keeps the callback as well as running it, so a test can see that passing null replaces the
    // stored one.
    void Reward(std::function<void()> cb) {
        onReward = std::move(cb);
        if (onReward) onReward();
    }
    static int Double(int n) { return 2 * n; }
};

int Garage::instances = 0;
std::string Garage::LastBuyer = "nobody";

// Lookups go by these strings, so a member left out here, such as onReward, can't be reached by
// name.
PATROL_REFLECT(Garage) {
    type.field("coins", &Garage::coins);
    type.field("volume", &Garage::volume);
    type.field("title", &Garage::title);
    type.field("mode", &Garage::mode);
    type.field("spot", &Garage::spot);
    type.field("prices", &Garage::prices);
    type.field("panel", &Garage::panel);
    type.field("recorder", &Garage::recorder);
    type.method("Add", &Garage::Add);
    type.method("Price", &Garage::Price);
    type.method("Reward", &Garage::Reward);
    type.staticField("instances", &Garage::instances);
    type.staticField("LastBuyer", &Garage::LastBuyer);
    type.staticMethod("Double", &Garage::Double);
}

class ReflectionTest : public ::testing::Test {
protected:
    // Members are built from top to bottom and destroyed in reverse: the journal outlives the
    // world that writes to it, the garage needs the world, and the type needs the garage.
    Journal j;
    testing_support::TestWorld tw;
    Garage& garage = tw->Create<Garage>("garage");
    const engine::TypeInfo& type = garage.GetType();
};

TEST_F(ReflectionTest, TypesAreFoundByNameWithTheirBases) {
    // Compares addresses: the registry and the object must share one TypeInfo.
    EXPECT_EQ(engine::TypeRegistry::Find("Garage"), &type);
    EXPECT_TRUE(type.IsA(TypeOf<engine::Behaviour>()));
    EXPECT_FALSE(type.IsA(TypeOf<Recorder>()));
    ASSERT_NE(type.FindField("enabled"), nullptr) << "inherited fields are found";
    EXPECT_NE(engine::TypeRegistry::Find("Transform"), nullptr);
    EXPECT_NE(engine::TypeRegistry::Find("Time"), nullptr);
}

TEST_F(ReflectionTest, FieldsReadAndWriteEveryKindOfValue) {
    struct Case {
        const char* field;
        Value written;
    };
    const Case cases[] = {
        {"coins", Value(42)},
        {"volume", Value(0.25)},
        {"title", Value("Police HQ")},
        {"mode", Value(3)},
        {"spot", Value(engine::Vector3(4, 5, 6))},
        {"prices", Value(Value::List{Value(1), Value(2), Value(3)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const auto* f = type.FindField(c.field);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->set(garage, c.written), "");
        const Value read = f->get(garage);
        // Compares the kind of value held, not its content: an enum written as an integer, for
        // example, must read back as an integer.
        EXPECT_EQ(read.storage().index(), c.written.storage().index());
    }
    EXPECT_EQ(garage.coins, 42);
    EXPECT_FLOAT_EQ(garage.volume, 0.25f);
    EXPECT_EQ(garage.mode, Mode::Drift);
    EXPECT_EQ(garage.prices, (std::vector<int>{1, 2, 3}));
    // A number list is a vector, as the driver sends it.
    EXPECT_EQ(type.FindField("spot")->set(garage, Value(Value::List{Value(1), Value(2.5), Value(3)})), "");
    EXPECT_FLOAT_EQ(garage.spot.y, 2.5f);
}

TEST_F(ReflectionTest, AWrongTypeIsAnErrorNamingTheField) {
    EXPECT_EQ(type.FindField("coins")->set(garage, Value("many")), "coins: expected int, got text");
    EXPECT_EQ(type.FindField("spot")->set(garage, Value(Value::List{Value(1)})), "spot: expected vector, got list");
    // A fraction is refused, not rounded.
    EXPECT_EQ(type.FindField("coins")->set(garage, Value(2.5)), "coins: expected int, got float");
    // None of the refused writes changed the field, which still has its initial 5.
    EXPECT_EQ(garage.coins, 5);
}

TEST_F(ReflectionTest, ObjectFieldsTakeAnObjectOrItsComponent) {
    Recorder& r = MakeRecorder(tw.world(), j, "r");
    const Value asObject(Ref<engine::Object>(&r.gameObject()));
    EXPECT_EQ(type.FindField("recorder")->set(garage, asObject), "") << "the object's component is taken";
    EXPECT_EQ(garage.recorder.get(), &r);
    // The conversion works the other way too: given a component, a field for an object takes the
    // component's owner.
    EXPECT_EQ(type.FindField("panel")->set(garage, Value(Ref<engine::Object>(&r))), "");
    EXPECT_EQ(garage.panel.get(), &r.gameObject());
    const Value noRecorder(Ref<engine::Object>(&garage.gameObject()));
    // The garage's object has no recorder, so there is nothing to take and the write is an error.
    EXPECT_NE(type.FindField("recorder")->set(garage, noRecorder), "");
    // An empty Value stands for null and clears the reference.
    EXPECT_EQ(type.FindField("panel")->set(garage, Value()), "");
    EXPECT_FALSE(garage.panel);
}

TEST_F(ReflectionTest, OperationsCheckTheirArguments) {
    const Value three[] = {Value(3)};
    EXPECT_TRUE(type.Call(garage, "Add", three).ok);
    // The initial 5 plus 3.
    EXPECT_EQ(garage.coins, 8);

    const Value one[] = {Value(1)};
    const CallResult price = type.Call(garage, "Price", one);
    ASSERT_TRUE(price.ok);
    ASSERT_TRUE(price.value.has_value());
    // Index 1 of the prices 100 and 200. The method returns int, but a Value holds integers as
    // int64_t.
    EXPECT_EQ(price.value->as<int64_t>(), 200);

    struct Bad {
        const char* op;
        std::vector<Value> args;
        const char* error;
    };
    const Bad bad[] = {
        {"Add", {}, "Add takes 1 argument, got 0"},
        {"Add", {Value(1), Value(2)}, "Add takes 1 argument, got 2"},
        {"Add", {Value("x")}, "Add argument 1: expected int, got text"},
        {"Fly", {}, "Garage has no operation Fly"},
    };
    for (const auto& b : bad) {
        SCOPED_TRACE(b.op);
        // A bad call comes back as a result with its error text; argument positions in that text
        // count from 1.
        const CallResult r = type.Call(garage, b.op, b.args);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, b.error);
    }
}

TEST_F(ReflectionTest, CallbackArgumentsTakeAParameterlessCallbackOrNull) {
    int calls = 0;
    const Value cb[] = {Value(engine::Callback([&] { ++calls; }))};
    EXPECT_TRUE(type.Call(garage, "Reward", cb).ok);
    EXPECT_EQ(calls, 1);
    const Value none[] = {Value()};
    EXPECT_TRUE(type.Call(garage, "Reward", none).ok);
    // Null arrives as an empty function, which Reward stores over the earlier callback and does
    // not call.
    EXPECT_FALSE(garage.onReward);
}

TEST_F(ReflectionTest, StaticFieldsAndOperations) {
    const auto* buyer = type.FindStaticField("LastBuyer");
    ASSERT_NE(buyer, nullptr);
    // Static members are reached without an object, through the type alone.
    EXPECT_EQ(buyer->get().as<std::string>(), "nobody");
    EXPECT_EQ(buyer->set(Value("cadet")), "");
    EXPECT_EQ(Garage::LastBuyer, "cadet");
    const Value twentyOne[] = {Value(21)};
    EXPECT_EQ(type.CallStatic("Double", twentyOne).value->as<int64_t>(), 42);

    const engine::TypeInfo& time = *engine::TypeRegistry::Find("Time");
    // The write goes through to the engine's time scale, as the next check reads it directly.
    EXPECT_EQ(time.FindStaticField("timeScale")->set(Value(0.5)), "");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    // Writing a read-only field gives an error instead of being silently ignored.
    EXPECT_EQ(time.FindStaticField("frameCount")->set(Value(3)), "frameCount is read-only");
}

}  // namespace
}  // namespace core_test
