/*
 * Drives the built menu scene through its buttons and checks what each press leaves behind: which
 * panels are shown, which settings are stored and which pages are opened. The fixture tests press
 * through Click, where empty text means the press got through, and then read PrefsManager, the
 * device or the world. Presses build on one another within a test, so their order matters. The
 * last test makes a world of its own, because it has to enter the menu from the splash scene.
 */
#include <gtest/gtest.h>

#include "MenuSceneFixture.h"
#include "content/Scenes.h"
#include "content/menu/MenuScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/boot/PrefsManager.h"
#include "game/frontend/MainMenu_KT.h"
#include "game/frontend/SoundManagerCV.h"
#include "platform/sceneloader/SceneLoader.h"
#include "platform/services/DailyRewards.h"
#include "support/TestWorld.h"

namespace content_test {
namespace {

using testing_support::TestWorld;

// The whole array goes to ExpectOnScreenAndUncovered, so a button added here gets its size and
// cover checks with no further code.
constexpr const char* kMainButtons[] = {
    "Canvas/MainButtons/Play",        "Canvas/MainButtons/Garage",    "Canvas/MainButtons/Levels",
    "Canvas/MainButtons/DailyReward", "Canvas/MainButtons/MoreGames", "Canvas/MainButtons/RateUs",
    "Canvas/TopBar/Settings",         "Canvas/TopBar/Exit",           "Canvas/Terms"};

TEST_F(MenuSceneTest, BuildsTheMenuOverALitViewOfThePatrolCar) {
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_NE(tw->FindObjectOfType<engine::Light>(), nullptr);
    // Ten is a floor rather than an exact count, so parts can be added to the car without touching
    // the test.
    EXPECT_GE(At("Showroom/Cars/Policecar1").GetComponentsInChildren<engine::MeshRenderer>().size(), 10u)
        << "a fresh game shows car 0";
    EXPECT_TRUE(At("Ground").GetComponent<engine::MeshRenderer>());

    ASSERT_NE(MainMenu_KT::instance.get(), nullptr);
    EXPECT_NE(tw->FindObjectOfType<sceneloader::SceneLoader>(true), nullptr);
    EXPECT_EQ(MainMenu_KT::instance->dailyRewards.get(), tw->FindObjectOfType<services::DailyRewards>(true));
    ASSERT_NE(SoundManagerCV::Instance(), nullptr) << "started straight in the menu, its copy is the manager";
    EXPECT_EQ(SoundManagerCV::Instance()->musicChannel()->clip(), SoundManagerCV::Instance()->menuSound);
    // A second of frames runs before the log is read, so a warning raised after the first frame
    // fails the test as well.
    tw.StepSeconds(1);
    for (const engine::LogLine& line : tw.TakeLog()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
    // These panels must start hidden. The path in the message tells which one was left open.
    for (const char* panel : {"Canvas/Settings", "Canvas/ExitDialog", "Canvas/Modes", "Canvas/ModeSelection",
                              "Canvas/Rewarded", "GarageCanvas/Garage", "LevelCanvas", "OverlayCanvas/FakeLoading"})
        EXPECT_FALSE(Shown(panel)) << panel;
}

// At the layout's own size and at full HD every main button lies on the screen,
// nothing covers it, and the layout scales as a whole.
TEST_F(MenuSceneTest, MainButtonsAreOnScreenAndUncoveredAtBothSizes) {
    ExpectOnScreenAndUncovered(kMainButtons, 36);
}

TEST_F(MenuSceneTest, SettingsPanelStepsQualityAndControlsAndCloses) {
    EXPECT_EQ(Click("Canvas/TopBar/Settings"), "");
    ASSERT_TRUE(Shown("Canvas/Settings"));
    EXPECT_TRUE(Shown("Canvas/Settings/Window/Quality/Low")) << "a fresh game runs at low quality";
    EXPECT_TRUE(Shown("Canvas/Settings/Window/Controls/Arrows"));

    // The open panel takes the presses meant for the buttons under it.
    const engine::ScreenRect play = At("Canvas/MainButtons/Play").GetComponent<engine::RectTransform>()->rect();
    // The comparison is between the button that owns whatever the ray hits and Play's own button.
    // A hit on the panel's background, with no button above it, passes as well as a hit on one of
    // the panel's buttons.
    EXPECT_NE(engine::EventSystem::Of(tw.world()).Raycast(play.center())->GetComponentInParent<engine::Button>(),
              At("Canvas/MainButtons/Play").GetComponent<engine::Button>());

    // The stored number falls as quality rises: the first step leaves 1 for Medium, the second
    // leaves 0 for High.
    EXPECT_EQ(Click("Canvas/Settings/Window/Quality/Next"), "");
    EXPECT_EQ(PrefsManager::GetGameQuality(), 1) << "the right arrow steps toward higher quality";
    EXPECT_TRUE(Shown("Canvas/Settings/Window/Quality/Medium"));
    EXPECT_FALSE(Shown("Canvas/Settings/Window/Quality/Low"));
    EXPECT_EQ(Click("Canvas/Settings/Window/Quality/Next"), "");
    EXPECT_EQ(PrefsManager::GetGameQuality(), 0);
    EXPECT_TRUE(Shown("Canvas/Settings/Window/Quality/High"));
    // One step back from Arrows lands on Tilt, which is stored as 2.
    EXPECT_EQ(Click("Canvas/Settings/Window/Controls/Previous"), "");
    EXPECT_EQ(PrefsManager::GetControlls(), 2);
    EXPECT_TRUE(Shown("Canvas/Settings/Window/Controls/Tilt"));

    // Mute stores 0 and brings up the Unmute button, which the click after it needs. Unmuting
    // stores full volume, 1.
    EXPECT_EQ(Click("Canvas/Settings/Window/Volume/Mute"), "");
    EXPECT_FLOAT_EQ(PrefsManager::GetSound(), 0.0f);
    EXPECT_TRUE(Shown("Canvas/Settings/Window/Volume/Unmute"));
    EXPECT_EQ(Click("Canvas/Settings/Window/Volume/Unmute"), "");
    EXPECT_FLOAT_EQ(PrefsManager::GetSound(), 1.0f);

    EXPECT_EQ(Click("Canvas/Settings/Window/Back"), "");
    EXPECT_FALSE(Shown("Canvas/Settings"));
}

TEST_F(MenuSceneTest, PlayLeadsToTheModesWithTheirLocks) {
    // 11 is past the 10 city levels the desert lock asks for and short of the 20 for snow. It is
    // set before Play is pressed, so the panels open with it in place.
    PrefsManager::SetLevelLocking(11);  // the desert set is open, the snow set not yet
    EXPECT_EQ(Click("Canvas/MainButtons/Play"), "");
    ASSERT_TRUE(Shown("Canvas/ModeSelection"));
    EXPECT_EQ(Click("Canvas/ModeSelection/Window/Challenge"), "");
    ASSERT_TRUE(Shown("Canvas/Modes"));

    // Chase is locked at this level too, since its lock asks for an advert and not for finished
    // levels.
    for (const char* locked : {"Snow", "Chase"}) {
        SCOPED_TRACE(locked);
        EXPECT_TRUE(Shown(std::string("Canvas/Modes/Window/") + locked + "/Lock"));
        // Click returns what stopped the press, so here a non-empty result is the pass.
        EXPECT_NE(Click(std::string("Canvas/Modes/Window/") + locked), "") << "a locked mode cannot be pressed";
    }
    // Past level 4 stunt and drift are open, as on the level-selection screen.
    for (const char* open : {"Desert", "Normal", "Stunt", "Drift"})
        EXPECT_FALSE(Shown(std::string("Canvas/Modes/Window/") + open + "/Lock")) << open;

    // One press stores two values: the game mode, spelled "challange" in the stored text, and
    // level mode 2 for the desert set.
    EXPECT_EQ(Click("Canvas/Modes/Window/Desert"), "");
    EXPECT_EQ(PrefsManager::GetGameMode(), "challange");
    EXPECT_EQ(PrefsManager::GetLevelMode(), 2);
    EXPECT_FALSE(Shown("Canvas/Modes"));
    EXPECT_TRUE(Shown("GarageCanvas/Garage")) << "the desert set goes through the garage";
}

TEST_F(MenuSceneTest, FreeRoamOpensTheGarageAndLevelsOpensLevelSelection) {
    // Starting from the other mode means the "Free" read below can only come from the FreeRoam
    // click.
    PrefsManager::SetGameMode("challange");
    Click("Canvas/MainButtons/Play");
    EXPECT_EQ(Click("Canvas/ModeSelection/Window/FreeRoam"), "");
    EXPECT_EQ(PrefsManager::GetGameMode(), "Free");
    EXPECT_TRUE(Shown("GarageCanvas/Garage"));
    // Shown asks whether an object is active together with its parents, so a hidden Canvas hides
    // everything under it. The garage can still show because it hangs under GarageCanvas.
    EXPECT_FALSE(Shown("Canvas"));
    EXPECT_EQ(Click("GarageCanvas/Garage/TopBar/Back"), "");
    EXPECT_TRUE(Shown("Canvas"));
    EXPECT_FALSE(Shown("GarageCanvas/Garage"));

    // Gets the mode selection, opened before the garage, out of the way of the Levels button. The
    // result is not checked here; a panel still covering Levels would show up in the next click.
    Click("Canvas/ModeSelection/Window/Back");
    EXPECT_EQ(Click("Canvas/MainButtons/Levels"), "");
    EXPECT_TRUE(Shown("LevelCanvas/Modes"));
    EXPECT_FALSE(Shown("Canvas"));
}

TEST_F(MenuSceneTest, ExitDialogAsksBeforeQuitting) {
    EXPECT_EQ(Click("Canvas/TopBar/Exit"), "");
    ASSERT_TRUE(Shown("Canvas/ExitDialog"));
    // No is tried before Yes: once Yes has set the quit request, nothing could show that No leaves
    // it alone.
    EXPECT_EQ(Click("Canvas/ExitDialog/Window/No"), "");
    EXPECT_FALSE(Shown("Canvas/ExitDialog"));
    EXPECT_FALSE(tw->quitRequested());
    Click("Canvas/TopBar/Exit");
    EXPECT_EQ(Click("Canvas/ExitDialog/Window/Yes"), "");
    EXPECT_TRUE(tw->quitRequested());
}

TEST_F(MenuSceneTest, StoreButtonsAndDailyRewardOpenWhatTheySay) {
    Click("Canvas/MainButtons/RateUs");
    Click("Canvas/Terms");
    // Both presses come before the list is read, so the indexes follow their order: 0 is the page
    // opened by RateUs, 1 the one opened by Terms.
    const auto& opened = engine::Device::Of(tw.world()).openedUrls();
    ASSERT_EQ(opened.size(), 2u);
    // Only the end of each address is compared, which leaves the host free to differ.
    EXPECT_TRUE(opened[0].ends_with("/store/apps/details?id=com.example.patrol"));
    EXPECT_TRUE(opened[1].ends_with("/about/play-terms/emea/index.html"));

    EXPECT_EQ(Click("Canvas/MainButtons/DailyReward"), "");
    EXPECT_TRUE(tw->FindObjectOfType<services::DailyRewards>(true)->isPanelOpen());
}

// From the splash the menu arrives with the splash's sound manager still
// running (the menu's copy removes itself), now playing the menu music.
TEST(MenuAfterSplashTest, TheSplashSoundManagerPlaysTheMenuMusic) {
    // The world is set up by hand because the fixture starts in the menu, where no manager from
    // the splash would exist.
    TestWorld tw;
    content::RegisterScenes(tw.world());
    ASSERT_TRUE(tw->LoadSceneNow("Splash"));
    tw.Step(1);
    // The pointer is kept from the splash, so the comparison after the change of scene can tell a
    // surviving manager from a new one.
    SoundManagerCV* manager = SoundManagerCV::Instance();
    ASSERT_NE(manager, nullptr);
    // Steps until the menu is the active scene, for at most 600 frames. A splash that never hands
    // over fails at the assert below instead of hanging the run.
    for (int i = 0; i < 600 && tw->activeScene().name != content::kMenuSceneName; ++i) tw.Step(1);
    ASSERT_EQ(tw->activeScene().name, content::kMenuSceneName);
    // Gives the menu's own copy two frames to remove itself before the managers are counted.
    tw.Step(2);
    EXPECT_EQ(SoundManagerCV::Instance(), manager);
    EXPECT_EQ(tw->FindObjectsOfType<SoundManagerCV>(true).size(), 1u);
    EXPECT_EQ(manager->musicChannel()->clip(), manager->menuSound);
    EXPECT_TRUE(manager->musicChannel()->isPlaying());
}

}  // namespace
}  // namespace content_test
