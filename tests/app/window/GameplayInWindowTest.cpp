// A level of "GamePlay_KT" driven through the window's keyboard path (SDL
// key events into the engine's input) to its objective; and a screenshot of
// every map with the HUD, from the real window.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "SdlEvents.h"
#include "app/window/SdlInput.h"
#include "content/Scenes.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/LevelProperties_KT.h"
#include "game/gameplay/TimeController.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestWorld.h"

namespace app_window_test {
namespace {

using engine::Vector3;

// Loads level 1 of the gameplay scene in a test world and plays it by synthetic key events. Hold
// turns wanted key states into SDL events, DriveTowards picks those states from the car's
// position, and Frame hands the collected input to the world and steps it once.
class GameplayInWindowTest : public ::testing::Test {
protected:
    GameplayInWindowTest() {
        content::RegisterScenes(tw.world());
        // A static outlives the world, so a value left by an earlier test in this process would
        // carry over into this one.
        TimeController::isTimeOver = false;
        // The choice of mode and level has to be stored before the load below, because the scene
        // is built for it.
        PrefsManager::SetGameMode("challange");
        PrefsManager::SetLevelMode(0);
        PrefsManager::SetCurrentLevel(1);
        PrefsManager::SetProfileFill(1);
        EXPECT_TRUE(tw->LoadSceneNow("GamePlay_KT"));
        Frame();
    }
    void Frame() {
        // The batch of events is closed before the step, so keys handled since the last frame
        // count in this one.
        input.EndEvents();
        tw.Step();
    }
    void Hold(SDL_Scancode key, bool down) {
        // A key seen for the first time starts as up. Events go out only on a change, as from a
        // real key without repeat, so DriveTowards may call this every frame.
        bool& held = down_[key];
        if (held == down) return;
        held = down;
        input.Handle(KeyEvent(key, down));
    }
    // One frame of a driver heading for `target`: throttle up to a cruising
    // speed (less in a turn), steer towards it with A and D.
    void DriveTowards(const vehicle::VehicleController& car, const Vector3& target) {
        const Vector3 forward = car.transform().forward();
        const Vector3 to = target - car.transform().position();
        // The cross product on the ground plane is positive when the target lies to the right:
        // facing +z with the target at +x, side is 1 * 1 - 0 = 1, the angle comes to about 90
        // degrees, and D is held. The factor 57.3 turns radians into degrees.
        const float side = forward.z * to.x - forward.x * to.z;
        const float angle = std::atan2(side, forward.x * to.x + forward.z * to.z) * 57.3f;
        // More than 25 degrees off, the car slows to 20 so that it can make the turn; otherwise it
        // aims for 45. W is simply released above that speed, and no brake is used.
        const float cruise = std::abs(angle) > 25 ? 20 : 45;
        Hold(SDL_SCANCODE_W, car.speed() < cruise);
        // Within 4 degrees either way neither key is held, which keeps the car from weaving, and A
        // and D are never down together.
        Hold(SDL_SCANCODE_D, angle > 4);
        Hold(SDL_SCANCODE_A, angle < -4);
        Frame();
    }

    // Declared before input, which is built from this world and must be destroyed first.
    testing_support::TestWorld tw;
    app::window::SdlInput input{tw.world()};
    std::map<SDL_Scancode, bool> down_;
};

TEST_F(GameplayInWindowTest, TheKeyboardDrivesTheCarToTheLevelsObjective) {
    UiManagerObject_CV::instance->HideObjectivePannel();
    // The level starts on foot: the player gets into the chosen car first.
    GameManager::Instance->CurrentCar = LevelManager_CV::instace->SelectedPlayer;
    GameManager::Instance->GetInVehicle();
    // Lets the change from walking to driving run for 40 frames before the car is asked for.
    for (int i = 0; i < 40; ++i) Frame();
    vehicle::VehicleController* car = LevelManager_CV::instace->CurrentCar();
    ASSERT_NE(car, nullptr);
    // Up the avenue level with the marker, then across to it.
    const Vector3 marker =
        LevelManager_CV::instace->currentLevelPropertiesKT->LevelObjective[0]->transform().position();
    const Vector3 start = car->transform().position();
    // The corner point keeps the start's x and takes the marker's z: from (10, 0) to a marker at
    // (50, 200) the car drives to (10, 200) first and then across.
    const std::vector<Vector3> route{{start.x, 0, marker.z}, marker};
    size_t next = 0;
    // The limit of 3600 frames turns a car that never arrives into a failed check instead of an
    // endless loop.
    for (int frame = 0; frame < 60 * 60 && !UiManagerObject_CV::instance->levelEnded(); ++frame) {
        const Vector3 at = car->transform().position();
        // Being within 8 units of the corner counts as reaching it. The last point is never
        // passed, so next stays a valid index.
        if (next + 1 < route.size() && std::hypot(at.x - route[next].x, at.z - route[next].z) < 8) ++next;
        DriveTowards(*car, route[next]);
    }
    EXPECT_TRUE(UiManagerObject_CV::instance->levelEnded());
    // The end of the level alone does not show a win, so the two result panels are checked as
    // well.
    EXPECT_TRUE(UiManagerObject_CV::instance->Complete->activeInHierarchy());
    EXPECT_FALSE(UiManagerObject_CV::instance->Fail->activeInHierarchy());
}

// Stores the level choice with the driver, then starts the window on the
// gameplay scene and keeps its screenshot in the build folder.
TEST(GameplayScreenshots, EveryMapShowsWithItsHud) {
    const auto xvfb = FindXvfbRun();
    if (!xvfb) GTEST_SKIP() << "no xvfb-run";
    // Two levels up from the executable: /build/bin/patrol gives /build/screenshots.
    const std::filesystem::path folder =
        std::filesystem::path(PATROL_EXECUTABLE).parent_path().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    // The map field only labels the trace, the data folder and the picture; the other fields are
    // stored as preferences and select what is loaded.
    struct Shot {
        const char* map;
        const char* gameMode;
        int levelMode;
        int level;
        const char* variant;
    };
    const Shot shots[] = {{"city", "challange", 0, 3, "city"},
                          {"snow", "challange", 1, 1, "city"},
                          {"desert", "challange", 2, 1, "city"},
                          {"drift", "challange", 3, 1, "city"},
                          {"stunt", "Free", 0, 1, "stunt"}};
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.map);
        const auto data = std::filesystem::temp_directory_path() /
                          ("patrol-gameplay-shot-" + std::to_string(::getpid()) + "-" + shot.map);
        // Leftovers under the same name would mix old preferences into this shot.
        std::filesystem::remove_all(data);
        ChildProcess driver({PATROL_EXECUTABLE, "--driver", "--data-dir", data.string(), "--keep-data"});
        // The value goes into the JSON as it stands, so strings must bring their own quotes. The
        // level of the first shot becomes
        // {"op":"prefs","action":"set","key":"CURRENT_LEVEL","type":"int","value":3}, one command
        // per line.
        auto set = [&](const std::string& key, const std::string& type, const std::string& value) {
            driver.Write(R"({"op":"prefs","action":"set","key":")" + key + R"(","type":")" + type + R"(","value":)" +
                         value + "}\n");
        };
        set("GameMode", "string", std::string("\"") + shot.gameMode + "\"");
        set("selectMode", "int", std::to_string(shot.levelMode));
        set("CURRENT_LEVEL", "int", std::to_string(shot.level));
        set("FreeRoamVariant", "string", std::string("\"") + shot.variant + "\"");
        set("ProfileFill", "int", "1");
        driver.Write("{\"op\":\"quit\"}\n");
        driver.CloseInput();
        // The driver must have ended before the window starts, since both use the same data
        // folder.
        ASSERT_TRUE(driver.Wait(20).exited);

        const auto file = folder / (std::string("gameplay_") + shot.map + ".png");
        // An old picture would let the existence check below pass although this run wrote none.
        std::filesystem::remove(file);
        const ChildResult run = RunChild(UnderXvfb(*xvfb, {"--data-dir", data.string(), "--scene", "GamePlay_KT",
                                                           "--screenshot", file.string(), "--after", "3"}),
                                         SilentWindow(), 60);
        EXPECT_TRUE(run.exited && run.code == 0) << run.output;
        EXPECT_TRUE(std::filesystem::exists(file)) << run.output;
        // The search is case-sensitive and covers standard error too, so a run that exits with 0
        // can still fail here.
        EXPECT_EQ(run.output.find("error"), std::string::npos) << run.output;
        std::filesystem::remove_all(data);
    }
}

}  // namespace
}  // namespace app_window_test
