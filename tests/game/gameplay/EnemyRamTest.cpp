// A real car rammed into an enemy car on the physics engine: the contact
// steps drain its health, and at zero it completes the objective and
// explodes, with the driving controls back.

#include <gtest/gtest.h>

#include "GameplayRig.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "game/gameplay/DamagManager.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelProperties_KT.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "game/gameplay/VehicleProperties_CV.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleController.h"

namespace gameplay_test {
namespace {

using engine::Vector3;

// The player's car 10 m behind a heavy enemy car, on flat ground, in the
// small gameplay scene, driving.
struct RamRig {
    // There is no artificial pusher here, so the health can fall only through the contact between
    // the two cars. The scene is built first and the car added to it afterwards.
    RamRig() {
        rig.tw.frameDt = 0.02;  // one physics step per frame
        auto& tw = rig.tw;
        tw->Construct([&] {
            auto& ground = tw->CreateGameObject("Ground");
            ground.transform().SetPosition({0, -0.5f, 0});
            ground.AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
            // The controls come back after an explosion only for a player who is still driving, so
            // the state is set to driving here.
            tw->Create<GameManager>("GameManager").TpsStatus = PlayerStatus::CarDriving;
            explosion = &tw->CreateGameObject("Explosion");
            explosion->SetActive(false);
            enemy = &tw->CreateGameObject("Enemy");
            enemy->SetTag("AiCar");
            // The box is 4.4 long, so its near face lies at z = 12 - 2.2 = 9.8. Its underside is
            // at 0.8 - 0.7 = 0.1, just above the ground.
            enemy->transform().SetPosition({0, 0.8f, 12});
            enemy->AddComponent<engine::BoxCollider>()->SetSize({2, 1.4f, 4.4f});
            enemy->AddComponent<engine::Rigidbody>()->SetMass(30000);  // barely moves when pushed
            auto& frame = tw->CreateGameObject("Frame", &enemy->transform());
            health = enemy->AddComponent<DamagManager>();
            health->healthBar = tw->CreateGameObject("Bar", &frame.transform()).AddComponent<engine::Image>();
            health->InstialteCar = explosion;
        });
        car = vehicle::BuildCar(tw.world(), "PlayerCar", {0, 0.6f, 0}, engine::Quaternion{1, 0, 0, 0}, {},
                                [](vehicle::BuiltCar& c) {
                                    c.root->SetTag("Player");
                                    c.controller->engineRunning = true;
                                    // Hands the inputs to the test, which sets them itself in Gas.
                                    c.controller->externalController = true;
                                    c.root->AddComponent<VehicleProperties_CV>();
                                });
        // Half a second for both cars to settle before any gas is given.
        tw.Step(25);
    }
    void Gas(int steps) {
        for (int i = 0; i < steps; ++i) {
            // The input is given anew before every step, at a steady 0.6 gas with no steering or
            // braking.
            car.controller->SetInputs(0.6f, 0, 0, 0);
            rig.tw.Step();
        }
    }

    GameplayRig rig;
    engine::GameObject *enemy = nullptr, *explosion = nullptr;
    DamagManager* health = nullptr;
    vehicle::BuiltCar car;
};

TEST(EnemyRam, OneSecondOfPushingDrainsAboutFortyTwoAndZeroExplodesIt) {
    RamRig ram;
    // Drives one step at a time and stops at the first loss of health, so the measurement starts
    // with the contact. The cap of 300 steps, 6 s, makes a car that never arrives fail the test
    // instead of hanging it.
    for (int i = 0; i < 300 && ram.health->currentHp == 100; ++i) ram.Gas(1);
    ASSERT_LT(ram.health->currentHp, 100) << "the car reached the enemy";
    const float before = ram.health->currentHp;
    ram.Gas(50);
    // 50 steps at 1 / 1.2 each give 41.67. The tolerance of 2.5 equals three steps, room for
    // moments when the bouncing cars lose contact.
    EXPECT_NEAR(before - ram.health->currentHp, 41.67f, 2.5f);

    // About 57 health is left, some 70 steps of steady contact, so 200 leaves ample room.
    for (int i = 0; i < 200 && !ram.health->dead(); ++i) ram.Gas(1);
    ASSERT_TRUE(ram.health->dead());
    EXPECT_EQ(ram.rig.level->currentobjective, 1);
    EXPECT_FALSE(ram.rig.hud->controls->activeSelf());
    // Just past the one-second delay between destruction and explosion.
    ram.rig.tw.StepSeconds(1.05);
    EXPECT_TRUE(ram.explosion->activeSelf());
    EXPECT_TRUE(ram.rig.hud->controls->activeSelf());
}

}  // namespace
}  // namespace gameplay_test
