// Collisions of cars with the game's rules: the collision step of a real
// car driven into a wall (ignored on foot, free without the damage flag,
// costing health with it), and bait cars that start a pursuit when rammed.

#include <gtest/gtest.h>

#include <algorithm>

#include "GameplayRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "game/gameplay/CarCollisionManager.h"
#include "game/gameplay/CarCollisionStep.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/Playerhitcar.h"
#include "game/gameplay/SpawnTemplate.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "game/gameplay/damgePart.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestWorld.h"

namespace gameplay_test {
namespace {

using engine::Vector3;

// A car with crash sounds, health and a follow camera, 30 m from a wall,
// the walking switch holding `status`, and unless `inUse` a level manager
// whose car in use is another one.
struct WallRig {
    WallRig(PlayerStatus status, bool takedamege, bool inUse) {
        tw->Construct([&] {
            auto& ground = tw->CreateGameObject("Ground");
            // The slab is 1 m thick and centred at -0.5, so its top lies at height 0.
            ground.transform().SetPosition({0, -0.5f, 0});
            ground.AddComponent<engine::BoxCollider>()->SetSize({600, 1, 600});
            auto& wall = tw->CreateGameObject("Wall");
            // The wall is 1 m thick and centred at z = 30, so the car meets its face at 29.5;
            // being 2 m high and centred at 1, it stands on the ground.
            wall.transform().SetPosition({0, 1, 30});
            wall.AddComponent<engine::BoxCollider>()->SetSize({20, 2, 1});
            game = &tw->Create<GameManager>("GameManager");
            game->TpsStatus = status;
            camera = &tw->Create<vehicle::VehicleCamera>("VehicleCamera");
            // Without a level manager no other car is named as the one in use, so the rammed car
            // counts as the player's. This one names a different car.
            if (!inUse) tw->Create<LevelManager_CV>("LevelManager").SelectedPlayer = &tw->CreateGameObject("OtherCar");
        });
        car = vehicle::BuildCar(tw.world(), "Car", {0, 0.6f, 0}, engine::Quaternion{1, 0, 0, 0}, {},
                                [&](vehicle::BuiltCar& c) {
                                    c.root->SetTag("Player");
                                    c.controller->engineRunning = true;
                                    c.controller->externalController = true;
                                    c.controller->takedamege = takedamege;
                                    // The controller gets a clip and a source of its own because
                                    // the test counts the one-shots started on that source.
                                    c.controller->crashClips.push_back(
                                        engine::AudioClip::Create("crash", 1, 8000, std::vector<float>(8000, 0.1f)));
                                    c.controller->crashSound = c.root->AddComponent<engine::AudioSource>();
                                    c.controller->followCamera = camera;
                                    health = c.root->AddComponent<Playerhitcar>();
                                });
        camera->playerCar = &car.root->transform();
        // Attaches the game's collision rules to the finished car. It has to happen before the
        // drive, as the crash sounds, damage and shake under test come from this step.
        gameplay::HookCollisionStep(*car.controller);
        tw.Step(30);  // settle on the wheels
    }
    // Full throttle into the wall; the strongest camera shake seen.
    float RamTheWall() {
        float shake = 0;
        // Runs 360 frames and gives the throttle again on each. The largest values are kept, since
        // a shake may have faded and a sound may have ended by the last frame.
        for (int i = 0; i < 6 * 60; ++i) {
            car.controller->SetInputs(1, 0, 0, 0);
            tw.Step();
            shake = std::max(shake, camera->shakeAmount());
            sounds = std::max(sounds, car.controller->crashSound->oneShotCount());
        }
        return shake;
    }

    testing_support::TestWorld tw;
    GameManager* game = nullptr;
    vehicle::VehicleCamera* camera = nullptr;
    vehicle::BuiltCar car;
    Playerhitcar* health = nullptr;
    // Most crash one-shots seen at once, filled in by RamTheWall beside the shake it returns.
    size_t sounds = 0;
};

TEST(CollisionStep, ARealCarRammingAWall) {
    struct Case {
        const char* name;
        PlayerStatus status;
        bool takedamege;
        bool inUse;
        // What the crash must cause: a crash sound, lost health and a shaken camera.
        bool sounds, damaged, shaken;
    };
    // On foot all three effects are off. Without the damage flag the sound remains. A car that is
    // not in use still sounds and shakes the camera but keeps its health, so the rows show that
    // the three effects have separate conditions.
    for (const Case& c : {
             Case{"on foot", PlayerStatus::ThirdPerson, true, true, false, false, false},
             Case{"driving without the damage flag", PlayerStatus::CarDriving, false, true, true, false, false},
             Case{"driving with it", PlayerStatus::CarDriving, true, true, true, true, true},
             Case{"a car not in use while another is driven", PlayerStatus::CarDriving, true, false, true, false, true},
         }) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, so health starts full and the sound count at 0.
        WallRig rig(c.status, c.takedamege, c.inUse);
        const float shake = rig.RamTheWall();
        // Without this, the cases that expect no effect would also pass if the car never got
        // there. The limit is below 29.5 because the position is the car's root, and its nose
        // touches first.
        EXPECT_GT(rig.car.root->transform().position().z, 25) << "the car reached the wall";
        EXPECT_EQ(rig.sounds > 0, c.sounds);
        EXPECT_EQ(rig.health->currentHealth < 100, c.damaged);
        EXPECT_EQ(shake > 0, c.shaken);
        // Health falls in steps of 2, so the loss must be even: 94 left gives 6 % 2 = 0, while 95
        // would give 5 % 2 = 1.
        if (c.damaged) {
            EXPECT_EQ(static_cast<int>(100 - rig.health->currentHealth) % 2, 0) << "2 per hard hit";
        }
    }
}

// --- Bait cars ---------------------------------------------------------------------

struct BaitRig {
    // Build runs from within the rig's own construction, before its objects wake, and the frame
    // after that lets them start.
    BaitRig() : rig({.beforeWake = [this](GameplayRig& r) { Build(r); }}) { rig.tw.Step(); }
    // Works through the parameter and not the rig member, which is still being constructed at this
    // point.
    void Build(GameplayRig& r) {
        auto& tw = r.tw;
        game = &tw->Create<GameManager>("GameManager");
        engine::GameObject& police = tw->CreateGameObject("PoliceCarAi");
        police.SetActive(false);
        // The police object stays inactive and carries a template whose function makes a new
        // "Pursuer" in the given world.
        police.AddComponent<SpawnTemplate>()->prefab = {
            "Pursuer", [](engine::World& w) -> engine::GameObject& { return w.CreateGameObject("Pursuer"); }};
        r.manager->PoliceCarAi = &police;
        folder = &tw->CreateGameObject("AiFolder");
        r.manager->AiFolder = &folder->transform();
        r.hud->Damgeui->Policelight = &tw->CreateGameObject("PoliceLight", &r.hud->Damgeui->transform());
        r.hud->Damgeui->Policelight->SetActive(false);
        bait = &tw->CreateGameObject("BaitCar");
        // A position away from the origin and a quarter turn, so a pursuer left at default
        // placement cannot pass for one placed on the bait.
        bait->transform().SetPositionAndRotation({5, 0, 50}, engine::math::Euler(Vector3{0, 90, 0}));
        trap = bait->AddComponent<CarCollisionManager>();
        trap->isCarhit = true;
        player = &tw->CreateGameObject("Rammer");
        player->SetTag("Player");
        other = &tw->CreateGameObject("Bystander");
        other->SetTag("TrafficCar");
    }
    // Calls the handler with a hand-made collision in which only the other object is filled in,
    // then runs a frame for what follows from it. No physics contact is needed.
    void HitBy(engine::GameObject& by) {
        engine::Collision collision;
        collision.gameObject = &by;
        trap->OnCollisionEnter(collision);
        rig.tw.Step();
    }
    // FirstCar holds true until a pursuit begins, so its negation serves as the sign of one.
    bool pursuing() { return !rig.manager->FirstCar; }

    GameManager* game = nullptr;
    engine::GameObject *folder = nullptr, *bait = nullptr, *player = nullptr, *other = nullptr;
    CarCollisionManager* trap = nullptr;
    // Must stay the last member. Its construction calls Build, which fills the pointers above;
    // declared earlier, it would run first and their null initialisers would then wipe what Build
    // had set.
    GameplayRig rig;
};

TEST(BaitCar, RammedWhileDrivingItTurnsIntoAPursuit) {
    BaitRig b;
    b.game->TpsStatus = PlayerStatus::CarDriving;
    b.HitBy(*b.player);
    EXPECT_TRUE(b.pursuing());
    EXPECT_TRUE(b.rig.manager->PoliceCarAi->activeSelf());
    EXPECT_FALSE(b.bait->activeSelf());
    EXPECT_EQ(b.bait->name(), "PoliceCar");
    EXPECT_TRUE(b.rig.hud->Damgeui->Policelight->activeSelf());
    // Stops here if no pursuer was made, because the next line takes the first child.
    ASSERT_EQ(b.folder->transform().childCount(), 1u);
    const engine::Transform& pursuer = *b.folder->transform().children()[0];
    EXPECT_EQ(pursuer.position(), (Vector3{5, 0, 50}));
    // Rotations are compared by the angle between them, which leaves room for rounding; the
    // position is expected to match exactly.
    EXPECT_LT(engine::math::Angle(pursuer.rotation(), b.bait->transform().rotation()), 0.01f);
}

// Each row breaks just one of the three conditions for a pursuit (driving, an armed bait, a hit by
// the player's car) and keeps the other two, so a dropped check would fail its own row.
TEST(BaitCar, NothingHappensOnFootUnarmedOrHitByAnotherCar) {
    struct Case {
        const char* name;
        PlayerStatus status;
        bool armed;
        bool byPlayer;
    };
    for (const Case& c : {Case{"on foot", PlayerStatus::ThirdPerson, true, true},
                          Case{"not a bait", PlayerStatus::CarDriving, false, true},
                          Case{"hit by traffic", PlayerStatus::CarDriving, true, false}}) {
        SCOPED_TRACE(c.name);
        BaitRig b;
        b.game->TpsStatus = c.status;
        // Overrides the armed state that Build sets, before the hit is delivered.
        b.trap->isCarhit = c.armed;
        b.HitBy(c.byPlayer ? *b.player : *b.other);
        EXPECT_FALSE(b.pursuing());
        EXPECT_TRUE(b.bait->activeSelf());
        EXPECT_EQ(b.folder->transform().childCount(), 0u);
        EXPECT_FALSE(b.rig.hud->Damgeui->Policelight->activeSelf());
    }
}

}  // namespace
}  // namespace gameplay_test
