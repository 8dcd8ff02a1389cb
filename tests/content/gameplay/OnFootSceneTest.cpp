// The real "GamePlay_KT" scene starts on foot: the player walks to the
// parked car, gets in with the button or E, drives, and gets out again.

#include <gtest/gtest.h>

#include "SceneStart.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/GameControl.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/TimeController.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "platform/character/ThirdPersonCharacter.h"
#include "platform/navigation/Minimap.h"
#include "platform/navigation/NavigationHud.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleDashboard.h"
#include "platform/vehicle/VehicleRecovery.h"
#include "support/TestWorld.h"

namespace content_test {
namespace {

// Starts level 1 of mode 0 with player car 2 chosen and gives short access to the objects that the
// on-foot and driving states switch between. The accessors dereference scene singletons, so they
// need the level to have loaded.
class OnFootScene : public ::testing::Test {
protected:
    OnFootScene() {
        // Must be stored before the level starts, and must match the index car() uses in Players;
        // change both together.
        PrefsManager::SetSelectedPlayerValue(2);
        EXPECT_TRUE(StartChallengeLevel(tw, 0, 1));
    }
    GameManager& game() { return *GameManager::Instance; }
    vehicle::VehicleController& car() {
        return *LevelManager_CV::instace->Players[2]->GetComponent<vehicle::VehicleController>();
    }
    engine::GameObject& getIn() { return *GameControl::manager->getInVehicle; }
    engine::InputSystem& input() { return engine::InputSystem::Of(tw.world()); }
    // The key is down for exactly one frame, so E acts as a single press. The 0.2 seconds after it
    // let the change of state take effect before the caller looks.
    void Press(engine::KeyCode key) {
        input().SetKey(key, true);
        tw.Step();
        input().SetKey(key, false);
        tw.StepSeconds(0.2);
    }
    // Walks forward (the character starts turned to the car) until the
    // get-in button shows; the seconds it took.
    double WalkToTheHandle() {
        input().SetKey(engine::KeyCode::W, true);
        double walked = 0;
        // Looks every 0.1 seconds and gives up at about 8, so a caller must check the button
        // itself. A button first seen after 12 rounds gives about 1.2; one already showing gives
        // 0.
        for (; walked < 8 && !getIn().activeInHierarchy(); walked += 0.1) tw.StepSeconds(0.1);
        // Released on a timeout too, so the character does not go on walking into the next step of
        // a test.
        input().SetKey(engine::KeyCode::W, false);
        return walked;
    }

    testing_support::TestWorld tw;
};

TEST_F(OnFootScene, ThePlayerStartsOnFootBesideTheParkedCar) {
    tw.StepSeconds(1.5);
    const UiManagerObject_CV& hud = *UiManagerObject_CV::instance;
    EXPECT_EQ(game().TpsStatus, PlayerStatus::ThirdPerson);
    EXPECT_TRUE(game().TPSPlayer->activeInHierarchy());
    EXPECT_FALSE(hud.controls->activeInHierarchy());
    EXPECT_TRUE(hud.TpsControle->activeInHierarchy());
    EXPECT_FALSE(getIn().activeInHierarchy());
    ASSERT_NE(engine::Camera::main(), nullptr);
    // On foot the main camera sits on TpsCamera itself; while driving it is a child of
    // VehicleCamera.
    EXPECT_EQ(&engine::Camera::main()->transform(), game().TpsCamera.get());
    EXPECT_FALSE(car().enabled()) << "parked";
    // A parked car is kinematic, so forces and collisions do not move it while the player walks
    // around it.
    EXPECT_TRUE(car().body()->isKinematic());
    EXPECT_FALSE(car().engineRunning);
    EXPECT_LT(glm::distance(game().TPSPlayer->transform().position(), car().transform().position()), 8);
}

// Runs the full circle in one world: walk, get in, drive, get out, get in again. Each part starts
// from the state the one before it left, so the order cannot be changed.
TEST_F(OnFootScene, WalkingToTheCarGettingInDrivingAndGettingOutWithE) {
    tw.StepSeconds(1.5);
    const double walked = WalkToTheHandle();
    ASSERT_TRUE(getIn().activeInHierarchy()) << "the handle is within a short walk";
    EXPECT_LT(walked, 4);
    // Reaching the handle has already named the car, which is why GetInVehicle can be called next
    // without setting CurrentCar.
    EXPECT_EQ(game().CurrentCar.get(), &car().gameObject());

    game().GetInVehicle();
    tw.StepSeconds(0.2);
    const UiManagerObject_CV& hud = *UiManagerObject_CV::instance;
    EXPECT_EQ(game().TpsStatus, PlayerStatus::CarDriving);
    EXPECT_TRUE(hud.controls->activeInHierarchy());
    EXPECT_FALSE(hud.TpsControle->activeInHierarchy());
    EXPECT_FALSE(game().TPSPlayer->activeInHierarchy());
    EXPECT_EQ(car().gameObject().name(), "PlayerCar");
    EXPECT_EQ(LevelManager_CV::instace->SelectedPlayer.get(), &car().gameObject());
    EXPECT_EQ(&engine::Camera::main()->transform(), game().VehicleCamera->GetChild(0));
    // The minimap and the navigation arrow hold their own references to the player and camera, so
    // each has to be switched on getting in and again on getting out.
    EXPECT_EQ(game().canvasController->playerTransform.get(), &car().transform()) << "the minimap follows the car";
    EXPECT_EQ(game()._hud->playerController.get(), &car().transform());
    EXPECT_EQ(game()._hud->playerCamera.get(), engine::Camera::main());

    input().SetKey(engine::KeyCode::W, true);
    tw.StepSeconds(2);
    input().SetKey(engine::KeyCode::W, false);
    EXPECT_GT(car().speed(), 15) << "the car drives";

    Press(engine::KeyCode::E);
    EXPECT_EQ(game().TpsStatus, PlayerStatus::ThirdPerson);
    EXPECT_TRUE(game().TPSPlayer->activeInHierarchy());
    EXPECT_EQ(game().canvasController->playerTransform.get(), &game().TPSPlayer->transform());
    EXPECT_EQ(game()._hud->playerCamera.get(), engine::Camera::main()) << "the arrow turns with the on-foot view";
    EXPECT_FALSE(car().engineRunning);
    tw.StepSeconds(1);
    // The car was moving at more than 15 when it was left, so one second later it must have lost
    // nearly all of that; a small remainder below 1 is allowed.
    EXPECT_LT(glm::length(car().body()->velocity()), 1.0f) << "a left car stops";

    // The player has not walked since getting out and is still at the handle, so the same key now
    // gets in.
    Press(engine::KeyCode::E);
    EXPECT_EQ(game().TpsStatus, PlayerStatus::CarDriving) << "E at the handle gets back in";
}

// W stays held across the failure, so the character would keep moving if input still reached it.
// Half a second is allowed for coming to rest before the position is taken.
TEST_F(OnFootScene, TheCharacterStopsWalkingWhenTheLevelEnds) {
    tw.StepSeconds(1.5);
    input().SetKey(engine::KeyCode::W, true);
    UiManagerObject_CV::instance->ShowFail();
    tw.StepSeconds(0.5);
    const engine::Vector3 stopped = game().TPSPlayer->transform().position();
    tw.StepSeconds(1);
    input().SetKey(engine::KeyCode::W, false);
    EXPECT_LT(glm::distance(game().TPSPlayer->transform().position(), stopped), 0.05f);
    // E must do nothing either once the level has ended.
    Press(engine::KeyCode::E);
    EXPECT_EQ(game().TpsStatus, PlayerStatus::ThirdPerson);
}

TEST_F(OnFootScene, ACarTakenAtOnceIsNotParkedUnderThePlayer) {
    // The car is taken without the 1.5 seconds other tests wait first, and the checks at the end
    // show that no later step parks it again.
    game().CurrentCar = &car().gameObject();
    game().GetInVehicle();
    tw.StepSeconds(0.1);
    // Held by reference, so each read below sees the alpha of that moment.
    const engine::Image& blank = *UiManagerObject_CV::instance->blankimage->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(blank.color().a, 1) << "dark while the cameras change over";
    EXPECT_TRUE(game().GetComponent<engine::AudioSource>()->isPlaying()) << "the door shuts";
    // The fade is sampled twice: at 0.1 seconds the image is still opaque, and at 0.1 + 0.25 =
    // 0.35 seconds it must be part of the way out.
    tw.StepSeconds(0.25);
    EXPECT_GT(blank.color().a, 0.1f);
    EXPECT_LT(blank.color().a, 0.9f) << "then fading out";
    car().externalController = true;  // a scripted driver
    tw.StepSeconds(2);
    EXPECT_TRUE(car().enabled());
    EXPECT_FALSE(car().body()->isKinematic());
    EXPECT_EQ(game().TpsStatus, PlayerStatus::CarDriving);
}

TEST_F(OnFootScene, ACarIsPutBackAtTheLastSafePositionTheLevelRecorded) {
    auto* recovery = car().GetComponent<vehicle::VehicleRecovery>();
    ASSERT_NE(recovery, nullptr);
    EXPECT_FLOAT_EQ(recovery->fallHeight, -10) << "the city map's";
    // Moved 30 units from where the car stands, so the check cannot pass on the car's own
    // position.
    const engine::Vector3 safe = car().transform().position() + engine::Vector3{0, 0, 30};
    LevelManager_CV::instace->LastPosition = safe;
    LevelManager_CV::instace->LastRotation = engine::math::Euler(engine::Vector3{0, 90, 0});
    // One frame is enough for the level's position and rotation to reach the recovery component.
    tw.Step();
    EXPECT_EQ(recovery->resetPosition, safe);
    // A quaternion's w is the cosine of half the angle, so a turn of 90 degrees gives cos 45,
    // about 0.7071.
    EXPECT_NEAR(recovery->resetRotation.w, std::cos(glm::radians(45.0f)), 1e-4f);
}

TEST_F(OnFootScene, TheGetInButtonShowsAtTheHandleAndGetsIn) {
    tw.StepSeconds(1.5);
    // The time is not needed here; the next assertion covers a walk that timed out.
    WalkToTheHandle();
    ASSERT_TRUE(getIn().activeInHierarchy());
    // Hidden so that the panel cannot take the hits meant for the buttons behind it.
    tw->FindByPath("PanelCanvas/ObjectivePanel")->SetActive(false);
    // Every button shown while walking is on the screen and what a press at its centre reaches.
    for (const char* path : {"HudCanvas/PauseButton", "HudCanvas/Siren", "HudCanvas/Respawn", "HudCanvas/Drift",
                             "HudCanvas/OnFootControls/GetInButton", "HudCanvas/OnFootControls/Jump",
                             "HudCanvas/OnFootControls/WalkStick"}) {
        SCOPED_TRACE(path);
        engine::GameObject* button = tw->FindByPath(path);
        ASSERT_NE(button, nullptr);
        const engine::ScreenRect rect = button->GetComponent<engine::RectTransform>()->rect();
        // Only the left and right edges are checked against the width of 1280: a button 100 wide
        // centred at x = 1240 ends at 1290 and fails.
        EXPECT_GE(rect.xMin(), 0);
        EXPECT_LE(rect.xMax(), 1280);
        engine::GameObject* hit = engine::EventSystem::Of(tw.world()).Raycast(rect.center());
        ASSERT_NE(hit, nullptr);
        // A hit on a child, such as a label or icon drawn over the button, counts as reaching the
        // button.
        EXPECT_TRUE(hit == button || hit->transform().IsChildOf(button->transform())) << hit->name();
    }
    EXPECT_EQ(engine::EventSystem::Of(tw.world()).Click(getIn()), "");
    tw.StepSeconds(0.6);
    EXPECT_EQ(game().TpsStatus, PlayerStatus::CarDriving);
    engine::GameObject* getOut = tw->FindByPath("HudCanvas/DrivingControls/GetOutButton");
    ASSERT_NE(getOut, nullptr);
    EXPECT_EQ(engine::EventSystem::Of(tw.world()).Click(*getOut), "");
    tw.StepSeconds(0.2);
    EXPECT_EQ(game().TpsStatus, PlayerStatus::ThirdPerson);
}

// Level 2 parks a spare police car across the road: the player may take it
// instead, and the level's "player car" follows.
TEST(OnFootSpareCar, TakingTheParkedSpareCarMakesItTheLevelsCar) {
    // The fixture is not used because its constructor fixes car 2 and level 1, while this test
    // needs car 0 and level 2.
    testing_support::TestWorld tw;
    PrefsManager::SetSelectedPlayerValue(0);
    ASSERT_TRUE(StartChallengeLevel(tw, 0, 2));
    tw.StepSeconds(1.5);
    LevelManager_CV& level = *LevelManager_CV::instace;
    // Kept as a plain pointer from before the change, because SelectedPlayer names the spare once
    // that car is taken.
    engine::GameObject* chosen = level.SelectedPlayer.get();
    engine::GameObject* spare = nullptr;
    // The spare is an active player car other than the chosen one; empty entries and hidden cars
    // are passed over.
    for (const auto& car : level.Players)
        if (car && car.get() != chosen && car->activeInHierarchy()) spare = car.get();
    ASSERT_NE(spare, nullptr) << "the level parks a spare car";
    EXPECT_NE(spare->transform().Find("HandleTrigger"), nullptr);
    EXPECT_TRUE(spare->GetComponent<engine::Rigidbody>()->isKinematic()) << "parked";

    // Names the spare directly in place of a walk to its handle.
    GameManager::Instance->CurrentCar = spare;
    GameManager::Instance->GetInVehicle();
    tw.StepSeconds(0.6);
    EXPECT_EQ(GameManager::Instance->TpsStatus, PlayerStatus::CarDriving);
    EXPECT_EQ(level.SelectedPlayer.get(), spare);
    EXPECT_EQ(level.dashboardCanvas->GetComponent<vehicle::VehicleDashboard>()->car.get(),
              spare->GetComponent<vehicle::VehicleController>());
    EXPECT_TRUE(chosen->GetComponent<engine::Rigidbody>()->isKinematic()) << "the chosen car stays parked";
}

}  // namespace
}  // namespace content_test
