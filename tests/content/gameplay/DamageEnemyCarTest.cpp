// The enemy car a "wreck" objective is made of: hidden until its marker is
// shown, drives its route, shows its health over the roof, smokes and burns as
// it weakens, and leaves a burning wreck where it stood.

#include <gtest/gtest.h>

#include "content/gameplay/DamageEnemyCar.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/gameplay/DamagManager.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestWorld.h"

namespace content_test {
namespace {

using engine::Vector3;

struct EnemyCarScene {
    EnemyCarScene() {
        tw->Construct([&] {
            auto& ground = tw->CreateGameObject("Ground");
            ground.transform().SetPosition({0, -0.5f, 0});
            // The box is 1 thick and centred at -0.5, so its top lies at height 0. It reaches 200
            // each way from the origin, which leaves room for the whole route.
            ground.AddComponent<engine::BoxCollider>()->SetSize({400, 1, 400});
            parent = &tw->CreateGameObject("Level");
            marker = &content::gameplay::BuildEnemyCar(tw.world(), parent->transform(), "Objective1", {{10, 0, 20}, 90},
                                                       {{10, 0, 20}, {60, 0, 20}, {60, 0, 70}});
        });
        // The car and the wreck start out inactive, and the true makes the search include such
        // objects.
        car = tw->Find("Objective1Car", true);
        wreck = tw->Find("Objective1Wreck", true);
        // A car that wasn't found leaves health null, to be reported by the test's own checks
        // instead of crashing here.
        health = car ? car->GetComponent<DamagManager>() : nullptr;
    }
    // A part of the car (a direct child) is shown.
    bool Shown(const char* name) {
        const engine::Transform* part = car ? car->transform().Find(name) : nullptr;
        // Hidden parents count too: while the car is inactive none of its parts is shown, and a
        // part that doesn't exist also reads as not shown.
        return part && part->gameObject().activeInHierarchy();
    }

    testing_support::TestWorld tw;
    // Plain pointers to objects the world owns. The car is destroyed once it has become a wreck,
    // and its pointer must not be used after that.
    engine::GameObject *parent = nullptr, *marker = nullptr, *car = nullptr, *wreck = nullptr;
    DamagManager* health = nullptr;
};

TEST(EnemyCar, HiddenUntilItsObjectiveThenDrivesItsRouteAsAnAiCar) {
    EnemyCarScene scene;
    ASSERT_NE(scene.car, nullptr);
    ASSERT_NE(scene.wreck, nullptr);
    ASSERT_NE(scene.health, nullptr);
    EXPECT_FALSE(scene.marker->activeSelf());
    scene.tw.StepSeconds(1);
    EXPECT_FALSE(scene.car->activeSelf());

    scene.marker->SetActive(true);
    scene.tw.StepSeconds(4);
    EXPECT_TRUE(scene.car->activeSelf());
    EXPECT_EQ(scene.car->tag(), "AiCar");
    EXPECT_FLOAT_EQ(scene.health->currentHp, scene.health->TotalHp);
    EXPECT_GT(scene.car->GetComponent<vehicle::VehicleController>()->speed(), 10) << "under way";

    scene.marker->SetActive(false);  // the level moving on hides its markers
    // The marker only sets the car off. Hiding it again must not take the car along, or the target
    // would vanish as soon as the level moved on.
    scene.tw.Step();
    EXPECT_TRUE(scene.car->activeSelf());
}

TEST(EnemyCar, ItsBarShrinksAndItSmokesThenBurnsAsItWeakens) {
    EnemyCarScene scene;
    scene.marker->SetActive(true);
    scene.tw.Step(2);
    ASSERT_TRUE(scene.health->healthBar);
    engine::Transform* fill = scene.health->healthBar->transform().Find("Fill");
    ASSERT_NE(fill, nullptr);
    // Taken at full health, so the later widths can be checked as shares of it whatever the bar's
    // real size.
    const float full = fill->localScale().x;
    EXPECT_TRUE(scene.Shown("EnemyHud"));
    EXPECT_FALSE(scene.Shown("DamageSmoke"));

    struct Stage {
        float share;
        bool smoke, fire;
    };
    for (const Stage& stage : {Stage{0.7f, false, false}, Stage{0.5f, true, false}, Stage{0.2f, true, true}}) {
        SCOPED_TRACE(stage.share);
        // Damage takes an amount, not a target, so the step is worked out from the present health:
        // going from 0.7 to 0.5 takes off 0.2 of TotalHp. The stages must therefore run downward.
        scene.health->Damage(scene.health->currentHp - stage.share * scene.health->TotalHp);
        scene.tw.Step();
        EXPECT_NEAR(fill->localScale().x, full * stage.share, 1e-3f);
        EXPECT_EQ(scene.Shown("DamageSmoke"), stage.smoke);
        EXPECT_EQ(scene.Shown("DamageFire"), stage.fire);
    }
}

TEST(EnemyCar, AtZeroItLeavesABurningWreckWhereItStood) {
    EnemyCarScene scene;
    scene.marker->SetActive(true);
    scene.tw.StepSeconds(3);
    scene.health->Damage(1000);
    scene.tw.Step();
    EXPECT_FALSE(scene.Shown("EnemyHud"));
    // The wreck doesn't appear in the step that empties the health but about a second later, hence
    // the 1.05 seconds that follow.
    EXPECT_FALSE(scene.wreck->activeSelf());
    scene.tw.StepSeconds(1.05);
    EXPECT_TRUE(scene.wreck->activeSelf());
    // Read while the car still exists; it is gone after the next 0.3 seconds.
    const Vector3 stood = scene.car->transform().position();
    EXPECT_LT(glm::distance(scene.wreck->transform().position(), stood), 0.2f);
    // Turns false once its object is destroyed, which the plain pointer in the scene can't tell.
    const engine::Ref<engine::GameObject> car(scene.car);
    scene.tw.StepSeconds(0.3);
    EXPECT_FALSE(car);
    ASSERT_TRUE(scene.wreck->activeSelf());
    EXPECT_NE(scene.wreck->GetComponent<engine::BoxCollider>(), nullptr) << "still an obstacle";
    int playing = 0;
    for (auto* particles : scene.wreck->GetComponentsInChildren<engine::ParticleSystem>())
        playing += particles->isPlaying();
    EXPECT_EQ(playing, 3) << "blast, flames and smoke";
}

}  // namespace
}  // namespace content_test
