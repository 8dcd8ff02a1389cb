/*
 * Checks how a world loads scenes, finds objects in them and instantiates prefabs. The fixture
 * registers two scenes whose builders create recorders, and these write their lifecycle calls into
 * one shared journal, to which a listener adds a line per loaded scene. A test loads a scene,
 * steps frames, then compares the journal or the lookup results with what it expects. LoadSceneNow
 * takes effect within the call, while LoadScene needs a following Step before the new scene is
 * active.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "support/TestWorld.h"

namespace core_test {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::World;
using testing_support::TestWorld;

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration order gives the build index: Splash is 0 and Menu is 1, which the index
        // tests rely on.
        tw->RegisterScene("Splash", [this](World& w) {
            Recorder& keeper = MakeRecorder(w, j, "keeper");
            // Takes keeper out of Splash, so that a later load destroys splash but leaves keeper
            // alive.
            w.DontDestroyOnLoad(keeper.gameObject());
            MakeRecorder(w, j, "splash");
        });
        tw->RegisterScene("Menu", [this](World& w) {
            MakeRecorder(w, j, "m1");
            Recorder& m2 = MakeRecorder(w, j, "m2");
            m2.gameObject().SetTag("Player");
            GameObject& canvas = w.CreateGameObject("Canvas");
            GameObject& panel = w.CreateGameObject("Settings", &canvas.transform());
            w.CreateGameObject("Back", &panel.transform());
            // Also makes Back inactive in the hierarchy, though its own flag is never switched
            // off. The path lookups depend on this.
            panel.SetActive(false);
        });
        tw->AddSceneLoadedListener([this](const engine::Scene& s) { j.push_back("loaded:" + s.name); });
    }
    // Must stay above tw: members are destroyed in reverse order, and recorders still write here
    // while the world is torn down.
    Journal j;
    TestWorld tw;
};

TEST_F(SceneTest, LoadWakesEveryObjectBeforeListenersAndStartsNextFrame) {
    ASSERT_TRUE(tw->LoadSceneNow("Menu"));
    EXPECT_EQ(j, (Journal{"m1:Awake", "m1:OnEnable", "m2:Awake", "m2:OnEnable", "loaded:Menu"}));
    // Drops the wake entries so that the next comparison covers one frame only. No FixedUpdate
    // shows in it because 1/60 s is shorter than the fixed step of 0.02 s.
    j.clear();
    tw.Step();
    EXPECT_EQ(j, (Journal{"m1:Start", "m2:Start", "m1:Update", "m2:Update", "m1:LateUpdate", "m2:LateUpdate"}));
    EXPECT_EQ(tw->activeScene().name, "Menu");
    EXPECT_EQ(tw->activeScene().buildIndex, 1);
}

TEST_F(SceneTest, LoadingReplacesAllButKeptObjectsAtTheEndOfTheFrame) {
    tw->LoadSceneNow("Splash");
    tw.Step();
    // The Ref is tested again after the load to tell whether its object survived.
    Ref<Recorder> keeper(tw->FindObjectOfType<Recorder>());
    ASSERT_TRUE(keeper);
    ASSERT_EQ(keeper->label, "keeper");
    j.clear();
    ASSERT_TRUE(tw->LoadScene("Menu"));
    EXPECT_EQ(tw->activeScene().name, "Splash") << "the load waits for the end of the frame";
    tw.Step();
    // The old scene gets its whole last frame before it is torn down. FixedUpdate appears because
    // two frames of 1/60 s add up to about 0.033 s, past the 0.02 s step.
    EXPECT_EQ(EntriesOf(j, "splash"), (Journal{"FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"}));
    EXPECT_EQ(EntriesOf(j, "keeper"), (Journal{"FixedUpdate", "Update", "LateUpdate"}));
    // m1 wakes at the end of this frame, too late for Start or Update.
    EXPECT_EQ(EntriesOf(j, "m1"), (Journal{"Awake", "OnEnable"}));
    EXPECT_TRUE(keeper);
    EXPECT_EQ(keeper->gameObject().scene().name, "DontDestroyOnLoad");
    EXPECT_EQ(tw->activeScene().name, "Menu");
}

TEST_F(SceneTest, UnknownSceneLogsAndLeavesTheCurrentSceneRunning) {
    tw->LoadSceneNow("Menu");
    EXPECT_FALSE(tw->LoadScene("Nowhere"));
    EXPECT_FALSE(tw->LoadScene(7));
    tw.Step();
    EXPECT_EQ(tw->activeScene().name, "Menu");
    EXPECT_TRUE(
        tw.LogContains("Scene 'Nowhere' couldn't be loaded because it has not been added to the build settings"));
    EXPECT_TRUE(tw.LogContains("Cannot load scene: invalid scene index 7"));
}

TEST_F(SceneTest, LoadByBuildIndex) {
    ASSERT_TRUE(tw->LoadScene(1));
    tw.Step();
    EXPECT_EQ(tw->activeScene().name, "Menu");
    EXPECT_EQ(tw->SceneNames(), (std::vector<std::string>{"Splash", "Menu"}));
}

TEST_F(SceneTest, FindsByTypeTagAndPathInLoadOrder) {
    tw->LoadSceneNow("Splash");
    tw->LoadSceneNow("Menu");
    // Kept objects come first in load order.
    EXPECT_EQ(tw->FindObjectOfType<Recorder>()->label, "keeper");
    // These are keeper, m1 and m2, since splash went away with its scene.
    EXPECT_EQ(tw->FindObjectsOfType<Recorder>().size(), 3u);
    const engine::TypeInfo& recorder = engine::TypeOf<Recorder>();
    // The index counts from 0 in load order, so 2 is the last of the three and 3 gives null.
    EXPECT_EQ(static_cast<Recorder*>(tw->FindComponent(recorder, 2))->label, "m2");
    EXPECT_EQ(tw->FindComponent(recorder, 3), nullptr);
    EXPECT_EQ(tw->CountComponents(recorder), 3u);
    EXPECT_EQ(tw->CountComponents(engine::TypeOf<engine::Behaviour>()), 3u) << "derived types count";

    EXPECT_EQ(tw->FindWithTag("Player")->name(), "m2");
    EXPECT_EQ(tw->FindWithTag("Nope"), nullptr);

    GameObject* back = tw->FindByPath("Canvas/Settings/Back");
    ASSERT_NE(back, nullptr) << "a path target may be inactive";
    EXPECT_FALSE(back->activeInHierarchy());
    EXPECT_EQ(tw->Find("Canvas/Settings/Back"), nullptr) << "the game's Find sees active objects only";
    EXPECT_EQ(tw->Find("Canvas")->name(), "Canvas");
    EXPECT_EQ(tw->FindByPath("Canvas/Missing"), nullptr);

    back->transform().parent()->gameObject().SetActive(true);
    EXPECT_EQ(tw->Find("Canvas/Settings/Back"), back);
}

TEST_F(SceneTest, InactiveObjectsAreSkippedByTypeAndTagFinds) {
    tw->LoadSceneNow("Menu");
    Recorder* m1 = tw->FindObjectOfType<Recorder>();
    m1->gameObject().SetActive(false);
    EXPECT_EQ(tw->FindObjectOfType<Recorder>()->label, "m2");
    // Passing true includes inactive objects, so m1 is first again.
    EXPECT_EQ(tw->FindObjectOfType<Recorder>(true)->label, "m1");
    tw->FindWithTag("Player")->SetActive(false);
    EXPECT_EQ(tw->FindWithTag("Player"), nullptr);
}

TEST_F(SceneTest, APrefabIsWiredBeforeItWakes) {
    engine::Prefab prefab{"car", [this](World& w) -> GameObject& {
                              Recorder& body = MakeRecorder(w, j, "body");
                              Recorder& wheel = MakeRecorder(w, j, "wheel", &body.transform());
                              wheel.transform().SetLocalPosition({1, 0, 0});
                              return body.gameObject();
                          }};
    // The yaw of 90 degrees turns the wheel's local (1, 0, 0) into (0, 0, -1). Added to the car's
    // position, this gives (10, 0, -1).
    GameObject& car = tw->Instantiate(prefab, {10, 0, 0}, engine::math::Euler(0, 90, 0));
    EXPECT_EQ(j, (Journal{"body:Awake", "body:OnEnable", "wheel:Awake", "wheel:OnEnable"}));
    const engine::Vector3 wheel = car.transform().GetChild(0)->position();
    EXPECT_NEAR(wheel.x, 10, 1e-4f);
    EXPECT_NEAR(wheel.z, -1, 1e-4f);
}

}  // namespace
}  // namespace core_test
