// Waking a behaviour: the three ways it happens (its object is activated, it is
// built in a construction, it is added to a live object) deliver the same
// callbacks, whatever its Awake does.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "Recorder.h"
#include "support/TestWorld.h"

namespace core_test {
namespace {

using testing_support::TestWorld;
using AwakeAction = std::function<void(Recorder&)>;

// Adding a path means changing three places that don't follow from this enum: the switch in Wake,
// the names in PathName and the list in AllCases.
enum class WakePath { ObjectActivated, BuiltInConstruction, AddedToLiveObject };

// Puts a recorder running `onAwake` on `host` (active, already woken) by `path`.
void Wake(TestWorld& tw, WakePath path, engine::GameObject& host, Journal& j, const AwakeAction& onAwake) {
    switch (path) {
        case WakePath::ObjectActivated: {
            engine::GameObject& go = tw->CreateGameObject("r", &host.transform());
            // Switched off before the component is added, so the recorder stays asleep and the
            // SetActive(true) below is what wakes it. On an active object AddComponent would wake
            // it at once, which is the third path.
            go.SetActive(false);
            go.AddComponent<Recorder>(&j, "r", onAwake);
            go.SetActive(true);
            break;
        }
        case WakePath::BuiltInConstruction:
            // The recorder wakes when the construction ends, so onAwake runs after AddComponent
            // has returned.
            tw->Construct([&] { host.AddComponent<Recorder>(&j, "r", onAwake); });
            break;
        case WakePath::AddedToLiveObject:
            // The host is awake, so Awake and onAwake run inside this call. The journal, label and
            // action must therefore go in through the constructor.
            host.AddComponent<Recorder>(&j, "r", onAwake);
            break;
    }
}

struct AwakeCase {
    const char* name;
    AwakeAction onAwake;
    Journal expected;  // over two frames
};

// The first row shows the timing: frame one ends at 1/60 s, before the first 0.02 s fixed step, so
// FixedUpdate appears only in frame two. In the other rows Awake destroys or switches off the
// recorder before it is enabled, so there is no OnEnable and hence no OnDisable either.
const AwakeCase kAwakeCases[] = {
    {"NothingElse",
     nullptr,
     {"Awake", "OnEnable", "Start", "Update", "LateUpdate", "FixedUpdate", "Update", "LateUpdate"}},
    {"DestroysItself", [](Recorder& r) { engine::Destroy(&r); }, {"Awake", "OnDestroy"}},
    {"DestroysItsObject", [](Recorder& r) { engine::Destroy(&r.gameObject()); }, {"Awake", "OnDestroy"}},
    {"DisablesItself", [](Recorder& r) { r.SetEnabled(false); }, {"Awake"}},
    {"HidesItsObject", [](Recorder& r) { r.gameObject().SetActive(false); }, {"Awake"}},
};

struct ActivationCase {
    WakePath path;
    AwakeCase awake;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. The path is left
// out because the test's name already carries it.
void PrintTo(const ActivationCase& c, std::ostream* os) {
    *os << c.awake.name;
}

class Activation : public ::testing::TestWithParam<ActivationCase> {};

TEST_P(Activation, EveryPathDeliversTheSameCallbacks) {
    const ActivationCase& c = GetParam();
    // Declared outside the block because the world's teardown still writes to it and the last
    // check reads it afterwards.
    Journal j;
    {
        TestWorld tw;
        engine::GameObject& host = tw->CreateGameObject("host");
        Wake(tw, c.path, host, j, c.awake.onAwake);
        tw.Step(2);
        // Checked while the world is alive, so an OnDestroy seen here comes from the Awake action
        // and not from teardown.
        EXPECT_EQ(EntriesOf(j, "r"), c.awake.expected);
    }
    const Journal all = EntriesOf(j, "r");
    // Rows that destroyed the recorder already have their one OnDestroy and teardown must not add
    // another; in the other rows teardown supplies it.
    EXPECT_EQ(std::count(all.begin(), all.end(), "OnDestroy"), 1) << "the world's teardown destroys it once";
}

// Three paths times five rows give fifteen cases, each with its own copy of the row.
std::vector<ActivationCase> AllCases() {
    std::vector<ActivationCase> out;
    for (WakePath path : {WakePath::ObjectActivated, WakePath::BuiltInConstruction, WakePath::AddedToLiveObject})
        for (const AwakeCase& awake : kAwakeCases) out.push_back({path, awake});
    return out;
}

const char* PathName(WakePath path) {
    switch (path) {
        case WakePath::ObjectActivated:
            return "ObjectActivated";
        case WakePath::BuiltInConstruction:
            return "BuiltInConstruction";
        case WakePath::AddedToLiveObject:
            return "AddedToLiveObject";
    }
    return "";
}

// Gives names such as ObjectActivated_DestroysItself. GoogleTest needs them unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, Activation, ::testing::ValuesIn(AllCases()), [](const auto& info) {
    return std::string(PathName(info.param.path)) + "_" + info.param.awake.name;
});

TEST(Activation, ABehaviourThatNeverWokeGetsNoCallbacksWhenDestroyed) {
    Journal j;
    TestWorld tw;
    engine::Ref<Recorder> hidden =
        &MakeRecorder(tw.world(), j, "hidden", nullptr, [](Recorder& r) { r.gameObject().SetActive(false); });
    engine::GameObject& parent = tw->CreateGameObject("parent");
    // The child made next is active itself, but its parent is off, so it must not wake.
    parent.SetActive(false);
    engine::Ref<Recorder> child = &MakeRecorder(tw.world(), j, "child", &parent.transform());
    tw.Step();
    // These calls only mark the objects; the Step below frees them, after which the Refs test
    // false.
    tw->Destroy(&hidden->gameObject());
    tw->Destroy(&parent);
    tw.Step();
    EXPECT_EQ(j, Journal{});
    EXPECT_FALSE(hidden) << "destroyed all the same";
    EXPECT_FALSE(child);
}

// Whether a frame holds a fixed step depends on how 1/60 s frames fall against 0.02 s steps, so
// the expected lists leave it out. Pass entries with the label already removed, since only exact
// matches are erased.
Journal WithoutFixedSteps(Journal journal) {
    std::erase(journal, "FixedUpdate");
    return journal;
}

// Enabled again while the Update loop runs, whether it was off when the loop
// began or was switched off and on before its turn: that loop does not reach
// it, the next frame's does.
TEST(Activation, ABehaviourReEnabledDuringUpdateIsUpdatedFromTheNextFrame) {
    struct Case {
        const char* name;
        bool offBeforeTheFrame;
        Journal thatFrame;
    };
    for (const Case& c :
         {Case{"off when the loop began", true, {"OnEnable", "LateUpdate"}},
          Case{"switched off and on before its turn", false, {"OnDisable", "OnEnable", "LateUpdate"}}}) {
        SCOPED_TRACE(c.name);
        Journal j;
        TestWorld tw;
        // Made before the target so that its Update runs first, while the target's turn is still
        // to come.
        Recorder& enabler = MakeRecorder(tw.world(), j, "enabler");
        Recorder& target = MakeRecorder(tw.world(), j, "t");
        tw.Step();
        if (c.offBeforeTheFrame) target.SetEnabled(false);
        enabler.onUpdate = [&](Recorder& self) {
            // In the first case the target is already off, so this changes nothing and only
            // OnEnable follows; in the second it records OnDisable first.
            target.SetEnabled(false);
            target.SetEnabled(true);
            self.onUpdate = nullptr;
        };
        j.clear();
        tw.Step();
        EXPECT_EQ(WithoutFixedSteps(EntriesOf(j, "t")), c.thatFrame);
        j.clear();
        tw.Step();
        EXPECT_EQ(WithoutFixedSteps(EntriesOf(j, "t")), (Journal{"Update", "LateUpdate"}));
    }
}

}  // namespace
}  // namespace core_test
