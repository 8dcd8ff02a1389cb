// A driven car's pickups and contacts, and parking a car that was left in
// mid-air.

#include <gtest/gtest.h>

#include "OnFootRig.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/DamagManager.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "game/gameplay/VehicleProperties.h"
#include "game/gameplay/VehicleProperties_CV.h"
#include "game/gameplay/damgePart.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleDashboard.h"

namespace gameplay_test {
namespace {

// Reads the label under the coin bar, so a test can check the number on screen separately from the
// saved total. The result is dereferenced unchecked, so the bar must have a Text among its
// children.
std::string CoinText(GameplayRig& rig) {
    return rig.manager->coinBar->GetComponentInChildren<engine::Text>()->text();
}

// The speed limit is inclusive: 149 pays nothing and leaves time slowed, while 150 pays ten coins
// and puts the time scale back to 1. Each case builds its own rig, so no dashboard or coin label
// carries over.
TEST(VehicleState, ACheckpointPaysTenCoinsFromOneHundredAndFiftyKilometresAnHour) {
    struct Case {
        float kmh;
        int coins;
        float timeScale;
    };
    // The first two cases sit on either side of the limit; 212 shows that the reward does not grow
    // with speed.
    for (const Case& c : {Case{149, 0, 0.2f}, Case{150, 10, 1}, Case{212, 10, 1}}) {
        SCOPED_TRACE(c.kmh);
        OnFootRig foot;
        auto& dash = foot.rig.tw->CreateGameObject("Dashboard");
        auto* dashboard = dash.AddComponent<vehicle::VehicleDashboard>();
        foot.rig.manager->dashboardCanvas = &dash;
        auto& gate = foot.rig.tw->CreateGameObject("Gate");
        gate.SetTag("Check");
        auto* trigger = gate.AddComponent<engine::BoxCollider>();
        trigger->SetIsTrigger(true);
        PrefsManager::SetCoinsValue(100);
        // Start in slow motion, so that a return to normal speed can be told from a time scale
        // nobody touched.
        engine::Time::SetTimeScale(0.2f);

        // The speed is written straight to the dashboard and the handler is called by hand. No
        // world step runs in between, so the value stands when the gate reads it.
        dashboard->KMH = c.kmh;
        foot.properties->OnTriggerEnter(*trigger);
        EXPECT_EQ(PrefsManager::GetCoinsValue(), 100 + c.coins);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.timeScale);
        // The label is compared only after a payment, where 100 + 10 gives "110".
        if (c.coins) {
            EXPECT_EQ(CoinText(foot.rig), "110");
        }
        // The time scale is global and outlives the rig, so it is put back for whatever runs next.
        engine::Time::SetTimeScale(1);
    }
}

// A body with two colliders, like a car's, driven through a coin.
TEST(VehicleState, ACoinPaysOncePerPassAndComesBackFiveSecondsLater) {
    OnFootRig foot;
    auto& coin = foot.rig.tw->CreateGameObject("Coin");
    coin.SetTag("Coin");
    coin.transform().SetPosition({30, 1, 0});
    auto* trigger = coin.AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({2, 2, 2});
    auto& runner = foot.rig.tw->CreateGameObject("Runner");
    // The runner starts well short of the coin, whose box covers z from -1 to 1. At 10 units a
    // second for 1.2 s it travels 12 units, from -6 to 6, and ends clear on the far side.
    runner.transform().SetPosition({30, 1, -6});
    auto* body = runner.AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    // The boxes cover -1.9 to -0.1 and 0.1 to 1.9 along the runner, leaving a small gap. The coin
    // is therefore entered by two separate colliders in one pass, which must still pay only once.
    for (float z : {-1.0f, 1.0f}) {
        auto& part = foot.rig.tw->CreateGameObject("Part", &runner.transform());
        part.transform().SetLocalPosition({0, 0, z});
        part.AddComponent<engine::BoxCollider>()->SetSize({1.6f, 1, 1.8f});
    }
    // This component sits on the object with the rigidbody while the colliders are on its
    // children, so their trigger contacts have to reach it through the body.
    runner.AddComponent<VehicleProperties_CV>();
    PrefsManager::SetCoinsValue(0);
    // Puts the runner back at the given z, drives it through and stops it. Without the final stop
    // it would keep coasting during the waits that follow.
    const auto pass = [&](float from) {
        runner.transform().SetPosition({30, 1, from});
        body->SetVelocity({0, 0, 10});
        foot.rig.tw.StepSeconds(1.2);
        body->SetVelocity({0, 0, 0});
    };

    pass(-6);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 10) << "both colliders touched it";
    EXPECT_FALSE(coin.activeSelf());
    pass(-6);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 10) << "a hidden coin pays nothing";
    // The front box reaches the coin about 0.31 s into the first pass. After two passes and this
    // wait roughly 4.3 s have gone by since the pickup, so the coin is still hidden; the next 1.2
    // s carries it past 5 s.
    foot.rig.tw.StepSeconds(2.2);
    EXPECT_FALSE(coin.activeSelf());
    foot.rig.tw.StepSeconds(1.2);
    EXPECT_TRUE(coin.activeSelf()) << "5 s after the pickup";
    pass(-6);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 20);
}

TEST(VehicleState, EveryCollisionWithAnAiCarRaisesTheWantedLevelByAFifth) {
    OnFootRig foot;
    engine::Image& stars = *foot.rig.tw->CreateGameObject("Stars").AddComponent<engine::Image>();
    stars.SetFillAmount(0);
    foot.rig.hud->Damgeui->policestars = &stars;
    auto& aiCar = foot.rig.tw->CreateGameObject("Enemy");
    aiCar.SetTag("AiCar");
    auto& traffic = foot.rig.tw->CreateGameObject("Traffic");
    traffic.SetTag("TrafficCar");
    // Delivers contacts directly to the handler with only the other object filled in, so the count
    // is exact and does not depend on physics.
    const auto hit = [&](engine::GameObject& other, int times) {
        engine::Collision collision;
        collision.gameObject = &other;
        for (int i = 0; i < times; ++i) foot.properties->OnCollisionEnter(collision);
    };

    // Traffic goes first, while the fill is still zero, so even one wrongly counted hit would
    // show.
    hit(traffic, 3);
    EXPECT_FLOAT_EQ(stars.fillAmount(), 0);
    hit(aiCar, 1);
    EXPECT_FLOAT_EQ(stars.fillAmount(), 0.2f);
    // One hit plus four makes 5 × 0.2 = 1. The sum is built up in floats, hence the tolerance;
    // five further hits must not push it past 1.
    hit(aiCar, 4);
    EXPECT_NEAR(stars.fillAmount(), 1, 1e-5f) << "five are enough";
    hit(aiCar, 5);
    EXPECT_FLOAT_EQ(stars.fillAmount(), 1) << "ten fill it";
}

TEST(VehicleState, PushingAnEnemyCarDrainsItsHealthOnlyWhileTheCarIsDriven) {
    OnFootRig foot;
    auto& enemy = foot.rig.tw->CreateGameObject("Enemy");
    auto* health = enemy.AddComponent<DamagManager>();
    health->TotalHp = 100;
    // Called after TotalHp is set, so that currentHp starts at the full 100 the first check
    // expects.
    health->OnEnable();
    auto& bumper = foot.rig.tw->CreateGameObject("Bumper", &enemy.transform());
    bumper.SetTag("AiCar");
    engine::Collision contact;
    contact.gameObject = &bumper;
    const auto push = [&](int steps) {
        for (int i = 0; i < steps; ++i) foot.properties->OnCollisionStay(contact);
    };

    // The undriven case comes first, while health is untouched, so it can be compared with exactly
    // 100.
    foot.car->SetEnabled(false);
    push(50);
    EXPECT_FLOAT_EQ(health->currentHp, 100) << "a parked car pushes nothing";
    foot.car->SetEnabled(true);
    push(50);  // one second at 50 steps per second
    EXPECT_NEAR(health->currentHp, 100 - 41.67f, 0.05f);
}

// Follows one car through the whole sequence: held in the air, released level with landing drag,
// grounded, then held for good with its components switched off. The order of the checks matters,
// since each stage is only visible for a limited time.
TEST(VehicleState, ACarLeftInMidAirIsHeldThenLevelledAndSettledOnceItLands) {
    OnFootRig foot;
    foot.WalkToHandle();
    foot.GetIn();
    engine::Rigidbody& body = *foot.car->body();
    // The 12 degrees of roll give the levelling something to remove, and the yaw of 30 makes it a
    // general pose. Velocity is cleared so that the fall starts from rest.
    foot.car->transform().SetPositionAndRotation({0, 6, 0}, engine::math::Euler(engine::Vector3{0, 30, 12}));
    body.SetVelocity({0, 0, 0});
    // Two steps give the car time to notice that it has left the ground. The rest of the test
    // means nothing if it still counts as grounded, hence the ASSERT.
    foot.rig.tw.Step(2);
    ASSERT_FALSE(foot.properties->Grounded);

    foot.GetOut();
    EXPECT_TRUE(foot.rig.tw.LogContains("Grounded Car is in the Air"));
    EXPECT_TRUE(body.isKinematic()) << "held for 0.5 s";
    foot.rig.tw.StepSeconds(0.45);
    EXPECT_FALSE(body.isKinematic());
    EXPECT_NEAR(foot.car->transform().eulerAngles().z, 0, 0.01f) << "roll taken out";
    EXPECT_FLOAT_EQ(body.drag(), VehicleProperties_CV::kLandingDrag);
    EXPECT_TRUE(foot.rig.tw.LogContains("Grounded StartDebugging...."));

    // The landing time is not fixed, so it is polled every 0.1 s for up to 8 s. A car that never
    // lands fails the next ASSERT instead of looping for ever.
    for (int i = 0; i < 80 && !foot.properties->Grounded; ++i) foot.rig.tw.StepSeconds(0.1);
    ASSERT_TRUE(foot.properties->Grounded);
    // One more step lets the code waiting on Grounded see the change before the log is read.
    foot.rig.tw.Step();
    EXPECT_TRUE(foot.rig.tw.LogContains("Grounded is true True"));
    // 0.8 s and then 1.2 s after the landing was seen bracket the one-second delay. Polling may
    // notice the landing up to 0.1 s late, which both margins absorb.
    foot.rig.tw.StepSeconds(0.8);
    EXPECT_FALSE(body.isKinematic()) << "a second after touching down";
    foot.rig.tw.StepSeconds(0.4);
    EXPECT_TRUE(body.isKinematic());
    EXPECT_FALSE(foot.properties->enabled());
    EXPECT_FALSE(foot.car->enabled());
    EXPECT_GT(foot.car->transform().position().y, -0.3f) << "it came down on its wheels";
}

// Leaving the car starts the hold-and-land sequence, and getting back in must cancel it. The 4 s
// wait outlasts the 0.5 s hold and the one-second settling delay, with time for the fall, so a
// leftover stage would show as a frozen or disabled car.
TEST(VehicleState, GettingBackInWhileACarIsStillInTheAirLeavesItDrivable) {
    OnFootRig foot;
    foot.WalkToHandle();
    foot.GetIn();
    foot.car->transform().SetPosition({0, 6, 0});
    foot.rig.tw.Step(2);
    foot.GetOut();
    foot.GetIn();
    foot.rig.tw.StepSeconds(4);
    EXPECT_FALSE(foot.car->body()->isKinematic());
    EXPECT_TRUE(foot.properties->enabled());
    EXPECT_TRUE(foot.car->enabled());
    EXPECT_EQ(foot.game->TpsStatus, PlayerStatus::CarDriving);
}

// On the ground the components go off and the parking drag is applied at once, while the body is
// checked for being held only half a second later.
TEST(VehicleState, ACarParkedOnTheGroundStopsAndIsHeldWhereItStands) {
    OnFootRig foot;
    foot.WalkToHandle();
    foot.GetIn();
    // The car is left rolling at 8 units a second, so coming to rest is a real change and not its
    // starting state.
    foot.car->body()->SetVelocity({0, 0, 8});
    foot.rig.tw.Step(2);
    foot.GetOut();
    EXPECT_FALSE(foot.properties->enabled());
    EXPECT_FLOAT_EQ(foot.car->body()->drag(), VehicleProperties_CV::kParkedDrag);
    foot.rig.tw.StepSeconds(0.5);
    EXPECT_TRUE(foot.car->body()->isKinematic());
    EXPECT_LT(glm::length(foot.car->body()->velocity()), 0.5f);
    EXPECT_GT(foot.car->transform().position().y, -0.3f) << "still on its wheels";
}

// The older behaviour still on every car: its coin hides for 5 s, a stunt
// shows one of its effects, a fail trigger fails the level.
TEST(OlderVehicleBehaviour, CoinsStuntsAndFailTriggers) {
    OnFootRig foot;
    // Added beside the car's existing behaviour, and its handlers are called directly, so only
    // this component reacts to the triggers below.
    auto* older = foot.car->gameObject().AddComponent<VehicleProperties>();
    older->CurrentcarName = CarNamese::BlueRacer;
    // Three effects are offered, and the check after the stunt wants exactly one active without
    // caring which.
    for (int i = 0; i < 3; ++i) {
        auto& effect = foot.rig.tw->CreateGameObject("Stunt" + std::to_string(i));
        older->StuntEffect.emplace_back(&effect);
    }
    // Builds a trigger whose name and tag are both the given word. The object belongs to the
    // world, so the returned reference stays valid after the lambda ends.
    const auto trigger = [&](const char* tag) -> engine::Collider& {
        auto& object = foot.rig.tw->CreateGameObject(tag);
        object.SetTag(tag);
        auto* box = object.AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        return *box;
    };
    engine::Collider& coin = trigger("Coin");
    PrefsManager::SetCoinsValue(5);

    // Both calls come without a step between them: the first makes 5 + 10 = 15 and hides the coin.
    // Calling by hand bypasses physics, so the handler itself has to turn down the hidden coin.
    older->OnTriggerEnter(coin);
    older->OnTriggerEnter(coin);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 15) << "a hidden coin pays nothing";
    EXPECT_EQ(CoinText(foot.rig), "15");
    // 4.9 s and then 5.1 s bracket the five-second return.
    foot.rig.tw.StepSeconds(4.9);
    EXPECT_FALSE(coin.gameObject().activeSelf());
    foot.rig.tw.StepSeconds(0.2);
    EXPECT_TRUE(coin.gameObject().activeSelf());

    older->OnTriggerEnter(trigger("Stunt"));
    int shown = 0;
    for (const auto& effect : older->StuntEffect) shown += effect->activeSelf();
    EXPECT_EQ(shown, 1);

    // The logged line is expected to start with the car name set at the top of the test.
    older->OnTriggerEnter(trigger("Fail"));
    EXPECT_TRUE(foot.rig.panel("Fail").activeSelf());
    EXPECT_TRUE(foot.rig.tw.LogContains("BlueRacer Fail called from trigered"));
}

}  // namespace
}  // namespace gameplay_test
