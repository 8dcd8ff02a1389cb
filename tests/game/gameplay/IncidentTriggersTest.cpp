// The level's incident triggers with a real car: speed gates, water and
// reset points, tumbling props, pursuit spawners, fail zones and the
// traffic/player handling switch.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameplayRig.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/ChangeWheelTrafficToPlayer.h"
#include "game/gameplay/DistanceCaculater.h"
#include "game/gameplay/Forwater.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/RestPosion.h"
#include "game/gameplay/SpawnTemplate.h"
#include "game/gameplay/SpeedChecker.h"
#include "game/gameplay/TumblingProp.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "game/gameplay/ontrigger.h"
#include "platform/traffic/TrafficAI.h"
#include "platform/traffic/TrafficCar.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleDashboard.h"
#include "platform/vehicle/WheelCollider.h"

namespace gameplay_test {
namespace {

using engine::Vector3;

// The rig with a drivable car in use on flat ground, the dashboard the
// speed checks read (held at a set speed) and the too-slow panel.
class Incidents : public testing::Test {
protected:
    // Pursuits::SetUp calls this first and then adds its own objects, so whatever is built here
    // already exists for every derived fixture.
    void SetUp() override {
        auto& ground = rig.tw->CreateGameObject("Ground");
        // The ground box is 1 thick and centred at -0.5, so its top face lies at y = 0 and heights
        // in the tests can be read as heights above ground.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>()->SetSize({1000, 1, 1000});
        car = vehicle::BuildCar(rig.tw.world(), "PlayerCar", {0, 0.6f, 0}, engine::Quaternion{1, 0, 0, 0}, {},
                                [](vehicle::BuiltCar& c) {
                                    // The tag matters beyond this fixture: "Player" is one of the
                                    // tags that knock a prop over, so the prop tests can pass
                                    // carCollider as it is.
                                    c.root->SetTag("Player");
                                    c.controller->engineRunning = true;
                                })
                  .controller;
        // The tests hand this collider straight to OnTriggerEnter in place of a physics contact,
        // so the car never has to reach a trigger.
        carCollider = car->GetComponent<engine::BoxCollider>();
        // This marks the car as the one being driven; a test sets the pointer to null to put the
        // player on foot.
        rig.manager->SelectedPlayer = &car->gameObject();
        rig.tw->Construct([&] {
            auto& dashboardObject = rig.tw->CreateGameObject("Dashboard");
            dashboard = dashboardObject.AddComponent<vehicle::VehicleDashboard>();
            dashboard->SetEnabled(false);  // holds the speed a test sets
            rig.manager->dashboardCanvas = &dashboardObject;
            auto& slow = rig.tw->CreateGameObject("ToslowPenel");
            // The panel starts hidden, so finding it active in a test proves that a gate opened
            // it.
            slow.SetActive(false);
            rig.hud->ToslowPenel = &slow;
            rig.hud->SpeedText = rig.tw->CreateGameObject("SpeedText", &slow.transform()).AddComponent<engine::Text>();
            auto& stranger = rig.tw->CreateGameObject("Stranger");
            // A plain box with no vehicle parts, 300 from the car, stands for anything that is not
            // the player's car.
            stranger.transform().SetPosition({0, 0, 300});
            strangerCollider = stranger.AddComponent<engine::BoxCollider>();
        });
        rig.tw.Step();
    }
    // The time scale is static and would carry over from a slow-motion test into the next one,
    // where StepSeconds waits would no longer mean the same.
    void TearDown() override { engine::Time::SetTimeScale(1); }

    // High above `at`, so only the calls of a test reach it, not the physics.
    template <class T>
    T& Trigger(const std::string& name, const Vector3& at = {}) {
        // The lambda fills this pointer, and the reference returned below relies on Construct
        // having run the lambda by the time it returns.
        T* trigger = nullptr;
        rig.tw->Construct([&] {
            auto& object = rig.tw->CreateGameObject(name);
            object.transform().SetPosition(at + Vector3{0, 100, 0});
            // The zone is 4 high and centred 100 above the given point. For a point at y = 0 it
            // spans 98 to 102, far over a car at 0.6.
            auto* zone = object.AddComponent<engine::BoxCollider>();
            zone->SetIsTrigger(true);
            zone->SetSize({10, 4, 10});
            // The component goes on last, when the object already has its position and its trigger
            // collider.
            trigger = object.AddComponent<T>();
        });
        return *trigger;
    }
    // Neither step is checked for null, so the rig's coin bar must have a Text on or below it.
    engine::Text& coinText() { return *rig.manager->coinBar->GetComponentInChildren<engine::Text>(true); }

    // The 600 second limit is far longer than any test here steps, so time-up cannot end the level
    // halfway through a check. The pointers below refer to objects in this rig's world and own
    // nothing.
    GameplayRig rig{{.limits = {600}}};
    vehicle::VehicleController* car = nullptr;
    engine::BoxCollider* carCollider = nullptr;
    engine::BoxCollider* strangerCollider = nullptr;
    vehicle::VehicleDashboard* dashboard = nullptr;
};

// --- Speed gates ------------------------------------------------------------------------

TEST_F(Incidents, ASpeedGateAt150PaysAfterASecondAndAHalfAndSlowsTheGame) {
    // A known balance makes the payment readable: 1000 before and 1150 after means the gate paid
    // 150.
    PrefsManager::SetCoinsValue(1000);
    auto& gate = Trigger<SpeedChecker>("SpeedGate");
    // Exactly 150 is the lowest speed that passes; the slow cases below go up to 149.4 and are
    // turned away.
    dashboard->KMH = 150;
    gate.OnTriggerEnter(*carCollider);
    // The two waits enclose the delay: nothing may have happened at 1.4 s, and all of it must have
    // by 1.6 s.
    rig.tw.StepSeconds(1.4);
    EXPECT_FALSE(rig.panel("RewadPanel").activeSelf());
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

    rig.tw.StepSeconds(0.2);
    EXPECT_TRUE(rig.panel("RewadPanel").activeSelf());
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1150);
    EXPECT_EQ(coinText().text(), "1150");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), SpeedChecker::kSlowMotion);
    EXPECT_FALSE(rig.hud->ToslowPenel->activeSelf());

    // The panel's give-up button ends the slow motion.
    rig.hud->Giveup();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

// One speed below the threshold and the exact message the panel must show for it.
struct SlowCase {
    float kmh;
    const char* text;
};

TEST_F(Incidents, BelowTheThresholdASpeedGateSaysHowSlowForThreeSeconds) {
    // The number has at least two digits, so 7 gives "07" and 0 gives "00", while 149.4 keeps all
    // three. The fractions stay below one half, so rounding and cutting off give the same text.
    const SlowCase cases[] = {{42.4f, "42 TO SLOW"}, {7, "07 TO SLOW"}, {0, "00 TO SLOW"}, {149.4f, "149 TO SLOW"}};
    // One gate serves all the cases, so it must work again after each message. Every case waits
    // 2.9 + 0.2 = 3.1 s, which closes the panel before the next entry.
    auto& gate = Trigger<SpeedChecker>("SpeedGate");
    PrefsManager::SetCoinsValue(500);
    for (const SlowCase& c : cases) {
        SCOPED_TRACE(c.text);
        dashboard->KMH = c.kmh;
        gate.OnTriggerEnter(*carCollider);
        EXPECT_TRUE(rig.hud->ToslowPenel->activeSelf());
        EXPECT_EQ(rig.hud->SpeedText->text(), c.text);
        rig.tw.StepSeconds(2.9);
        EXPECT_TRUE(rig.hud->ToslowPenel->activeSelf());
        rig.tw.StepSeconds(0.2);
        EXPECT_FALSE(rig.hud->ToslowPenel->activeSelf());
    }
    // The wait is longer than the 1.5 s reward delay, so a payment wrongly queued by the last case
    // would show up here.
    rig.tw.StepSeconds(2);
    EXPECT_FALSE(rig.panel("RewadPanel").activeSelf());
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 500);
}

TEST_F(Incidents, ASpeedGateIgnoresOtherCarsAndSaysNothingWithNoCarDriven) {
    auto& gate = Trigger<SpeedChecker>("SpeedGate");
    // The stranger enters at 200, which would pay the player, and then at 40, which would open the
    // too-slow panel. Neither may happen.
    dashboard->KMH = 200;
    gate.OnTriggerEnter(*strangerCollider);
    dashboard->KMH = 40;
    gate.OnTriggerEnter(*strangerCollider);
    // Two seconds outlast the reward delay, so the 200 entry has had time to pay if it was going
    // to.
    rig.tw.StepSeconds(2);
    EXPECT_FALSE(rig.panel("RewadPanel").activeSelf());
    EXPECT_FALSE(rig.hud->ToslowPenel->activeSelf());

    rig.manager->SelectedPlayer = nullptr;  // on foot
    // The dashboard still reads 40 and the collider is the player's own, so only the cleared
    // SelectedPlayer keeps the panel shut.
    gate.OnTriggerEnter(*carCollider);
    EXPECT_FALSE(rig.hud->ToslowPenel->activeSelf());
}

// --- Water and reset points ------------------------------------------------------------------

TEST_F(Incidents, WaterBeforeAnyResetPointPutsTheCarAtTheOriginUprightAndAtRest) {
    // The car is placed away from the origin and turned by 90 degrees, where w is about 0.71, so
    // that both the move and the turn back can be seen.
    car->ResetCar({40, 0.6f, 40}, engine::math::Euler(Vector3{0, 90, 0}));
    rig.tw.Step(5);
    // Without this speed the check for zero velocity at the end would prove little.
    car->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 12});
    Trigger<Forwater>("Water", {40, 0, 40}).OnTriggerEnter(*carCollider);
    const engine::Transform& pose = car->transform();
    EXPECT_EQ(pose.position(), Vector3(0));
    // The comparison below would fail on NaN as well; this check names the cause when the restored
    // rotation is not a valid one.
    EXPECT_FALSE(std::isnan(pose.rotation().w));
    // A w of 1 is the identity rotation: upright, with no heading left over from the 90 degree
    // turn.
    EXPECT_NEAR(pose.rotation().w, 1, 1e-5f);
    EXPECT_EQ(car->GetComponent<engine::Rigidbody>()->velocity(), Vector3(0));
}

TEST_F(Incidents, WaterPutsTheCarBackAtThePoseTheLastResetPointRecorded) {
    auto& point = Trigger<RestPosion>("ResetPoint", {60, 0, 20});
    auto& water = Trigger<Forwater>("Water", {200, 0, 200});
    const engine::Quaternion east = engine::math::Euler(Vector3{0, 90, 0});
    // The car has to stand at the point before the call, because the point records the car's pose
    // and not its own: the height checked below is 0.6, the car's.
    car->ResetCar({60, 0.6f, 20}, east);
    point.OnTriggerEnter(*carCollider);
    EXPECT_FALSE(point.gameObject().activeSelf());
    EXPECT_EQ(rig.manager->LastPosition, Vector3(60, 0.6f, 20));

    // Leaving records the pose again and shows the point.
    car->ResetCar({66, 0.6f, 20}, east);
    // The car has moved from x = 60 to 66 between entry and exit, so the position water restores
    // tells which of the two records was used. The exit call also has to work while the point is
    // hidden.
    point.OnTriggerExit(*carCollider);
    EXPECT_TRUE(point.gameObject().activeSelf());

    // Both place and heading now differ from the recorded pose, so the water has to restore the
    // two of them.
    car->ResetCar({200, 0.6f, 200}, engine::math::Euler(Vector3{0, 180, 0}));
    rig.tw.Step(3);
    car->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 20});
    // Water must clear the spin as well as the speed, or the car would arrive at the reset point
    // still turning.
    car->GetComponent<engine::Rigidbody>()->SetAngularVelocity({0, 2, 0});
    water.OnTriggerEnter(*carCollider);
    EXPECT_EQ(car->transform().position(), Vector3(66, 0.6f, 20));
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1;
    // the absolute value accepts both.
    EXPECT_NEAR(std::abs(glm::dot(car->transform().rotation(), east)), 1, 1e-4f);
    EXPECT_EQ(car->GetComponent<engine::Rigidbody>()->velocity(), Vector3(0));
    EXPECT_EQ(car->GetComponent<engine::Rigidbody>()->angularVelocity(), Vector3(0));
}

TEST_F(Incidents, WaterLeavesOtherCarsAndAParkedCarAlone) {
    auto& water = Trigger<Forwater>("Water", {100, 0, 0});
    // The recorded point is far from where the car stands, so an unwanted reset could not go
    // unnoticed.
    rig.manager->LastPosition = {5, 0.6f, 5};
    car->ResetCar({100, 0.6f, 0}, engine::Quaternion{1, 0, 0, 0});
    water.OnTriggerEnter(*strangerCollider);
    EXPECT_EQ(car->transform().position(), Vector3(100, 0.6f, 0));
    car->SetEnabled(false);  // the player got out
    // The collider is the right one this time; the disabled controller is all that tells the water
    // to leave the car alone.
    water.OnTriggerEnter(*carCollider);
    EXPECT_EQ(car->transform().position(), Vector3(100, 0.6f, 0));
}

TEST_F(Incidents, WithTheOnFootManagerWaterActsOnlyWhileItsCarIsDriven) {
    GameManager* onFoot = nullptr;
    rig.tw->Construct([&] { onFoot = &rig.tw->Create<GameManager>("GameManager"); });
    // The water test needs both links: the manager has to name this car as its current one, and
    // its status decides whether the car counts as driven.
    onFoot->CurrentCar = &car->gameObject();
    auto& water = Trigger<Forwater>("Water", {100, 0, 0});
    rig.manager->LastPosition = {5, 0.6f, 5};
    car->ResetCar({100, 0.6f, 0}, engine::Quaternion{1, 0, 0, 0});

    onFoot->TpsStatus = PlayerStatus::ThirdPerson;  // got out, the car rolled in
    water.OnTriggerEnter(*carCollider);
    EXPECT_EQ(car->transform().position(), Vector3(100, 0.6f, 0));

    // The status is the only thing changed between the two entries, so it alone accounts for the
    // reset to the recorded point.
    onFoot->TpsStatus = PlayerStatus::CarDriving;
    water.OnTriggerEnter(*carCollider);
    EXPECT_EQ(car->transform().position(), Vector3(5, 0.6f, 5));
    // Instance is static and the manager belongs to this test's world, so it is cleared to let
    // later tests run without an on-foot manager.
    GameManager::Instance = nullptr;
}

// --- Fail zones -----------------------------------------------------------------------------

TEST_F(Incidents, AFailZoneFailsTheLevelForThePlayersCarOnly) {
    auto& zone = Trigger<ontrigger>("FailZone", {0, 0, 50});
    // The stranger has to go first: once the player's car has ended the level, a wrong reaction to
    // the stranger could no longer be seen.
    zone.OnTriggerEnter(*strangerCollider);
    EXPECT_FALSE(rig.hud->levelEnded());
    zone.OnTriggerEnter(*carCollider);
    EXPECT_TRUE(rig.hud->levelEnded());
}

// --- Tumbling props ---------------------------------------------------------------------------

class Props : public Incidents {
protected:
    // Builds a complete prop at the given point and runs one step, so that it is in place before a
    // test knocks it.
    TumblingProp& Prop(const Vector3& at) {
        TumblingProp* prop = nullptr;
        rig.tw->Construct([&] {
            auto& object = rig.tw->CreateGameObject("Cone");
            object.transform().SetPosition(at);
            object.AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::shapes::Box());
            object.AddComponent<engine::MeshRenderer>();
            object.AddComponent<engine::BoxCollider>()->SetSize(Vector3{0.8f});  // stands on the ground
            // The prop has two box colliders: the solid one of 0.8 that rests on the ground, and
            // this trigger of 1.5 around it that a car enters first.
            auto* reach = object.AddComponent<engine::BoxCollider>();
            reach->SetIsTrigger(true);
            reach->SetSize(Vector3{1.5f});
            prop = object.AddComponent<TumblingProp>();
        });
        rig.tw.Step();
        return *prop;
    }
    // Looks along +Z from the origin.
    engine::Camera& camera = rig.tw->Create<engine::Camera>("Camera");
    // Each call creates a new object, so two calls with the same tag act as two different cars.
    engine::Collider& Tagged(const std::string& tag) {
        auto& object = rig.tw->CreateGameObject("Other" + tag);
        object.SetTag(tag);
        return *object.AddComponent<engine::BoxCollider>();
    }
};

TEST_F(Props, OnlyCarsKnockAPropOverAndOnlyOnceAtATime) {
    struct Case {
        std::string tag;
        bool knocks;
    };
    // "TrafficCar" is a near match for the accepted tags and the empty tag is an untagged object;
    // both must leave the prop standing.
    const Case cases[] = {{"Player", true}, {"Vehicle", true}, {"AiCar", true}, {"TrafficCar", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Each case gets a prop of its own, so a knock in one case cannot decide the result of the
        // next.
        TumblingProp& prop = Prop({0, 0.5f, -30});  // behind the camera
        prop.OnTriggerEnter(Tagged(c.tag));
        EXPECT_EQ(prop.knocked(), c.knocks);
        auto* body = prop.GetComponent<engine::Rigidbody>();
        // The body exists exactly when the prop was knocked. This is an ASSERT because the rest of
        // the loop body relies on that match.
        ASSERT_EQ(body != nullptr, c.knocks);
        if (!body) continue;
        EXPECT_FLOAT_EQ(body->mass(), TumblingProp::kMass);
        // A second car hits the prop while it is already down. It must not add another Rigidbody,
        // which the count below checks.
        prop.OnTriggerEnter(Tagged(c.tag));
        EXPECT_EQ(prop.gameObject().GetComponents<engine::Rigidbody>().size(), 1u);
    }
}

TEST_F(Props, AKnockedPropOutOfViewIsBackInPlaceWithinThreeSeconds) {
    // The camera at the origin looks along +Z, so a prop at z = -30 is behind it and free to
    // return.
    TumblingProp& prop = Prop({0, 0.5f, -30});
    prop.OnTriggerEnter(*carCollider);
    // The prop is moved and tilted by hand, so the test does not depend on how the physics would
    // have thrown it.
    prop.transform().SetPositionAndRotation({3, 0.2f, -33}, engine::math::Euler(Vector3{80, 0, 0}));
    rig.tw.StepSeconds(3.1);
    EXPECT_FALSE(prop.knocked());
    EXPECT_EQ(prop.transform().position(), Vector3(0, 0.5f, -30));
    EXPECT_NEAR(prop.transform().rotation().w, 1, 1e-5f);
    // The body added by the knock is gone again, which leaves the prop as it was before the first
    // hit.
    EXPECT_EQ(prop.GetComponent<engine::Rigidbody>(), nullptr);
}

TEST_F(Props, AKnockedPropInViewStaysDownUntilNoCameraSeesIt) {
    // At z = 20 the prop stands in front of the camera, both here and where it is put down at z =
    // 22.
    TumblingProp& prop = Prop({0, 0.5f, 20});
    prop.OnTriggerEnter(*carCollider);
    rig.tw.StepSeconds(0.2);
    const Vector3 fallen{2, 0.5f, 22};
    prop.transform().SetPosition(fallen);
    rig.tw.StepSeconds(7);  // the body has gone after 5 s, the prop still lies where it fell
    EXPECT_TRUE(prop.knocked());
    EXPECT_EQ(prop.GetComponent<engine::Rigidbody>(), nullptr);
    // The solid box has a half-height of 0.4, so lying flat its centre rests at y = 0.4. That is
    // 0.1 below the 0.5 it was given, within the tolerance of 0.15.
    EXPECT_NEAR(glm::length(prop.transform().position() - fallen), 0, 0.15f);  // settled on the ground

    // Switching the camera off takes the prop out of view without moving either of them, so
    // visibility is the one condition that changes.
    camera.SetEnabled(false);
    rig.tw.StepSeconds(3.1);
    EXPECT_FALSE(prop.knocked());
    EXPECT_EQ(prop.transform().position(), Vector3(0, 0.5f, 20));
}

// --- Pursuit spawners ------------------------------------------------------------------------

class Pursuits : public Incidents {
protected:
    void SetUp() override {
        // The base fixture must run first, since Drive needs its car and the spawners measure
        // their distance to it.
        Incidents::SetUp();
        rig.tw->Construct([&] {
            auto& police = rig.tw->CreateGameObject("PoliceCarAi");
            // The template is only a source for copies and stays inactive; it is not a pursuer
            // itself.
            police.SetActive(false);
            // The prefab is a name with a function that builds the copy. A bare tagged object is
            // enough here, because the tests look only at the number, the tag and the pose of the
            // copies.
            police.AddComponent<SpawnTemplate>()->prefab = {"Pursuer", [](engine::World& world) -> engine::GameObject& {
                                                                auto& copy = world.CreateGameObject("Pursuer");
                                                                copy.SetTag("PoliceCar");
                                                                return copy;
                                                            }};
            rig.manager->PoliceCarAi = &police;
            rig.manager->AiFolder = &rig.tw->CreateGameObject("AiFolder").transform();
        });
    }
    // Places a spawner turned by 180 degrees, a heading that a default pose would not have, so a
    // test can tell that a pursuer took it over.
    DistanceCaculater& Spawner(const Vector3& at) {
        DistanceCaculater* spawner = nullptr;
        rig.tw->Construct([&] {
            auto& object = rig.tw->CreateGameObject("Spawner");
            object.transform().SetPositionAndRotation(at, engine::math::Euler(Vector3{0, 180, 0}));
            spawner = object.AddComponent<DistanceCaculater>();
            spawner->MyTransform = &object.transform();
        });
        rig.tw.Step();
        return *spawner;
    }
    // Spawned copies become children of AiFolder, so its child count is the number of pursuers so
    // far.
    size_t pursuers() const { return rig.manager->AiFolder->childCount(); }
    // Moves the car at once and runs a single step, in which the spawners see the new distance.
    // Checks straight after Drive count on one step being enough.
    void Drive(const Vector3& to) {
        car->ResetCar(to, engine::Quaternion{1, 0, 0, 0});
        rig.tw.Step();
    }
};

TEST_F(Pursuits, NothingSpawnsBeforeAChaseHasStarted) {
    Spawner({0, 0, 100});
    // The car is only 10 m from the spawner, so distance cannot be the reason that nothing
    // appears.
    Drive({0, 0.6f, 90});
    rig.tw.StepSeconds(1);
    EXPECT_EQ(pursuers(), 0u);
}

TEST_F(Pursuits, AfterAChaseStartTheFirstSpawnerWithin150SpawnsOneAndTheOthersWait) {
    DistanceCaculater& near = Spawner({0, 0, 200});
    DistanceCaculater& far = Spawner({0, 0, 400});
    Drive({0, 0.6f, 0});
    rig.manager->FirstCar = false;  // a chase has started
    rig.tw.Step();
    EXPECT_EQ(pursuers(), 0u);  // 200 m away

    // The far spawner is 349 m away at this point, so only the near one can answer.
    Drive({0, 0.6f, 51});  // 149 m from the near spawner
    EXPECT_EQ(pursuers(), 1u);
    EXPECT_TRUE(near.CarSpawn);
    // Spawning sets FirstCar back to true. That flag is shared through the manager and is what
    // makes the other spawners wait.
    EXPECT_TRUE(rig.manager->FirstCar);
    engine::Transform& pursuer = *rig.manager->AiFolder->GetChild(0);
    EXPECT_EQ(pursuer.gameObject().tag(), "PoliceCar");
    EXPECT_EQ(pursuer.position(), Vector3(0, 0, 200));
    EXPECT_NEAR(engine::math::EulerAngles(pursuer.rotation()).y, 180, 0.01f);

    // The far one waits for the next chase start; the spent one never spawns again.
    Drive({0, 0.6f, 300});
    rig.tw.StepSeconds(1);
    EXPECT_EQ(pursuers(), 1u);
    EXPECT_FALSE(far.CarSpawn);
    rig.manager->FirstCar = false;
    // The far spawner is 130 m away and the near one 70 m. Both are in range with a chase started,
    // yet the count rises by just one, as the near one is spent.
    Drive({0, 0.6f, 270});
    EXPECT_EQ(pursuers(), 2u);
    EXPECT_TRUE(far.CarSpawn);
    rig.manager->FirstCar = false;
    // The car stands on the near spawner with a chase started again, and its CarSpawn flag still
    // keeps it from spawning.
    Drive({0, 0.6f, 200});
    rig.tw.StepSeconds(1);
    EXPECT_EQ(pursuers(), 2u);
}

TEST_F(Pursuits, InnerRadiiSpawnOnlyWhenTheSceneShrinksTheOuterOne) {
    DistanceCaculater& spawner = Spawner({0, 0, 100});
    // The four radii are set so that the two distances tried below fall on either side of Far
    // alone: 105 is beyond 90, and 85 is inside it.
    spawner.Maximainm = 10;
    spawner.Normal = 15;
    spawner.Far = 90;
    spawner.SoNear = 20;
    rig.manager->FirstCar = false;
    Drive({0, 0.6f, -5});  // 105 m: outside every radius
    EXPECT_EQ(pursuers(), 0u);
    // From z = -5 to z = 100 is 105 m. The 0.6 m height difference adds less than 0.002, well
    // within the tolerance.
    EXPECT_NEAR(spawner.Distance, 105, 0.01f);
    // At 85 m the car is still outside the radii of 10, 15 and 20, so Far is the one that lets the
    // pursuer spawn.
    Drive({0, 0.6f, 15});  // 85 m: inside Far, beyond SoNear
    EXPECT_EQ(pursuers(), 1u);
}

// --- Handling switch --------------------------------------------------------------------------

TEST(HandlingSwitch, TrafficAndPlayerHandlingAreExactOpposites) {
    testing_support::TestWorld tw;
    vehicle::BuiltCar car;
    ChangeWheelTrafficToPlayer* handling = nullptr;
    tw->Construct([&] {
        car = vehicle::BuildCar(tw.world(), "Car", {0, 0.6f, 0}, engine::Quaternion{1, 0, 0, 0});
        car.root->AddComponent<traffic::TrafficCar>();
        car.root->AddComponent<traffic::TrafficAI>();
        car.root->AddComponent<traffic::TrafficAntiRoll>();
        car.root->AddComponent<vehicle::AiCarController>();
        handling = car.root->AddComponent<ChangeWheelTrafficToPlayer>();
        // The loop walks over the addresses of the five part pointers and gives each its own child
        // object, since expectPlayer reads all five.
        for (auto* field : {&handling->TrafficCarCollider, &handling->PlayerCarCollider, &handling->PlayerCarWheel,
                            &handling->TrafficCarBody, &handling->PlayerCarBody})
            *field = &tw->CreateGameObject("Part", &car.root->transform());
    });
    // One flag describes the whole state: the traffic components and parts must equal !player, and
    // everything else must equal player. AiCarController belongs to the player side, despite its
    // name.
    const auto expectPlayer = [&](bool player) {
        EXPECT_EQ(car.root->GetComponent<traffic::TrafficCar>()->enabled(), !player);
        EXPECT_EQ(car.root->GetComponent<traffic::TrafficAI>()->enabled(), !player);
        EXPECT_EQ(car.root->GetComponent<traffic::TrafficAntiRoll>()->enabled(), !player);
        EXPECT_EQ(car.controller->enabled(), player);
        EXPECT_EQ(car.root->GetComponent<vehicle::AiCarController>()->enabled(), player);
        for (auto* wheel : car.wheels) EXPECT_EQ(wheel->enabled(), player);
        EXPECT_EQ(handling->TrafficCarCollider->activeSelf(), !player);
        EXPECT_EQ(handling->TrafficCarBody->activeSelf(), !player);
        EXPECT_EQ(handling->PlayerCarBody->activeSelf(), player);
        EXPECT_EQ(handling->PlayerCarCollider->activeSelf(), player);
        EXPECT_EQ(handling->PlayerCarWheel->activeSelf(), player);
    };
    handling->ChangeToAI();
    expectPlayer(false);
    // The value is stored and not compared with a fixed one, because each switch flips the engine
    // flag. Its state after a switch therefore depends on what it was before.
    const bool engineAfterAi = car.controller->engineRunning;
    handling->ChangeToPlayer();
    expectPlayer(true);
    EXPECT_NE(car.controller->engineRunning, engineAfterAi);  // toggled each way
}

}  // namespace
}  // namespace gameplay_test
