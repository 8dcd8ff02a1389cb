/*
 * Checks how the menu restores, changes and stores its quality, control scheme and volume. The
 * settings live in Prefs under "Quality", "Controls" and "sounds", and a test compares the store
 * with what the player would see or hear: marks, slider, engine quality level and listener volume.
 * Values that a test wants restored are stored before the harness is built, because the menu reads
 * them as it starts. The restart tests go further and open a new world over the same file for each
 * run, so only what was really stored carries over.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "MenuHarness.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Slider.h"
#include "game/boot/PrefsManager.h"
#include "game/frontend/SoundManagerCV.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace frontend_test {
namespace {

using testing_support::TestWorld;

// Collects the active flags in the order given, so a whole group of marks is compared at once and
// a second mark left on is caught too. The pointers must not be null.
std::vector<bool> Shown(std::initializer_list<engine::GameObject*> marks) {
    std::vector<bool> out;
    for (auto* m : marks) out.push_back(m->activeSelf());
    return out;
}

TEST(MainMenuStartTest, FreshInstallShowsLowArrowsAndFullVolumeWithoutAClick) {
    TestWorld tw;
    MenuHarness h(tw.world());
    tw.Step(1);
    EXPECT_EQ(MainMenu_KT::instance.get(), h.menu);
    EXPECT_EQ(Shown({h.lMark, h.MMark, h.HMark}), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Shown({h.arrow, h.steering, h.tild}), (std::vector<bool>{true, false, false}));
    // Level 2 is low, the choice for an empty store, and it is both applied to the engine and
    // written back.
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2);
    // The fallback of -1 is not a valid setting, so a key that was never written cannot pass for a
    // stored value here or below.
    EXPECT_EQ(engine::Prefs::GetInt("Quality", -1), 2);
    EXPECT_EQ(engine::Prefs::GetInt("Controls", -1), 0);
    EXPECT_FLOAT_EQ(h.volume->value(), 1.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_FALSE(h.menu->isStart);
    EXPECT_FALSE(h.effects->isPlaying()) << "restoring the settings makes no click";
    EXPECT_TRUE(h.music->isPlaying());
    EXPECT_EQ(h.music->clip(), SoundManagerCV::Instance()->menuSound) << "the menu plays its own music";
}

struct StepCase {
    const char* name;
    bool quality;  // else the control scheme
    // Written to the store before the menu starts.
    int stored;
    // The argument of the click, -1 for down or 1 for up.
    int step;
    int expected;
};

class MainMenuStepTest : public ::testing::TestWithParam<StepCase> {};

// The three values wrap around both ways; each step stores, marks and clicks.
TEST_P(MainMenuStepTest, StepsWrapStoreAndMark) {
    const StepCase& c = GetParam();
    TestWorld tw;
    // This has to come before the harness, or the menu would start from its defaults and step from
    // there.
    engine::Prefs::SetInt(c.quality ? "Quality" : "Controls", c.stored);
    MenuHarness h(tw.world());
    tw.Step(1);
    if (c.quality)
        h.menu->QualityClick(c.step);
    else
        h.menu->ControlClick(c.step);

    EXPECT_EQ(engine::Prefs::GetInt(c.quality ? "Quality" : "Controls", -1), c.expected);
    // The menu's own counter is checked beside the store, since the next step starts from it.
    // Stepping up from 2 gives 0 and down from 0 gives 2.
    EXPECT_EQ(c.quality ? h.menu->currentNumberQuality : h.menu->currentNumber, c.expected);
    // Marks in value order: quality 0 high, 1 medium, 2 low; controls 0 arrows, 1 wheel, 2 tilt.
    const std::vector<bool> marks =
        c.quality ? Shown({h.HMark, h.MMark, h.lMark}) : Shown({h.arrow, h.steering, h.tild});
    // Exactly one mark may be on. For quality 2 the expected vector is {false, false, true}, so
    // only the low mark shows.
    std::vector<bool> expected(3, false);
    expected[static_cast<size_t>(c.expected)] = true;
    EXPECT_EQ(marks, expected);
    if (c.quality) {
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.expected);
    }
    EXPECT_TRUE(h.effects->isPlaying()) << "a step clicks";
}

// The last row starts outside the three values: 7 + 1 = 8 goes to 0, whereas a remainder by three
// would give 2. An out-of-range value therefore restarts at the first choice and is not wrapped by
// arithmetic.
INSTANTIATE_TEST_SUITE_P(
    Steps, MainMenuStepTest,
    ::testing::Values(StepCase{"QualityDownFromHigh", true, 0, -1, 2}, StepCase{"QualityUpFromLow", true, 2, 1, 0},
                      StepCase{"QualityUp", true, 1, 1, 2}, StepCase{"QualityDown", true, 2, -1, 1},
                      StepCase{"ControlsDownFromArrows", false, 0, -1, 2},
                      StepCase{"ControlsUpFromTilt", false, 2, 1, 0}, StepCase{"ControlsUp", false, 0, 1, 1},
                      StepCase{"ControlsFromOutOfRange", false, 7, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Starting up does not repair a bad stored value; it stays until a step replaces it. No mark is
// lit, and nothing is logged.
TEST(MainMenuStartTest, OutOfRangeStoredValuesAreKeptAndShowNoMark) {
    TestWorld tw;
    engine::Prefs::SetInt("Quality", 7);
    engine::Prefs::SetInt("Controls", -3);
    MenuHarness h(tw.world());
    tw.Step(1);
    EXPECT_EQ(engine::Prefs::GetInt("Quality", 0), 7);
    EXPECT_EQ(engine::Prefs::GetInt("Controls", 0), -3);
    EXPECT_EQ(Shown({h.lMark, h.MMark, h.HMark, h.arrow, h.steering, h.tild}), std::vector<bool>(6, false));
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0) << "the engine keeps its level";
    EXPECT_TRUE(tw.TakeLog().empty());
}

TEST(MainMenuVolumeTest, SliderSetsTheListenerAndTheStore) {
    TestWorld tw;
    MenuHarness h(tw.world());
    tw.Step(1);
    // The slider reaches the menu through the call the harness binds to SettingVolume by name, so
    // this covers that binding as well as the method.
    h.volume->SetValue(0.35f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.35f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("sounds", -1), 0.35f);
}

TEST(MainMenuVolumeTest, MuteAndUnmuteSwitchBothChannelsAndTheStoredVolume) {
    TestWorld tw;
    MenuHarness h(tw.world());
    tw.Step(1);
    h.menu->MuteEvent();
    EXPECT_FALSE(h.music->enabled());
    EXPECT_FALSE(h.effects->enabled());
    // soundOn is the button that turns sound on, so it shows while the menu is muted, and soundOff
    // shows while sound is playing.
    EXPECT_TRUE(h.soundOn->activeSelf());
    EXPECT_FALSE(h.soundOff->activeSelf());
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("sounds", -1), 0.0f);

    h.menu->UnMuteEvent();
    EXPECT_TRUE(h.music->enabled());
    EXPECT_TRUE(h.effects->enabled());
    EXPECT_TRUE(h.music->isPlaying()) << "the menu music resumes";
    EXPECT_TRUE(h.effects->isPlaying()) << "unmute clicks";
    EXPECT_FALSE(h.soundOn->activeSelf());
    EXPECT_TRUE(h.soundOff->activeSelf());
    // Unmuting goes to full volume, and the store follows, so the next start is not silent.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("sounds", -1), 1.0f);
    EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
}

// A menu over a store file: what one run sets, the next run reads back.
class MainMenuRestartTest : public ::testing::Test {
protected:
    // Runs the menu for a frame in a new world over the file, then `act`, then a frame to commit.
    void Run(const std::function<void(TestWorld&, MenuHarness&)>& act) {
        // The store is opened afresh for each run, so nothing held in memory by the previous world
        // can make a check pass.
        TestWorld tw(engine::PrefsStore::Open(file));
        MenuHarness h(tw.world());
        tw.Step(1);
        act(tw, h);
        tw.Step(1);
    }

    // Declared before file, whose initialiser takes its path from here.
    testing_support::TempDir dir{"menu-restart"};
    std::filesystem::path file = dir.path() / "prefs.db";
};

TEST_F(MainMenuRestartTest, SettingsComeBackOnTheNextRun) {
    Run([](TestWorld&, MenuHarness& h) {
        // From a fresh store the steps give quality 2 - 1 = 1, medium, and controls 0 + 1 = 1, the
        // wheel. None of the three settings is left at its default, so a lost one would be
        // noticed.
        h.menu->QualityClick(-1);
        h.menu->ControlClick(1);
        h.volume->SetValue(0.4f);
    });
    // The third run shows that merely starting the menu and reading the settings does not change
    // what is stored.
    for (int run = 2; run <= 3; ++run) {
        SCOPED_TRACE(run);
        Run([](TestWorld&, MenuHarness& h) {
            EXPECT_EQ(h.menu->currentNumberQuality, 1);
            EXPECT_EQ(Shown({h.lMark, h.MMark, h.HMark}), (std::vector<bool>{false, true, false}));
            EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
            EXPECT_EQ(h.menu->currentNumber, 1);
            EXPECT_EQ(Shown({h.arrow, h.steering, h.tild}), (std::vector<bool>{false, true, false}));
            EXPECT_FLOAT_EQ(h.volume->value(), 0.4f);
            EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.4f);
            EXPECT_TRUE(h.soundOff->activeSelf()) << "sound is on: the mute button shows";
        });
    }
}

// After a muted run the menu starts muted, shows the unmute button, and
// unmuting brings the sound back (the listener too, not only the channels).
TEST_F(MainMenuRestartTest, MuteComesBackAndUnmuteRestoresSound) {
    Run([](TestWorld&, MenuHarness& h) { h.menu->MuteEvent(); });
    Run([](TestWorld&, MenuHarness& h) {
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
        EXPECT_FLOAT_EQ(h.volume->value(), 0.0f);
        EXPECT_TRUE(h.soundOn->activeSelf());
        EXPECT_FALSE(h.soundOff->activeSelf());
        // The stored volume is 0 by now, so there is no earlier level to return to and full volume
        // is used. The slider must move too, or it would show silence while sound plays.
        h.menu->UnMuteEvent();
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1.0f);
        EXPECT_FLOAT_EQ(h.volume->value(), 1.0f);
    });
    // Confirms that the unmuted volume was stored and not just applied to the run that set it.
    Run([](TestWorld&, MenuHarness& h) { EXPECT_FLOAT_EQ(h.volume->value(), 1.0f); });
}

}  // namespace
}  // namespace frontend_test
