// The effects of the real "GamePlay_KT" scene: what each player car carries,
// the siren button driving the light bar, the typed objective statement and
// the ground shadow switched off by the complete panel.

#include <gtest/gtest.h>

#include <string>

#include "SceneStart.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/effects/BrakeEmissionController.h"
#include "game/effects/CameraCulling.h"
#include "game/effects/CarShadow.h"
#include "game/effects/PoliceSiren.h"
#include "game/effects/TextType.h"
#include "game/effects/hornbtn.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/LevelProperties_KT.h"
#include "game/gameplay/SirenLights.h"
#include "game/gameplay/TimeController.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "platform/vehicle/VehicleController.h"
#include "support/TestWorld.h"

namespace content_test {
namespace {

// Starts each test in a freshly loaded level 1 of mode 0. The load is checked with EXPECT because
// an ASSERT cannot return from a constructor.
class GameplayEffects : public ::testing::Test {
protected:
    GameplayEffects() { EXPECT_TRUE(StartChallengeLevel(tw, 0, 1)); }
    // Manager and driven car are looked up when asked for, so the tests hold no pointers of their
    // own to the scene's singletons.
    LevelManager_CV& manager() { return *LevelManager_CV::instace; }
    engine::GameObject& driven() { return *manager().SelectedPlayer; }

    testing_support::TestWorld tw;
};

TEST_F(GameplayEffects, EveryPlayerCarCarriesItsSirenLightsBrakeLampsAndGroundShadow) {
    ASSERT_FALSE(manager().Players.empty());
    for (const auto& car : manager().Players) {
        SCOPED_TRACE(car->name());
        auto* siren = car->GetComponent<PoliceSiren>();
        ASSERT_NE(siren, nullptr);
        EXPECT_FALSE(siren->enabled()) << "the light bar flashes only with the siren on";
        EXPECT_EQ(siren->lights.size(), 2u);
        auto* brake = car->GetComponent<BrakeEmissionController>();
        ASSERT_NE(brake, nullptr);
        EXPECT_NE(brake->emissionMaterial, nullptr);
        // The lamps have to follow the controller of their own car. Wired to another one, they
        // would light when that car brakes.
        EXPECT_EQ(brake->carController.get(), car->GetComponent<vehicle::VehicleController>());
        auto* shadow = car->GetComponent<CarShadow>();
        ASSERT_NE(shadow, nullptr);
        ASSERT_TRUE(shadow->ombrePlane);
        EXPECT_EQ(shadow->ombrePlane->gameObject().name(), "GroundShadow");
        // As a direct child of the car, the shadow plane moves along with it.
        EXPECT_EQ(shadow->ombrePlane->parent(), &car->transform());
    }
    for (engine::Camera* camera : tw->FindObjectsOfType<engine::Camera>(true)) {
        SCOPED_TRACE(camera->name());
        EXPECT_NE(camera->GetComponent<CameraCulling>(), nullptr);
    }
}

TEST_F(GameplayEffects, TheHornSoundsWhileItsButtonOrHIsHeld) {
    auto* horn = tw->FindObjectOfType<hornbtn>();
    ASSERT_NE(horn, nullptr);
    ASSERT_TRUE(horn->horn);
    auto& input = engine::InputSystem::Of(tw.world());
    // The key is read during an update, so a frame has to pass before the sound changes. The
    // pointer handlers further down act at once and need no step.
    input.SetKey(engine::KeyCode::H, true);
    tw.Step();
    EXPECT_TRUE(horn->horn->isPlaying());
    input.SetKey(engine::KeyCode::H, false);
    tw.Step();
    EXPECT_FALSE(horn->horn->isPlaying());
    horn->OnPointerDown({});
    EXPECT_TRUE(horn->horn->isPlaying());
    horn->OnPointerUp({});
    EXPECT_FALSE(horn->horn->isPlaying());
}

TEST_F(GameplayEffects, TheSirenButtonSwitchesTheDrivenCarsLightBarAndSoundTogether) {
    // Two components share the work: SirenLights holds the on and off state, and PoliceSiren
    // flashes the bar while it is enabled. One press has to switch both, or light and sound would
    // drift apart.
    auto* siren = driven().GetComponent<SirenLights>();
    auto* flash = driven().GetComponent<PoliceSiren>();
    manager().PlaySiren();
    tw.Step(3);
    EXPECT_TRUE(siren->isOn());
    EXPECT_TRUE(flash->enabled());
    EXPECT_TRUE(flash->isSirenOn) << "the first frame on flashes at once";
    EXPECT_FLOAT_EQ(flash->lights.front()->intensity(), flash->lightIntensity);
    // The same call toggles, so a second press switches the siren off. The lamp's intensity must
    // also return to 0, since disabling the flasher in mid-flash could leave it lit.
    manager().PlaySiren();
    tw.Step();
    EXPECT_FALSE(siren->isOn());
    EXPECT_FALSE(flash->enabled());
    EXPECT_FLOAT_EQ(flash->lights.front()->intensity(), 0) << "off, the bar goes dark";
}

TEST_F(GameplayEffects, TheObjectiveStatementTypesOutAndTheCompletePanelDropsTheShadow) {
    UiManagerObject_CV& hud = *UiManagerObject_CV::instance;
    const std::string statement = manager().currentLevelPropertiesKT->LevelStatment;
    // The statement needs at least six letters, so that the moment checked below still falls in
    // the middle of the typing.
    ASSERT_GT(statement.size(), 5u);
    auto* typing = hud.ObjectiveText->GetComponent<TextType>();
    ASSERT_NE(typing, nullptr);
    ASSERT_TRUE(typing->objectiveText);
    // Stops at 0.95 seconds, with the typing just begun. At the 0.1 seconds a letter allowed for
    // further down, the last 0.25 seconds are worth two or three letters.
    tw.StepSeconds(0.5 + 0.2 + 0.25);
    EXPECT_EQ(hud.ObjectiveText->text(), statement) << "the HUD's element keeps the whole statement";
    EXPECT_FLOAT_EQ(hud.ObjectiveText->color().a, 0) << "and leaves the showing to the typed copy";
    const std::string partial = typing->objectiveText->text();
    EXPECT_FALSE(partial.empty());
    EXPECT_LT(partial.size(), statement.size());
    // Searching backwards from position 0 can match at the very start and nowhere else, which
    // makes this a prefix test.
    EXPECT_EQ(statement.rfind(partial, 0), 0u) << "a beginning of the statement";
    // Allows 0.1 seconds for each letter of the whole statement, though some are already typed.
    // Forty letters, for example, get 4 seconds.
    tw.StepSeconds(0.1 * static_cast<double>(statement.size()));
    EXPECT_EQ(typing->objectiveText->text(), statement);

    auto* shadow = driven().GetComponent<CarShadow>();
    // Checked while still enabled, so that the panel is known to be what switches the shadow off.
    EXPECT_TRUE(shadow->enabled());
    hud.ShowComplete();
    tw.Step();
    EXPECT_FALSE(shadow->enabled());
}

}  // namespace
}  // namespace content_test
