/*
 * Checks the loading screen that fills a bar over real time and then switches scenes. The fixture
 * loads a "Start" scene holding the loader and puts a probe in the kept scene, where it survives
 * the switch and records the progress of each frame. Tests call LoadScene, step the world for some
 * seconds and compare the loader's state, its widgets and the active scene. Once "Next" is active
 * the loader is gone, so its raw pointer must not be used after that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/sceneloader/SceneLoaderBuilder.h"
#include "support/TestWorld.h"

namespace sceneloader_test {
namespace {

using sceneloader::SceneLoader;
using testing_support::TestWorld;

// Watches the loader from the kept scene, so it sees every frame up to the load.
class ProgressProbe : public engine::Behaviour {
    PATROL_OBJECT(ProgressProbe, engine::Behaviour);
    engine::Ref<SceneLoader> loader;
    std::vector<float> seen;
    // The reference turns empty when the loader is destroyed, so the probe, which lives on, stops
    // recording instead of reading a dead object.
    void LateUpdate() override {
        if (loader && loader->isLoading()) seen.push_back(loader->progress());
    }
};

PATROL_REFLECT(ProgressProbe) {}

class SceneLoaderTest : public ::testing::Test {
protected:
    // Both scenes must be registered before they are loaded, and "Start" must be loaded before
    // Find has a loader to return. The probe is moved to the kept scene last, or the switch to
    // "Next" would destroy it with its record.
    SceneLoaderTest() {
        tw->RegisterScene("Start", [](engine::World& w) { sceneloader::BuildSceneLoader(w, nullptr); });
        tw->RegisterScene("Next", [](engine::World& w) { w.CreateGameObject("NextRoot"); });
        tw->LoadSceneNow("Start");
        loader = SceneLoader::Find();
        probe = &tw->Create<ProgressProbe>("Probe");
        probe->loader = loader;
        tw->DontDestroyOnLoad(probe->gameObject());
    }

    engine::GameObject& canvas() { return *loader->loadingCanvas; }
    const std::string& activeScene() { return tw->activeScene().name; }

    TestWorld tw;
    SceneLoader* loader = nullptr;
    ProgressProbe* probe = nullptr;
};

TEST_F(SceneLoaderTest, BuilderWiresAHiddenLoadingScreen) {
    ASSERT_NE(loader, nullptr);
    ASSERT_TRUE(loader->loadingCanvas && loader->progressFill && loader->progressText && loader->tipText);
    EXPECT_FALSE(canvas().activeSelf());
    EXPECT_FALSE(loader->isLoading());
    EXPECT_EQ(loader->progress(), 0);
}

// The time scale is varied to show that it has no effect: a paused game, at scale 0, must fill the
// bar just as fast.
struct TimingCase {
    const char* label;
    float timeScale;
    float loadSeconds;
};

class SceneLoaderTiming : public SceneLoaderTest, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(SceneLoaderTiming, FillsOverRealTimeThenLoadsTheScene) {
    const TimingCase& c = GetParam();
    tw->time().timeScale = c.timeScale;
    loader->loadSeconds = c.loadSeconds;
    std::string started;
    // The listener must be added before LoadScene, which raises the event before it returns.
    loader->onLoadStarted.AddListener([&](std::string name) { started = std::move(name); });

    loader->LoadScene("Next");
    EXPECT_EQ(started, "Next");
    EXPECT_TRUE(loader->isLoading());
    EXPECT_EQ(loader->loadingScene(), "Next");
    EXPECT_TRUE(canvas().activeSelf());
    EXPECT_FALSE(loader->tipText->text().empty()) << "a tip is picked per load";

    // Half the load time should give half a bar; at a scale of 0.2 a bar driven by game time would
    // stand near 0.1.
    tw.StepSeconds(c.loadSeconds / 2);
    EXPECT_NEAR(loader->progress(), 0.5f, 0.02f) << "real time moves the bar whatever the time scale";
    EXPECT_FLOAT_EQ(loader->progressFill->fillAmount(), loader->progress());
    // The percentage is cut off, not rounded: progress of 0.499 reads "49%".
    EXPECT_EQ(loader->progressText->text(), std::to_string(int(loader->progress() * 100)) + "%");
    EXPECT_EQ(activeScene(), "Start");

    // The three extra frames leave room for the full bar to be shown and the scene to change after
    // the time is up.
    tw.StepSeconds(c.loadSeconds / 2 + 3 * tw.frameDt);
    EXPECT_EQ(activeScene(), "Next");
    EXPECT_NE(tw->Find("NextRoot"), nullptr);
    EXPECT_FALSE(probe->loader) << "the loader lived in the replaced scene";

    // Without this check an empty record would pass the sort test, and back() on it would be
    // undefined.
    ASSERT_FALSE(probe->seen.empty());
    EXPECT_TRUE(std::is_sorted(probe->seen.begin(), probe->seen.end()));
    // Exact equality is intended: progress has to end on 1 itself, not just near it.
    EXPECT_EQ(probe->seen.back(), 1.0f) << "the full bar is up for a frame before the load";
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneLoaderTiming,
                         ::testing::Values(TimingCase{"normal", 1, 1.5f}, TimingCase{"paused", 0, 1.5f},
                                           TimingCase{"slowMotion", 0.2f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SceneLoaderTest, UnknownSceneLogsOneErrorAndLeavesTheLoaderUsable) {
    // Empties the log so that the count below covers this one call.
    tw.TakeLog();
    loader->LoadScene("Nowhere");
    const auto log = tw.TakeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].level, engine::LogLevel::Error);
    EXPECT_NE(log[0].text.find("'Nowhere'"), std::string::npos) << log[0].text;
    EXPECT_FALSE(loader->isLoading());
    EXPECT_FALSE(canvas().activeSelf());

    // Long enough for a load to finish, as the 2 s further down show, so a load begun by mistake
    // would have changed the scene by now.
    tw.StepSeconds(3);
    EXPECT_EQ(activeScene(), "Start");
    EXPECT_TRUE(tw.TakeLog().empty()) << "nothing more is reported";

    // A refused name must not leave the loader marked as busy, or this request would be turned
    // down.
    loader->LoadScene("Next");
    tw.StepSeconds(2);
    EXPECT_EQ(activeScene(), "Next");
}

// The scene "Other" is registered, so the refusal can only be due to the load already running, and
// that load must still end in "Next".
TEST_F(SceneLoaderTest, ASecondRequestDuringALoadIsRefusedByName) {
    tw->RegisterScene("Other", [](engine::World&) {});
    loader->LoadScene("Next");
    tw.StepSeconds(0.5);
    loader->LoadScene("Other");
    EXPECT_TRUE(tw.LogContains("SceneLoader: already loading 'Next'; 'Other' is not loaded"));
    EXPECT_EQ(loader->loadingScene(), "Next");
    tw.StepSeconds(1.5);
    EXPECT_EQ(activeScene(), "Next");
}

// Deactivating the object is enough to hide the loader from Find; it does not have to be
// destroyed.
TEST_F(SceneLoaderTest, FindSeesOnlyALiveLoader) {
    EXPECT_EQ(SceneLoader::Find(), loader);
    loader->gameObject().SetActive(false);
    EXPECT_EQ(SceneLoader::Find(), nullptr);
}

}  // namespace
}  // namespace sceneloader_test
