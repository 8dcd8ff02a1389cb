// The HUD with a real car: nitro charges and gauge, merged keyboard and
// button input, the fuel gauge and refills.

#include <gtest/gtest.h>

#include "GameplayRig.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/MobileControls.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/MobileDrivingControls.h"
#include "platform/vehicle/VehicleController.h"

namespace gameplay_test {
namespace {

// The rig with a drivable car in use, the HUD's nitro widgets and the
// on-screen controls.
class DrivingHud : public testing::Test {
protected:
    // The rig is a member, so its scene has already been built and woken when this runs. The
    // stored charge count still goes in ahead of the first frame, which is stepped at the end.
    void SetUp() override {
        PrefsManager::SetNosCounter(2);
        auto& ground = rig.tw->CreateGameObject("Ground");
        // A box one unit high centred at -0.5 puts the ground's top face at y = 0.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
        car = vehicle::BuildCar(rig.tw.world(), "PlayerCar", {0, 0.6f, 0}, engine::Quaternion{1, 0, 0, 0}, {},
                                [](vehicle::BuiltCar& c) {
                                    c.root->SetTag("Player");
                                    c.controller->engineRunning = true;
                                })
                  .controller;
        rig.manager->SelectedPlayer = &car->gameObject();
        // Objects made inside Construct wake only after the whole block has run, so the controls
        // find their car and button references already set.
        rig.tw->Construct([&] {
            rig.hud->NosFiller = rig.tw->CreateGameObject("NosFiller").AddComponent<engine::Image>();
            rig.hud->NosCountText = rig.tw->CreateGameObject("NosCount").AddComponent<engine::Text>();
            auto& object = rig.tw->CreateGameObject("MobileControls");
            driving = object.AddComponent<vehicle::MobileDrivingControls>();
            controls = object.AddComponent<MobileControls>();
            controls->cars.push_back(car);
            buttons = &rig.tw->CreateGameObject("Buttons", &object.transform());
            controls->buttons = buttons;
            auto& gas = rig.tw->CreateGameObject("Gas", &buttons->transform());
            gasButton = gas.AddComponent<vehicle::DrivingButton>();
        });
        // A second of frames starts the components and lets the car settle from its start height
        // of 0.6 before a test takes over.
        rig.tw.StepSeconds(1);
    }
    engine::InputSystem& input() { return engine::InputSystem::Of(rig.tw.world()); }
    std::string charges() const { return rig.hud->NosCountText->text(); }

    // A limit of 600 seconds keeps the mission timer from ending the level while a test steps
    // through its ten or so seconds. The pointers below refer to objects in this rig's world and
    // are valid only while it lives.
    GameplayRig rig{{.limits = {600}}};
    vehicle::VehicleController* car = nullptr;
    vehicle::MobileDrivingControls* driving = nullptr;
    MobileControls* controls = nullptr;
    vehicle::DrivingButton* gasButton = nullptr;
    engine::GameObject* buttons = nullptr;
};

TEST_F(DrivingHud, EachEmptiedNitroUsesAChargeUntilTheGetNitroButtonShows) {
    EXPECT_EQ(charges(), "2");
    EXPECT_FALSE(rig.panel("NosButton").activeSelf());

    // The nitro stays pressed from here. Two seconds must visibly lower the gauge, and by five the
    // charge has run out.
    controls->setNos(true);
    rig.tw.StepSeconds(2);
    EXPECT_LT(rig.hud->NosFiller->fillAmount(), 0.9f);
    EXPECT_GT(car->speed(), 20);
    rig.tw.StepSeconds(3);
    // Running empty releases the nitro by itself, fills it back to 100 and takes one charge, 2 to
    // 1.
    EXPECT_FALSE(driving->nos);
    EXPECT_EQ(car->NoS, 100);
    EXPECT_EQ(PrefsManager::GetNosCounter(), 1);
    EXPECT_EQ(charges(), "1");
    EXPECT_TRUE(rig.tw.LogContains("Nos Refilled"));

    // Because the nitro was released, it has to be pressed again to burn the last charge. With
    // none left the count is blank, not "0", and the button appears.
    controls->setNos(true);
    rig.tw.StepSeconds(5);
    EXPECT_EQ(charges(), "");
    EXPECT_TRUE(rig.panel("NosButton").activeSelf());

    // A rewarded advert of kind 17 brings two charges back.
    PrefsManager::SetNosCounter(2);
    // No frame is stepped before the checks, so this call itself has to hide the button and
    // rewrite the count.
    controls->RefillNitro();
    EXPECT_FALSE(rig.panel("NosButton").activeSelf());
    EXPECT_EQ(charges(), "2");
}

TEST_F(DrivingHud, KeysDriveThroughTheSameInputAndHideTheButtonsUntilATouch) {
    input().SetAxis("Vertical", 1);
    input().SetAxis("Horizontal", -1);
    rig.tw.Step(3);
    EXPECT_EQ(car->gasInput, 1);
    EXPECT_EQ(car->steerInput, -1);
    EXPECT_FALSE(buttons->activeSelf());

    // The axes go back to zero so that the gas read at the end can only come from the on-screen
    // button.
    input().SetAxis("Vertical", 0);
    input().SetAxis("Horizontal", 0);
    // A held mouse button stands in for the touch that brings the buttons back.
    input().SetMouseButton(0, true);
    rig.tw.Step(2);
    EXPECT_TRUE(buttons->activeSelf());
    input().SetMouseButton(0, false);
    // No pointer release follows, so the button still counts as held in the next two frames.
    gasButton->OnPointerDown({});
    rig.tw.Step(2);
    EXPECT_EQ(car->gasInput, 1);
}

TEST_F(DrivingHud, TheFuelGaugeFollowsTheTankAndRefillsRefillIt) {
    // A refill below sets the tank to 62, so 31 is half a tank and the gauge reads 31 / 62 = 0.5.
    car->fuelTank = 31;
    rig.tw.Step();
    EXPECT_NEAR(rig.hud->fuelBar->fillAmount(), 0.5f, 1e-3f);

    car->fuelTank = 0;
    rig.tw.Step();
    EXPECT_TRUE(rig.panel("OutOfFuel").activeSelf());

    struct Case {
        int balance;
        int after;
        bool refilled;
    };
    // A refill costs 1000 but needs more than that: 1001 leaves 1, while exactly 1000 is refused
    // and stays untouched. The refused case comes last so that the error panel is still open for
    // the timed check after the loop.
    for (const Case c : {Case{1001, 1, true}, Case{1000, 1000, false}}) {
        // Emptied again for each case, because the accepted refill leaves the tank full.
        car->fuelTank = 0;
        PrefsManager::SetCoinsValue(c.balance);
        rig.hud->FillFuelTank();
        EXPECT_EQ(PrefsManager::GetCoinsValue(), c.after);
        EXPECT_EQ(car->fuelTank, c.refilled ? 62 : 0);
        EXPECT_EQ(rig.panel("error").activeSelf(), !c.refilled);
        EXPECT_FALSE(rig.panel("OutOfFuel").activeSelf());
    }
    // The error panel closes on its own within this time.
    rig.tw.StepSeconds(4.2);
    EXPECT_FALSE(rig.panel("error").activeSelf());

    car->fuelTank = 0;
    // The balance is still 1000, which the coin refill has just refused, yet this one fills the
    // tank.
    rig.hud->FullTankWithVideo();
    EXPECT_EQ(car->fuelTank, 62);
    rig.tw.Step();
    EXPECT_FALSE(rig.panel("OutOfFuel").activeSelf());
}

TEST_F(DrivingHud, RespawnPutsTheCarBackOnItsWheels) {
    car->transform().SetPosition({5, 3, 5});
    // A roll of 170 degrees leaves the car almost upside down, with its up vector at about -0.98
    // in y. The final check of 0.95 allows a lean of some 18 degrees.
    car->transform().SetEulerAngles({0, 0, 170});
    rig.manager->Respawn();
    rig.tw.StepSeconds(1);
    EXPECT_GT(car->transform().up().y, 0.95f);
}

}  // namespace
}  // namespace gameplay_test
