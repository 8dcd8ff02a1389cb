// Enemy cars: the health bar drained by pushing, destruction, the objective
// it completes and the explosion that follows; and the light damage model of
// AI cars.

#include <gtest/gtest.h>

#include <memory>

#include "GameplayRig.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "game/gameplay/DamagManager.h"
#include "game/gameplay/DamgeForAi.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/LevelProperties_KT.h"
#include "game/gameplay/SpawnTemplate.h"
#include "game/gameplay/UiManagerObject_CV.h"

namespace gameplay_test {
namespace {

// Pushes like the player's car in contact: time scale / 1.2 every physics step.
class Pusher : public engine::Behaviour {
    PATROL_OBJECT(Pusher, engine::Behaviour);
    engine::Ref<DamagManager> target;
    bool pushing = true;
    // At normal speed each step deals 1 / 1.2 = 0.833 damage, so 50 steps deal 41.67. The
    // reference tests false once the car has been removed, which ends the pushing without a call
    // on a dead object.
    void FixedUpdate() override {
        if (pushing && target) target->Damage(engine::Time::timeScale() / 1.2f);
    }
};
PATROL_REFLECT(Pusher) {}

// An enemy car (body, overhead display, bar inside its frame) and its
// explosion, waiting inactive beside it, in the small gameplay scene.
struct EnemyRig {
    // Everything is made in one Construct call, so the damage component wakes with its bar,
    // display and explosion already assigned. The pusher starts idle, and health changes only when
    // a test asks for it.
    explicit EnemyRig(float totalHp = 100, RigOptions options = {}) : rig(std::move(options)) {
        rig.tw->Construct([&] {
            explosion = &rig.tw->CreateGameObject("Explosion");
            explosion->SetActive(false);
            car = &rig.tw->CreateGameObject("Enemy");
            car->SetTag("AiCar");
            car->transform().SetPosition({12, 0, 40});
            body = car->AddComponent<engine::Rigidbody>();
            // There is no ground in this scene; with gravity on, the car would fall and spoil the
            // position and speed checks.
            body->SetUseGravity(false);
            hud = &rig.tw->CreateGameObject("Hud", &car->transform());
            // Starts hidden so that a test can see the car switch it on when it wakes.
            hud->SetActive(false);
            frame = &rig.tw->CreateGameObject("Frame", &hud->transform());
            bar = rig.tw->CreateGameObject("Bar", &frame->transform()).AddComponent<engine::Image>();
            damage = car->AddComponent<DamagManager>();
            damage->TotalHp = totalHp;
            damage->healthBar = bar;
            damage->hud = hud;
            damage->InstialteCar = explosion;
            pusher = &rig.tw->Create<Pusher>("Pusher");
            pusher->target = damage;
            pusher->pushing = false;
        });
        rig.tw.frameDt = 0.02;  // one physics step per frame
        rig.tw.Step();
    }
    // Pushes for `steps` physics steps.
    void Push(int steps) {
        // Pushing is on only while these steps run, so a test can step on afterwards without
        // dealing more damage. With the frame time set above, one frame is one push.
        pusher->pushing = true;
        rig.tw.Step(steps);
        pusher->pushing = false;
    }
    bool controlsShown() { return rig.hud->controls->activeSelf(); }

    // The world in here owns the objects below. The car is destroyed after its explosion, so its
    // raw pointer must not be followed after that.
    GameplayRig rig;
    engine::GameObject* car = nullptr;
    engine::GameObject* explosion = nullptr;
    engine::GameObject* hud = nullptr;
    engine::GameObject* frame = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::Image* bar = nullptr;
    DamagManager* damage = nullptr;
    Pusher* pusher = nullptr;
};

TEST(EnemyCarDamage, OneSecondOfPushingDrainsAboutFortyTwoHealthAndTheBar) {
    EnemyRig enemy;
    EXPECT_TRUE(enemy.hud->activeSelf()) << "shown when the car wakes";
    EXPECT_FLOAT_EQ(enemy.damage->currentHp, 100);
    EXPECT_FLOAT_EQ(enemy.bar->fillAmount(), 1);

    enemy.Push(50);
    // 50 steps of 0.833 take 41.67 off, which leaves 58.33 of 100 and the bar at 0.5833.
    EXPECT_NEAR(enemy.damage->currentHp, 100 - 41.67f, 0.05f);
    EXPECT_NEAR(enemy.bar->fillAmount(), 0.5833f, 0.001f);
    EXPECT_FALSE(enemy.damage->dead());
    EXPECT_EQ(enemy.rig.level->currentobjective, 0);
}

TEST(EnemyCarDamage, AtZeroItCompletesTheObjectiveExplodesAndGivesTheControlsBack) {
    EnemyRig enemy;
    // 119 steps deal 99.17 and leave 0.83. Step 120 would land on zero but for rounding, so the
    // test pushes two more, to 100.83, and doesn't depend on which one destroys the car.
    enemy.Push(119);
    ASSERT_FALSE(enemy.damage->dead());
    // Set just before destruction, so that the wreck has some speed to lose.
    enemy.body->SetVelocity({0, 0, 10});
    enemy.Push(2);
    ASSERT_TRUE(enemy.damage->dead());

    // At once: objective done, controls hidden, bar and display gone.
    EXPECT_EQ(enemy.rig.level->currentobjective, 1);
    // Completing the first objective hides Marker0 and shows the next marker.
    EXPECT_EQ(enemy.rig.Shown(), std::vector<std::string>{"Marker1"});
    EXPECT_FALSE(enemy.controlsShown());
    EXPECT_FALSE(enemy.hud->activeSelf());
    EXPECT_FALSE(enemy.frame->activeSelf());
    EXPECT_FALSE(enemy.explosion->activeSelf());

    enemy.rig.tw.Step(10);  // the wreck comes to rest
    // The bound is 7.29, a tenth taken off the speed three times over, and ten steps must bring it
    // below that.
    EXPECT_LT(glm::length(enemy.body->velocity()), 10 * 0.9f * 0.9f * 0.9f);
    EXPECT_FALSE(enemy.explosion->activeSelf());

    // 10 + 42 steps of 0.02 s make 1.04 s, just past the one-second delay.
    enemy.rig.tw.Step(42);  // 1 s after destruction
    EXPECT_TRUE(enemy.explosion->activeSelf());
    // The wreck may still be creeping, so the explosion only has to be near it.
    EXPECT_LT(glm::distance(enemy.explosion->transform().position(), enemy.car->transform().position()), 0.05f);
    EXPECT_TRUE(enemy.controlsShown());
    EXPECT_FALSE(enemy.rig.manager->StopPlayer);
    // Taken while the car still exists: the reference turns false when the car is removed, where a
    // raw pointer would dangle.
    const engine::Ref<engine::GameObject> car(enemy.car);
    // 11 steps are 0.22 s, just over the 0.2 s between explosion and removal.
    enemy.rig.tw.Step(11);
    EXPECT_FALSE(car) << "removed 0.2 s after the explosion";
    EXPECT_EQ(enemy.rig.level->currentobjective, 1) << "one objective per enemy";
}

TEST(EnemyCarDamage, FiftyHealthLastsAboutOnePointTwoSecondsOfContact) {
    EnemyRig enemy(50);
    // 58 steps deal 48.33 of the 50, and three more bring the total to 50.83. The zero point lies
    // at step 60, which is 1.2 s.
    enemy.Push(58);
    EXPECT_FALSE(enemy.damage->dead());
    enemy.Push(3);
    EXPECT_TRUE(enemy.damage->dead());
}

TEST(EnemyCarDamage, DamageAfterDeathChangesNothingAndExactlyZeroDestroys) {
    EnemyRig enemy(50);
    // A single hit of exactly 50 lands on zero without rounding, so it tests that zero itself
    // counts as destroyed.
    enemy.damage->Damage(50);
    ASSERT_TRUE(enemy.damage->dead()) << "a hit that lands on zero";
    EXPECT_EQ(enemy.rig.level->currentobjective, 1);

    // Both ways into destruction are tried again on a dead car. Health must stay at 0 instead of
    // going to -10, and the objective must not advance a second time.
    enemy.damage->Damage(10);
    enemy.damage->Death();
    EXPECT_FLOAT_EQ(enemy.damage->currentHp, 0);
    EXPECT_FLOAT_EQ(enemy.bar->fillAmount(), 0);
    EXPECT_EQ(enemy.rig.level->currentobjective, 1) << "the objective advances once";
}

TEST(EnemyCarDamage, TheLastEnemyOfALevelLeavesTheControlsHidden) {
    // With a single objective, destroying the car completes the level. The explosion still comes,
    // but it must not bring the controls back over the result panel.
    EnemyRig enemy(100, {.objectives = 1});
    enemy.damage->Damage(200);
    enemy.rig.tw.StepSeconds(1.5);
    EXPECT_TRUE(enemy.rig.panel("Complete").activeSelf());
    EXPECT_FALSE(enemy.controlsShown());
    EXPECT_TRUE(enemy.explosion->activeSelf());
}

TEST(EnemyCarDamage, APlayerWhoGotOutKeepsTheOnFootControls) {
    EnemyRig enemy;
    GameManager* game = nullptr;
    enemy.rig.tw->Construct([&] { game = &enemy.rig.tw->Create<GameManager>("GameManager"); });
    game->TpsStatus = PlayerStatus::CarDriving;
    enemy.damage->Damage(200);
    // The player leaves the car after the destruction and before the explosion a second later. The
    // controls must then stay hidden, so the state at the time of the explosion is what counts.
    game->TpsStatus = PlayerStatus::ThirdPerson;
    enemy.rig.tw.StepSeconds(1.5);
    EXPECT_TRUE(enemy.explosion->activeSelf());
    EXPECT_FALSE(enemy.controlsShown());
}

TEST(EnemyCarDamage, ACopyableExplosionIsCopiedWhereTheCarStood) {
    EnemyRig enemy;
    // With a template on it, the explosion object is not switched on; its factory makes a new
    // object instead, which the test finds by the name "Blast".
    enemy.explosion->AddComponent<SpawnTemplate>()->prefab = {
        "Blast", [](engine::World& w) -> engine::GameObject& { return w.CreateGameObject("Blast"); }};
    enemy.damage->Damage(200);
    enemy.rig.tw.StepSeconds(1.1);
    const engine::GameObject* blast = enemy.rig.tw->Find("Blast");
    ASSERT_NE(blast, nullptr);
    // The car has no gravity and was never given any speed, so its position can be compared
    // exactly.
    EXPECT_EQ(blast->transform().position(), (engine::Vector3{12, 0, 40}));
    EXPECT_FALSE(enemy.explosion->activeSelf()) << "the template itself stays put";
}

TEST(EnemyCarDamage, WithoutAnExplosionTheWreckStaysAndSlowsDown) {
    EnemyRig enemy;
    enemy.damage->InstialteCar = nullptr;
    enemy.body->SetVelocity({0, 0, 10});
    enemy.damage->Damage(200);
    // Two seconds run well past the 1.2 s after which a car with an explosion would have been
    // removed.
    enemy.rig.tw.StepSeconds(2);
    const engine::Ref<engine::GameObject> car(enemy.car);
    EXPECT_TRUE(car);
    EXPECT_LT(glm::length(enemy.body->velocity()), 0.01f);
}

// --- AI cars ---------------------------------------------------------------------

struct AiCarRig {
    // The smoke starts off and the tint starts at an alpha of 0.7, so the clearing on waking shows
    // as a change to 0. Only the player's car gets the "Player" tag; the wall stays untagged.
    AiCarRig() {
        tw->Construct([&] {
            car = &tw->CreateGameObject("Traffic");
            smoke = &tw->CreateGameObject("Smoke", &car->transform());
            smoke->SetActive(false);
            material = engine::Material::Create("Tint");
            material->SetColor({0.2f, 0.3f, 0.4f, 0.7f});
            damage = car->AddComponent<DamgeForAi>();
            damage->smokke = smoke;
            damage->bodyMaterial = material;
            player = &tw->CreateGameObject("PlayerCar");
            player->SetTag("Player");
            other = &tw->CreateGameObject("Wall");
        });
        tw.Step();
    }
    // Calls the collision handler directly, with only the other object filled in, so no physics
    // contact is needed and the number of hits is exact.
    void Hit(engine::GameObject& by, int times = 1) {
        engine::Collision collision;
        collision.gameObject = &by;
        for (int i = 0; i < times; ++i) damage->OnCollisionEnter(collision);
    }
    testing_support::TestWorld tw;
    engine::GameObject *car = nullptr, *smoke = nullptr, *player = nullptr, *other = nullptr;
    std::shared_ptr<engine::Material> material;
    DamgeForAi* damage = nullptr;
};

TEST(AiCarDamage, PlayerHitsTintTheBodyAndSmokeAtTwentyOthersCostNothing) {
    AiCarRig ai;
    EXPECT_FLOAT_EQ(ai.material->color().a, 0) << "clear when it wakes";
    EXPECT_FLOAT_EQ(ai.damage->currentHealth, 100);

    ai.Hit(*ai.other, 5);
    EXPECT_FLOAT_EQ(ai.damage->currentHealth, 100);
    EXPECT_FALSE(ai.damage->hit());

    // 200 hits cost 40 health, 0.2 each. The tint's alpha equals the share lost, 40 / 100 = 0.4.
    // The tolerances absorb the rounding of 200 small subtractions.
    ai.Hit(*ai.player, 200);
    EXPECT_NEAR(ai.damage->currentHealth, 60, 0.01f);
    EXPECT_NEAR(ai.material->color().a, 0.4f, 0.001f);
    EXPECT_FLOAT_EQ(ai.material->color().r, 0.2f) << "the tint keeps its colour";
    EXPECT_TRUE(ai.damage->hit());
    EXPECT_FALSE(ai.smoke->activeSelf());

    // 200 more hits would land on 20 give or take rounding; the extra one brings health to about
    // 19.8, surely past the smoke limit.
    ai.Hit(*ai.player, 201);
    EXPECT_LE(ai.damage->currentHealth, 20);
    EXPECT_TRUE(ai.smoke->activeSelf());

    // The reset has to undo all three effects: health, smoke and tint.
    ai.damage->resthelath();
    EXPECT_FLOAT_EQ(ai.damage->currentHealth, 100);
    EXPECT_FALSE(ai.smoke->activeSelf());
    EXPECT_FLOAT_EQ(ai.material->color().a, 0);
}

}  // namespace
}  // namespace gameplay_test
