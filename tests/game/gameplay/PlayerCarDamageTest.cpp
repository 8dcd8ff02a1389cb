// The player car's health: hard collisions, the smoking and wrecked states
// with their HUD indicators and pursuit call-off, and repair.

#include <gtest/gtest.h>

#include <memory>

#include "GameplayRig.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/Playerhitcar.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "game/gameplay/damgePart.h"
#include "platform/vehicle/VehicleController.h"

namespace gameplay_test {
namespace {

using engine::Color;

// The rig's car with its health, smoke and wreck effects, the HUD's damage
// indicators, and two pursuers in the level manager's folder.
struct PlayerCarRig {
    // Build runs while the rig member is still being constructed, so it works on the reference it
    // is handed and not on that member. The single step afterwards lets the first frame run before
    // a test looks at anything.
    PlayerCarRig() : rig({.beforeWake = [this](GameplayRig& r) { Build(r); }}) {
        rig.tw.frameDt = 0.02;
        rig.tw.Step();
    }
    void Build(GameplayRig& r) {
        auto& tw = r.tw;
        engine::GameObject& car = *r.cars[0];
        controller = car.AddComponent<vehicle::VehicleController>();
        smoke = &tw->CreateGameObject("Smoke", &car.transform());
        // Both effects start hidden, so finding one active later shows that the damage code
        // switched it on.
        smoke->SetActive(false);
        wreck = &tw->CreateGameObject("Wreck", &car.transform());
        wreck->SetActive(false);
        // Shared with the health component, which lets a test read the tint's alpha directly.
        material = engine::Material::Create("Damage tint");
        health = car.AddComponent<Playerhitcar>();
        health->smokke = smoke;
        health->Expoled = wreck;
        health->bodyMaterial = material;

        damgePart& ui = *r.hud->Damgeui;
        auto& parent = ui.transform();
        ui.repaiirebutton = &tw->CreateGameObject("RepairButton", &parent);
        ui.Policelight = &tw->CreateGameObject("PoliceLight", &parent);
        ui.healthText = tw->CreateGameObject("Health", &parent).AddComponent<engine::Text>();
        ui.baseImage = tw->CreateGameObject("Base", &parent).AddComponent<engine::Image>();
        ui.Carimage = tw->CreateGameObject("CarImage", &parent).AddComponent<engine::Image>();
        ui.policestars = tw->CreateGameObject("Stars", &parent).AddComponent<engine::Image>();
        // Starts above zero so that the empty gauge expected after a repair is a real change.
        ui.policestars->SetFillAmount(0.6f);

        r.manager->PoliceCarAi = &tw->CreateGameObject("PoliceCarAi");
        folder = &tw->CreateGameObject("AiFolder");
        r.manager->AiFolder = &folder->transform();
        // The pursuers are children of the folder named in AiFolder. They are kept as Ref and not
        // as plain pointers, because the wreck test asks each one whether its object still exists.
        for (const char* name : {"Pursuer1", "Pursuer2"})
            pursuers.emplace_back(&tw->CreateGameObject(name, &folder->transform()));
    }
    // Applies all hits within one frame and then steps once, so tests judge the state after the
    // whole burst. Each hit costs 2 health, so 50 of them empty a full car.
    void Collide(int times) {
        for (int i = 0; i < times; ++i) health->Givedamge();
        rig.tw.Step();
    }
    damgePart& ui() { return *rig.hud->Damgeui; }
    engine::Rigidbody& body() { return *rig.car; }

    // Filled while the rig is built, so declared before it.
    vehicle::VehicleController* controller = nullptr;
    Playerhitcar* health = nullptr;
    engine::GameObject *smoke = nullptr, *wreck = nullptr, *folder = nullptr;
    std::shared_ptr<engine::Material> material;
    std::vector<engine::Ref<engine::GameObject>> pursuers;
    GameplayRig rig;
};

TEST(PlayerCarDamage, StartsFullWithTheRepairButtonHidden) {
    PlayerCarRig car;
    EXPECT_FLOAT_EQ(car.health->currentHealth, 100);
    EXPECT_EQ(car.ui().healthText->text(), "100");
    EXPECT_FALSE(car.ui().repaiirebutton->activeSelf());
    EXPECT_EQ(car.ui().Carimage->color(), Color::Green());
    // Alpha 0 means no damage tint yet; each hit adds 0.02 to it.
    EXPECT_FLOAT_EQ(car.material->color().a, 0);
}

TEST(PlayerCarDamage, HealthAfterCollisions) {
    struct Case {
        int collisions;
        const char* text;
        bool smoking;
        Color indicator;
    };
    // The cases sit on both sides of the smoking threshold: 39 hits leave 100 - 78 = 22 and no
    // smoke, 40 hits leave 20 and smoke. The last case, 49 hits, leaves 2, the lowest health this
    // test reaches before a wreck.
    for (const Case& c : {Case{1, "98", false, Color::Green()}, Case{39, "22", false, Color::Green()},
                          Case{40, "20", true, Color::Red()}, Case{49, "2", true, Color::Red()}}) {
        SCOPED_TRACE(c.collisions);
        // A new rig for every case, since damage would otherwise add up from one case to the next.
        PlayerCarRig car;
        // Started by hand so that the check at the end of the loop means something: smoking alone
        // must not stop the engine.
        car.controller->engineRunning = true;
        car.Collide(c.collisions);
        EXPECT_EQ(car.ui().healthText->text(), c.text);
        // For example, 40 hits give an alpha of 0.8.
        EXPECT_NEAR(car.material->color().a, c.collisions * 0.02f, 1e-4f);
        EXPECT_TRUE(car.ui().repaiirebutton->activeSelf());
        // Smoke and the raised drag of 0.7 arrive together. Below the threshold the drag must
        // differ from 0.7, so the comparison tests both directions.
        EXPECT_EQ(car.smoke->activeSelf(), c.smoking);
        // Angular drag is the vehicle controller's own: its handling preset sets it every physics step.
        EXPECT_EQ(car.body().drag() == 0.7f, c.smoking);
        EXPECT_EQ(car.ui().Carimage->color(), c.indicator) << "the threshold colour wins over the hit flash";
        EXPECT_EQ(car.ui().baseImage->color(), c.indicator);
        EXPECT_FALSE(car.health->cardestroy);
        EXPECT_FALSE(car.wreck->activeSelf());
        EXPECT_TRUE(car.controller->engineRunning);
    }
}

TEST(PlayerCarDamage, TheHitFlagClearsHalfASecondAfterTheLastHitAndOnlyThresholdColoursShow) {
    PlayerCarRig car;
    car.Collide(1);
    EXPECT_TRUE(car.health->hit());
    // Sixty frames are 1.2 s, well past the half second. The colour is checked on every one of
    // them, because a flash lasting a single frame would be missed by a check at the end.
    for (int frame = 0; frame < 60; ++frame) {
        car.rig.tw.Step();
        EXPECT_EQ(car.ui().Carimage->color(), Color::Green()) << "frame " << frame;
        // With the step inside Collide, 22 frames or 0.44 s have run since the hit, so the flag
        // must still be up.
        if (frame == 20) {
            EXPECT_TRUE(car.health->hit());
        }
    }
    EXPECT_FALSE(car.health->hit());
}

TEST(PlayerCarDamage, AtZeroTheCarIsWreckedAndThePursuitCalledOff) {
    PlayerCarRig car;
    car.controller->engineRunning = true;
    int panelsRaised = 0;
    const auto token = UiManagerObject_CV::OnPanelAppear.Add([&] { ++panelsRaised; });
    // Both panels are set to the opposite of what the wreck should leave, so the checks below
    // prove a change.
    car.ui().repairepenel->SetActive(false);
    car.ui().nocashpanel->SetActive(true);

    // Fifty hits of 2 take the health from 100 to exactly 0.
    car.Collide(50);
    EXPECT_TRUE(car.health->cardestroy);
    EXPECT_EQ(car.ui().healthText->text(), "0");
    // Only the hit that reaches zero raises the panel; the 49 before it must not.
    EXPECT_EQ(panelsRaised, 1);
    EXPECT_TRUE(car.ui().repairepenel->activeSelf());
    EXPECT_FALSE(car.ui().nocashpanel->activeSelf());
    EXPECT_TRUE(car.wreck->activeSelf());
    EXPECT_FALSE(car.rig.manager->PoliceCarAi->activeSelf());
    EXPECT_FALSE(car.controller->engineRunning);
    for (const auto& pursuer : car.pursuers) EXPECT_FALSE(pursuer) << "every pursuer is destroyed";
    // The pursuit is called off by destroying the folder's children, while the folder itself stays
    // in place and active.
    EXPECT_TRUE(car.folder->activeSelf());

    car.Collide(1);  // below zero: the wreck steps again, with nothing left to destroy
    EXPECT_EQ(panelsRaised, 2);
    EXPECT_EQ(car.ui().healthText->text(), "-2");
    // The listener refers to the local counter, so it must go before the counter does.
    UiManagerObject_CV::OnPanelAppear.Remove(token);
}

// The price is 1200 and the player must hold more than that: exactly 1200 is refused and keeps
// every coin, while 1201 pays and leaves 1.
TEST(PlayerCarDamage, RepairForCoinsNeedsMoreThanTheRepairPrice) {
    struct Case {
        int coins;
        bool repaired;
        int coinsAfter;
    };
    for (const Case& c : {Case{1200, false, 1200}, Case{1201, true, 1}}) {
        SCOPED_TRACE(c.coins);
        PlayerCarRig car;
        car.Collide(50);
        // Switched on by hand, so the repair has a light to turn off.
        car.ui().Policelight->SetActive(true);
        PrefsManager::SetCoinsValue(c.coins);

        car.rig.manager->RepairNowcoin();
        car.rig.tw.Step();
        EXPECT_EQ(PrefsManager::GetCoinsValue(), c.coinsAfter);
        // A refusal shows the no-cash panel and leaves the repair panel open; a paid repair leaves
        // both closed.
        EXPECT_EQ(car.ui().nocashpanel->activeSelf(), !c.repaired);
        EXPECT_EQ(car.ui().repairepenel->activeSelf(), !c.repaired);
        EXPECT_EQ(car.health->cardestroy, !c.repaired);
        // After a refusal the car is still a wreck at zero health, so the checks for a restored
        // car do not apply.
        if (!c.repaired) {
            EXPECT_EQ(car.ui().healthText->text(), "0");
            continue;
        }
        EXPECT_FLOAT_EQ(car.health->currentHealth, 100);
        EXPECT_EQ(car.ui().healthText->text(), "100");
        EXPECT_FALSE(car.wreck->activeSelf());
        EXPECT_FALSE(car.smoke->activeSelf());
        EXPECT_FALSE(car.ui().Policelight->activeSelf());
        EXPECT_FALSE(car.ui().repaiirebutton->activeSelf());
        EXPECT_FLOAT_EQ(car.ui().policestars->fillAmount(), 0);
        // The wreck stopped the engine, so finding it running means the repair started it again.
        EXPECT_TRUE(car.controller->engineRunning);
        // Back from the 0.7 set by heavy damage.
        EXPECT_FLOAT_EQ(car.body().drag(), 0.05f);
        EXPECT_FLOAT_EQ(car.material->color().a, 0);
        EXPECT_EQ(car.ui().Carimage->color(), Color::Green());
    }
}

}  // namespace
}  // namespace gameplay_test
