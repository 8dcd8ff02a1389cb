// Health in the real "GamePlay_KT" scene: the driven car pays for hard hits,
// smokes at 20, is wrecked at 0 with the pursuit called off and the repair
// panel open, and the repair for coins needs more than 1200 of them.

#include <gtest/gtest.h>

#include "SceneStart.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/Playerhitcar.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "game/gameplay/damgePart.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestWorld.h"

namespace content_test {
namespace {

// Loads mode 0, level 2 and keeps raw pointers to the driven car's parts and the damage display,
// so a test can hit the car and read the result. The pointers belong to the loaded scene and hold
// only while it stays loaded. The constructor uses EXPECT because a gtest ASSERT returns from its
// function, which a constructor does not allow.
struct DamageScene {
    DamageScene() {
        PrefsManager::SetProfileFill(1);
        EXPECT_TRUE(StartChallengeLevel(tw, 0, 2));
        manager = LevelManager_CV::instace.get();
        car = manager->SelectedPlayer->GetComponent<vehicle::VehicleController>();
        health = manager->SelectedPlayer->GetComponent<Playerhitcar>();
        ui = UiManagerObject_CV::instance->Damgeui.get();
    }
    // Deals all the hits within one frame, then steps once so that the display and the effects are
    // read after the game has had an update.
    void Hits(int count) {
        for (int i = 0; i < count; ++i) health->Givedamge();
        tw.Step();
    }

    testing_support::TestWorld tw;
    LevelManager_CV* manager = nullptr;
    vehicle::VehicleController* car = nullptr;
    Playerhitcar* health = nullptr;
    damgePart* ui = nullptr;
};

TEST(DamageScene, EveryPlayerCarCarriesHealthAndCrashSounds) {
    DamageScene scene;
    for (const auto& object : scene.manager->Players) {
        SCOPED_TRACE(object->name());
        const auto* controller = object->GetComponent<vehicle::VehicleController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_TRUE(controller->takedamege);
        EXPECT_FALSE(controller->crashClips.empty());
        EXPECT_TRUE(controller->crashSound);
        ASSERT_NE(object->GetComponent<Playerhitcar>(), nullptr);
        EXPECT_TRUE(object->GetComponent<Playerhitcar>()->smokke);
        EXPECT_TRUE(object->GetComponent<Playerhitcar>()->Expoled);
    }
}

TEST(DamageScene, SmokingAtTwentyWreckedAtZeroRepairedForCoins) {
    DamageScene scene;
    // The pointers come from component lookups, so a missing one ends the test here instead of
    // crashing it on the first dereference.
    ASSERT_NE(scene.health, nullptr);
    ASSERT_NE(scene.ui, nullptr);
    EXPECT_EQ(scene.ui->healthText->text(), "100");
    // Forty hits take the display from 100 to 20, which is two points a hit. The ten hits further
    // down therefore land exactly on 0.
    scene.Hits(40);
    EXPECT_EQ(scene.ui->healthText->text(), "20");
    EXPECT_TRUE(scene.health->smokke->activeInHierarchy());
    EXPECT_TRUE(scene.ui->repaiirebutton->activeSelf());

    engine::GameObject& pursuer = scene.tw->CreateGameObject("Pursuer", scene.manager->AiFolder.get());
    // The reference tests false once its object is destroyed, which lets the test see that the
    // wreck removed the pursuer under AiFolder without touching a dead object.
    const engine::Ref<engine::GameObject> pursuerRef(&pursuer);
    // The police car and the engine are switched on first, so that finding them off after the
    // wreck shows that the wreck did it.
    scene.manager->PoliceCarAi->SetActive(true);
    scene.car->engineRunning = true;
    scene.Hits(10);
    EXPECT_EQ(scene.ui->healthText->text(), "0");
    EXPECT_TRUE(scene.health->cardestroy);
    EXPECT_TRUE(scene.ui->repairepenel->activeInHierarchy());
    EXPECT_TRUE(scene.health->Expoled->activeInHierarchy());
    EXPECT_FALSE(pursuerRef);
    EXPECT_FALSE(scene.manager->PoliceCarAi->activeSelf());
    EXPECT_FALSE(scene.car->engineRunning);

    // Exactly 1200 is refused: the no-cash panel opens, the car stays wrecked and the balance is
    // untouched.
    PrefsManager::SetCoinsValue(1200);
    scene.manager->RepairNowcoin();
    scene.tw.Step();
    EXPECT_TRUE(scene.ui->nocashpanel->activeInHierarchy());
    EXPECT_TRUE(scene.health->cardestroy);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1200);

    // One coin more is enough. The repair takes 1200 and leaves 1, so the price is 1200 but the
    // balance has to exceed it.
    PrefsManager::SetCoinsValue(1201);
    scene.manager->RepairNowcoin();
    scene.tw.Step();
    EXPECT_FALSE(scene.health->cardestroy);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1);
    EXPECT_EQ(scene.ui->healthText->text(), "100");
    // A repair has to undo the whole wreck: panel, explosion and smoke go away, and the engine
    // that the wreck stopped runs again.
    EXPECT_FALSE(scene.ui->repairepenel->activeInHierarchy());
    EXPECT_FALSE(scene.health->Expoled->activeInHierarchy());
    EXPECT_FALSE(scene.health->smokke->activeInHierarchy());
    EXPECT_TRUE(scene.car->engineRunning);
}

}  // namespace
}  // namespace content_test
