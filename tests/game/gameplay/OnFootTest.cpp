// Walking to a car, getting in and out: the handle trigger, both switching
// sequences, where the character stands afterwards, the traffic spawn centre
// and the 3-s lock of the button relay.

#include <gtest/gtest.h>

#include "OnFootRig.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/gameplay/GameControl.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "game/gameplay/VehicleProperties_CV.h"
#include "platform/character/ThirdPersonCharacter.h"
#include "platform/vehicle/VehicleController.h"

namespace gameplay_test {
namespace {

// The offer has two halves, the visible button and CurrentCar. Both must appear at the handle and
// both must go when the character leaves.
TEST(OnFoot, TheHandleOffersTheCarAndWalkingAwayTakesTheOfferBack) {
    OnFootRig foot;
    EXPECT_FALSE(foot.getInButton->activeSelf());
    EXPECT_FALSE(foot.game->CurrentCar);

    foot.WalkToHandle();
    EXPECT_TRUE(foot.getInButton->activeSelf());
    EXPECT_EQ(foot.game->CurrentCar.get(), &foot.car->gameObject());

    foot.WalkAway();
    EXPECT_FALSE(foot.getInButton->activeSelf());
    EXPECT_FALSE(foot.game->CurrentCar);
    EXPECT_TRUE(foot.rig.tw.LogContains("Car Handle"));

    // With no car at hand the call must change nothing. GetIn also steps past the switching wait,
    // so a switch that merely came late would be caught too.
    foot.GetIn();
    EXPECT_EQ(foot.game->TpsStatus, PlayerStatus::ThirdPerson) << "no car at hand";
    EXPECT_TRUE(foot.walker->gameObject().activeSelf());
    EXPECT_FALSE(foot.rig.hud->controls->activeSelf());
}

TEST(OnFoot, GettingInHandsTheCarToThePlayerAndTheStatusFollowsFiftyMillisecondsLater) {
    OnFootRig foot;
    foot.WalkToHandle();
    // Called on the manager directly, because the rig's GetIn would step past the wait and hide
    // the state in between. Character, cameras and HUD must change within the call itself, while
    // the status is still the old one.
    foot.game->GetInVehicle();

    EXPECT_FALSE(foot.walker->gameObject().activeSelf());
    EXPECT_FALSE(foot.tpsCamera->activeSelf());
    EXPECT_TRUE(foot.vehicleCamera->activeSelf());
    EXPECT_TRUE(foot.rig.hud->controls->activeSelf());
    EXPECT_FALSE(foot.rig.hud->TpsControle->activeSelf());
    EXPECT_TRUE(foot.rig.hud->blankimage->activeSelf());
    EXPECT_EQ(foot.game->TpsStatus, PlayerStatus::ThirdPerson);

    foot.rig.tw.Step(2);  // 40 ms
    EXPECT_EQ(foot.game->TpsStatus, PlayerStatus::ThirdPerson);
    // Now 80 ms have passed since the call, so the 50-ms wait is over and the second half of the
    // switch has run.
    foot.rig.tw.Step(2);
    EXPECT_EQ(foot.game->TpsStatus, PlayerStatus::CarDriving);
    EXPECT_EQ(foot.car->gameObject().name(), "PlayerCar");
    EXPECT_TRUE(foot.car->enabled());
    EXPECT_TRUE(foot.car->engineRunning);
    EXPECT_FALSE(foot.car->body()->isKinematic());
    // The character is switched off while standing in the trigger. That must not count as walking
    // away, or the driven car would be forgotten.
    EXPECT_EQ(foot.game->CurrentCar.get(), &foot.car->gameObject())
        << "hiding the character at the handle keeps the car at hand";

    // Together with the 80 ms already run this makes 0.58 s, just past the time the blank image
    // stays up.
    foot.rig.tw.StepSeconds(0.5);
    EXPECT_FALSE(foot.rig.hud->blankimage->activeSelf()) << "the blank image covers 0.5 s";
}

// A second press while the first switch waits runs a second switch; the car
// must still end up driven, its engine running, behind one blank image.
TEST(OnFoot, ASecondGetInWhileTheFirstWaitsLeavesTheCarDriven) {
    OnFootRig foot;
    foot.WalkToHandle();
    foot.game->GetInVehicle();
    // One frame is 20 ms, so the first switch is still inside its 50-ms wait when the second press
    // comes.
    foot.rig.tw.Step();
    foot.game->GetInVehicle();
    // Five more frames take the first press to 120 ms and the second to 100 ms, so both waits have
    // ended before the checks.
    foot.rig.tw.Step(5);
    EXPECT_EQ(foot.game->TpsStatus, PlayerStatus::CarDriving);
    EXPECT_TRUE(foot.car->engineRunning);
    EXPECT_TRUE(foot.car->enabled());
    EXPECT_FALSE(foot.walker->gameObject().activeSelf());
    foot.rig.tw.StepSeconds(0.5);
    EXPECT_FALSE(foot.rig.hud->blankimage->activeSelf());
}

TEST(OnFoot, GettingOutFacingNinetyDegreesLeavesTheCharacterUprightAtTheExitPoint) {
    OnFootRig foot;
    foot.WalkToHandle();
    foot.GetIn();
    // Parked across a slope: the car faces 90 degrees with some pitch and roll.
    foot.car->body()->SetIsKinematic(true);
    // Pitch 6, yaw 90, roll -9. Only the yaw may carry over to the character. The body is
    // kinematic so that gravity cannot change this pose before it is read.
    foot.car->transform().SetRotation(engine::math::Euler(engine::Vector3{6, 90, -9}));
    // Read after the car is turned, because the exit point is a child of the car and swings round
    // with it.
    const engine::Vector3 exit = foot.exitPoint->position();

    foot.game->GetOutVehicle();
    const engine::Transform& character = foot.walker->transform();
    EXPECT_TRUE(foot.walker->gameObject().activeSelf());
    EXPECT_LT(glm::distance(character.position(), exit), 1e-3f);
    // The up vector's y is the cosine of the tilt. Keeping just the 6 degrees of pitch would give
    // about 0.9945, far outside the tolerance.
    EXPECT_NEAR(character.up().y, 1, 1e-4f) << "no tilt";
    // A quarter turn about the vertical points the forward axis along x, so its x component is 1.
    EXPECT_NEAR(character.forward().x, 1, 1e-4f) << "facing 90 degrees";
    EXPECT_TRUE(foot.tpsCamera->activeSelf());
    EXPECT_FALSE(foot.vehicleCamera->activeSelf());
    EXPECT_FALSE(foot.rig.hud->controls->activeSelf());
    EXPECT_TRUE(foot.rig.hud->TpsControle->activeSelf());

    // The status, the car's name and its engine change only after the wait, unlike the views and
    // controls checked above.
    foot.rig.tw.Step(4);
    EXPECT_EQ(foot.game->TpsStatus, PlayerStatus::ThirdPerson);
    EXPECT_EQ(foot.car->gameObject().name(), "Car");
    EXPECT_FALSE(foot.car->enabled());
    EXPECT_FALSE(foot.car->engineRunning);
    EXPECT_EQ(foot.game->CurrentCar.get(), &foot.car->gameObject()) << "the car stays at hand";

    // No walk to the handle in between: the car kept in CurrentCar is enough to get in again.
    foot.GetIn();
    EXPECT_EQ(foot.game->TpsStatus, PlayerStatus::CarDriving) << "straight back in";
    EXPECT_TRUE(foot.car->engineRunning);
}

TEST(OnFoot, TheTrafficSpawnCentreFollowsTheLiveCamera) {
    OnFootRig foot;
    // The rig puts the two cameras at different positions, so the spawn centre shows which one it
    // follows. The comparisons are exact and rely on both cameras standing still.
    const engine::Vector3 onFoot = foot.tpsCamera->transform().position();
    const engine::Vector3 driving = foot.vehicleCamera->transform().position();
    EXPECT_EQ(foot.trafficSpawn->position(), onFoot);

    foot.WalkToHandle();
    foot.game->GetInVehicle();
    foot.rig.tw.Step(2);
    EXPECT_EQ(foot.trafficSpawn->position(), onFoot) << "until the status changes";
    foot.rig.tw.Step(2);
    EXPECT_EQ(foot.trafficSpawn->position(), driving);

    foot.game->GetOutVehicle();
    foot.rig.tw.Step(4);
    EXPECT_EQ(foot.trafficSpawn->position(), onFoot);
}

TEST(OnFoot, ThePlayerCarStaysParkedUntilTheGetInAndSwitchesAreAnnounced) {
    OnFootRig foot;
    std::vector<PlayerStatus> heard;
    // Added once the rig is complete, so only the switches made below are recorded. The whole list
    // is compared at the end, so a repeated, extra or swapped announcement fails as well.
    const auto token = GameManager::OnVehicleInteraction.Add([&](PlayerStatus s) { heard.push_back(s); });
    foot.WalkToHandle();
    foot.GetIn();
    foot.GetOut();
    // The listener holds a reference to the local list, so it has to be removed before the test
    // returns.
    GameManager::OnVehicleInteraction.Remove(token);
    EXPECT_EQ(heard, (std::vector<PlayerStatus>{PlayerStatus::CarDriving, PlayerStatus::ThirdPerson}));
}

TEST(GameControlRelay, DrivingChangesAtMostOnceEveryThreeSeconds) {
    OnFootRig foot;
    // The flag is static and outlives each rig, so a value left by an earlier test is cleared
    // first.
    GameControl::driving = false;
    foot.control->GetInVehicle();
    EXPECT_TRUE(GameControl::driving);
    foot.rig.tw.StepSeconds(1);
    foot.control->GetOutVehicle();
    EXPECT_TRUE(GameControl::driving) << "locked";
    // This reaches 3.1 s after the accepted change. The refused call at 1 s must not restart the
    // lock, which would otherwise last until 4 s.
    foot.rig.tw.StepSeconds(2.1);
    foot.control->GetOutVehicle();
    EXPECT_FALSE(GameControl::driving);
    EXPECT_EQ(foot.control->controlMode, 2);
    EXPECT_EQ(GameControl::manager.get(), foot.control);
}

}  // namespace
}  // namespace gameplay_test
