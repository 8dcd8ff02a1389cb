// The HUD's settings, rewards, fuel and the level manager's operations.

#include <gtest/gtest.h>

#include "GameplayRig.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/LevelProperties_KT.h"
#include "game/gameplay/PauseOnEscape.h"
#include "game/gameplay/SirenLights.h"
#include "game/gameplay/TimeController.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "game/gameplay/damgePart.h"

namespace gameplay_test {
namespace {

using Names = std::vector<std::string>;

// Names come back in a fixed order, so one comparison shows both that the right scheme is on and
// that the others are off.
Names ShownSchemes(GameplayRig& rig) {
    Names shown;
    for (const char* name : {"arrow", "steering", "tild"})
        if (rig.panel(name).activeSelf()) shown.push_back(name);
    return shown;
}

TEST(HudSettings, TheStoredControlSchemeIsKeptAndTheArrowsWrapAround) {
    GameplayRig rig;
    // Stored after the scene wakes but before its first frame, which must pick the value up
    // without overwriting it.
    PrefsManager::SetControlls(2);
    rig.tw.Step();
    EXPECT_EQ(PrefsManager::GetControlls(), 2);
    EXPECT_EQ(ShownSchemes(rig), Names{"tild"});

    // Starting at "tild", one step forward wraps round to "arrow" and the next reaches "steering".
    // Two steps back return to "arrow" and wrap to "tild", so the stored value ends at 2 again.
    const std::pair<int, const char*> steps[] = {{1, "arrow"}, {1, "steering"}, {-1, "arrow"}, {-1, "tild"}};
    for (const auto& [step, shown] : steps) {
        rig.hud->ControlClick(step);
        EXPECT_EQ(ShownSchemes(rig), Names{shown});
    }
    EXPECT_EQ(PrefsManager::GetControlls(), 2);
}

TEST(HudSettings, PauseStopsTimeAndResumeRestartsIt) {
    GameplayRig rig;
    rig.tw.Step();
    rig.hud->ShowPause();
    EXPECT_TRUE(rig.panel("Pause").activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(rig.panel("Controls").GetComponent<engine::CanvasGroup>()->alpha(), 0);
    // Read after the pause, so three seconds of stepping at time scale 0 must leave it unchanged.
    const float left = rig.timer->secondsLeft();
    rig.tw.StepSeconds(3);
    EXPECT_FLOAT_EQ(rig.timer->secondsLeft(), left);
    // The settings take the place of the pause panel. They are closed before resuming, and the
    // resume must leave the pause panel closed and time running.
    rig.hud->showsetting();
    EXPECT_TRUE(rig.panel("Settingpanel").activeSelf());
    EXPECT_FALSE(rig.panel("Pause").activeSelf());
    rig.hud->Offetting();
    rig.hud->Resume();
    EXPECT_FALSE(rig.panel("Pause").activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(rig.panel("Minimap").GetComponent<engine::CanvasGroup>()->alpha(), 1);
}

TEST(HudSettings, EscapePausesARunningLevelOnly) {
    GameplayRig rig;
    rig.hud->gameObject().AddComponent<PauseOnEscape>();
    // The rig starts with this panel open; it is closed so that nothing lies over the running
    // level.
    rig.panel("ObjectivePannel").SetActive(false);
    auto& input = engine::InputSystem::Of(rig.tw.world());
    // The key is held for one frame and released for the next, so a second call counts as a new
    // press.
    auto press = [&] {
        input.SetKey(engine::KeyCode::Escape, true);
        rig.tw.Step();
        input.SetKey(engine::KeyCode::Escape, false);
        rig.tw.Step();
    };
    press();
    EXPECT_TRUE(rig.panel("Pause").activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 0);
    rig.hud->Resume();
    // Time runs again after the resume, so only the open result panel can keep the second press
    // from pausing.
    rig.hud->ShowFail();
    press();
    EXPECT_FALSE(rig.panel("Pause").activeSelf()) << "not over a result panel";
}

TEST(HudSettings, GraphicQualityMovesTheMark) {
    GameplayRig rig;
    // The numbers run against the order of the marks: 2 lights the first and 0 the last. Exactly
    // one mark may be on after each change.
    const std::pair<int, const char*> cases[] = {{2, "lMark"}, {1, "MMark"}, {0, "HMark"}};
    for (const auto& [quality, mark] : cases) {
        rig.hud->SetGraphicQuality(quality);
        EXPECT_EQ(PrefsManager::GetGameQuality(), quality);
        // One side is turned into a std::string, because comparing two const char pointers would
        // compare addresses.
        for (const char* name : {"lMark", "MMark", "HMark"})
            EXPECT_EQ(rig.panel(name).activeSelf(), std::string(name) == mark) << quality << name;
    }
}

TEST(HudRewards, MultipliersAddCoinsAndShowTheirTotal) {
    GameplayRig rig;
    struct Case {
        void (UiManagerObject_CV::*reward)();
        int added;
        const char* shown;
    };
    // The coins added are 50 times the multiplier, and the total shown is the multiplier times
    // that again. For three, 3 x 50 = 150 is added and 3 x 150 = 450 is shown.
    const Case cases[] = {{&UiManagerObject_CV::DoubleReward, 100, "200"},
                          {&UiManagerObject_CV::trepleReward, 150, "450"},
                          {&UiManagerObject_CV::fourReward, 200, "800"},
                          {&UiManagerObject_CV::fiveReward, 250, "1250"},
                          {&UiManagerObject_CV::sixReward, 300, "1800"}};
    for (const Case& c : cases) {
        // The balance is reset for every case so that earlier rewards do not add up.
        PrefsManager::SetCoinsValue(1000);
        (rig.hud->*c.reward)();
        EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000 + c.added);
        EXPECT_EQ(rig.hud->text->text(), c.shown);
    }
}

TEST(HudRewards, GiveupClosesTheSpeedRewardOnce) {
    GameplayRig rig;
    rig.panel("RewadPanel").SetActive(true);
    // Time is slowed as it would be with the offer open, so that giving up has something to
    // restore.
    engine::Time::SetTimeScale(0.2f);
    rig.hud->Giveup();
    EXPECT_FALSE(rig.panel("RewadPanel").activeSelf());
    EXPECT_TRUE(rig.panel("CoinEffect").activeSelf());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // The panel is opened again to show that giving up leaves no delayed close behind: four
    // seconds later it must still be open.
    rig.panel("RewadPanel").SetActive(true);
    rig.tw.StepSeconds(4);
    EXPECT_TRUE(rig.panel("RewadPanel").activeSelf());
}

TEST(HudRewards, RateUsOpensAfterNinetySecondsUnlessAnswered) {
    for (int answered : {0, 1}) {
        // The default limit for this level would run out before the 91 seconds stepped here.
        GameplayRig rig({.limits = {500}});
        PrefsManager::SetProfileFill(answered);
        // 89 seconds fall just short of the mark and two more pass it. The prompt also stops time,
        // unless the player has already answered.
        rig.tw.StepSeconds(89);
        EXPECT_FALSE(rig.panel("RateUsPanel").activeSelf());
        rig.tw.StepSeconds(2);
        EXPECT_EQ(rig.panel("RateUsPanel").activeSelf(), answered == 0);
        EXPECT_EQ(engine::Time::timeScale(), answered == 0 ? 0 : 1);
    }
}

TEST(HudCoins, TheCoinBarShowsTheBalance) {
    GameplayRig rig;
    PrefsManager::SetCoinsValue(4321);
    // The bar takes up a changed balance in the next frame.
    rig.tw.Step();
    EXPECT_EQ(rig.panel("Coins").GetComponent<engine::Text>()->text(), "4321");
}

// --- Level manager ----------------------------------------------------------------------

TEST(LevelManager, FreeModePlacesOnlyTheSelectedCarAtTheFreeStart) {
    engine::GameObject* cone = nullptr;
    engine::GameObject* walker = nullptr;
    // Index 3 picks the fourth of five cars. The hook runs before waking, so the start positions
    // are in place when the manager reads them.
    GameplayRig rig({.gameMode = "Free", .selectedCar = 3, .cars = 5, .beforeWake = [&](GameplayRig& r) {
                         auto& tps = r.tw->CreateGameObject("TpsStart");
                         tps.transform().SetPosition({4, 0, 9});
                         tps.transform().SetEulerAngles({0, 90, 0});
                         auto& start = r.tw->CreateGameObject("CarStart");
                         start.transform().SetPosition({1, 0.5f, 2});
                         r.level->TpsPosition = &tps.transform();
                         r.level->PlayerPosition = &start.transform();
                         walker = &r.tw->CreateGameObject("Walker");
                         r.manager->TPSPlayer = walker;
                         // Made kinematic and given a visible cone effect, so that the manager has
                         // to undo both when it puts the car in use.
                         r.cars[3]->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
                         cone = &r.tw->CreateGameObject("ConeEffect", &r.cars[3]->transform());
                     }});
    // No frame has been stepped, so all of the placing must have happened while the scene woke.
    EXPECT_EQ(LevelManager_CV::instace.get(), rig.manager);
    EXPECT_EQ(rig.manager->SelectedPlayer.get(), rig.cars[3]);
    for (size_t i = 0; i < rig.cars.size(); ++i) EXPECT_EQ(rig.cars[i]->activeSelf(), i == 3) << i;
    EXPECT_FALSE(cone->activeSelf());
    EXPECT_FALSE(rig.cars[3]->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(rig.cars[3]->transform().position(), engine::Vector3(1, 0.5f, 2));
    EXPECT_EQ(walker->transform().position(), engine::Vector3(4, 0, 9));
    // The angle passes through a rotation and back, hence a tolerance where the position is
    // compared exactly.
    EXPECT_NEAR(walker->transform().eulerAngles().y, 90, 1e-3);
    EXPECT_TRUE(rig.tw.LogContains("ye ha2"));
}

TEST(LevelManager, ChallengeLevelsKeepTheScenesCarsAndPushTheStatementAfterHalfASecond) {
    GameplayRig rig({.cars = 3});
    // The rig itself showed only the first car; the manager must leave that choice alone in a
    // challenge level.
    EXPECT_TRUE(rig.cars[0]->activeSelf());
    EXPECT_FALSE(rig.cars[1]->activeSelf());
    rig.tw.Step();
    // One frame is too early for the statement, and the 0.6 s that follow carry it past the half
    // second.
    EXPECT_EQ(rig.objectiveText->text(), "");
    rig.tw.StepSeconds(0.6);
    EXPECT_EQ(rig.objectiveText->text(), "Reach the station");
    EXPECT_TRUE(rig.panel("ObjectivePannel").activeSelf());
}

TEST(LevelManager, SnowLevelsPushNoStatement) {
    GameplayRig rig({.levelMode = 1});
    // Two seconds is well beyond the half second at which other levels push theirs.
    rig.tw.StepSeconds(2);
    EXPECT_EQ(rig.objectiveText->text(), "");
}

TEST(LevelManager, RepairForCoinsNeedsMoreThan1200) {
    // The limit is exclusive: 1201 pays 1200 and leaves 1, while 1200 is refused and kept. Each
    // balance gets a fresh rig, because a repair closes the panel that the next case expects open.
    for (int balance : {1200, 1201}) {
        GameplayRig rig;
        PrefsManager::SetCoinsValue(balance);
        rig.manager->RepairNowcoin();
        const bool repaired = balance > 1200;
        EXPECT_EQ(PrefsManager::GetCoinsValue(), repaired ? 1 : 1200);
        EXPECT_EQ(rig.hud->Damgeui->nocashpanel->activeSelf(), !repaired);
        EXPECT_EQ(rig.hud->Damgeui->repairepenel->activeSelf(), !repaired);
    }
}

TEST(LevelManager, TheSirenFlashesTheDrivenCarsLampsInTurnAndTheConeScrolls) {
    GameplayRig rig;
    // Goes on the first car because that is the selected one in a challenge level, and the siren
    // acts on the driven car.
    auto* siren = rig.cars[0]->AddComponent<SirenLights>();
    siren->redLamp = &rig.tw->CreateGameObject("Red", &rig.cars[0]->transform());
    siren->blueLamp = &rig.tw->CreateGameObject("Blue", &rig.cars[0]->transform());
    siren->flashSeconds = 0.25f;
    // Gives the lit lamps as letters, so "R", "B" and "RB" tell the three states apart in one
    // comparison.
    auto lit = [&] {
        return std::string(siren->redLamp->activeSelf() ? "R" : "") + (siren->blueLamp->activeSelf() ? "B" : "");
    };
    rig.manager->PlaySiren();
    EXPECT_TRUE(rig.manager->Siran);
    // Red is lit by the call itself, with no frame in between.
    EXPECT_EQ(lit(), "R");
    // The lamps change every 0.25 s: 0.3 s holds one change, to blue, and 0.55 s in total holds
    // two, back to red.
    rig.tw.StepSeconds(0.3);
    EXPECT_EQ(lit(), "B");
    rig.tw.StepSeconds(0.25);
    EXPECT_EQ(lit(), "R");
    // The same call switches the siren off again.
    rig.manager->PlaySiren();
    EXPECT_FALSE(rig.manager->Siran);
    EXPECT_EQ(lit(), "RB") << "both lamps steady when off";

    rig.manager->multiplaxerForConeEffect = 0.5f;
    rig.manager->ConEffectMaterial = engine::Material::Create("Cone");
    // The offset may already have moved during the siren frames, so the test measures the change
    // from here.
    const float before = rig.manager->coneOffset();
    rig.tw.Step(120);
    EXPECT_NEAR(rig.manager->coneOffset() - before, 1.0f, 1e-3f);
    EXPECT_NEAR(rig.manager->ConEffectMaterial->mainTextureOffset().y, rig.manager->coneOffset(), 1e-6f);
}

TEST(LevelProperties, ViewDistanceFollowsTheDevicesMemory) {
    GameplayRig rig;
    // The limits are exclusive: 2501 still gives 200, but exactly 2500 drops to 150.
    const std::pair<int, int> cases[] = {{4000, 250}, {3500, 200}, {2501, 200}, {2500, 150}, {1200, 100}};
    for (const auto& [memory, far] : cases) {
        // The memory size changes while the level is running, so the distance has to be worked out
        // on every call instead of being kept from the first.
        engine::Device::Of(rig.tw.world()).SetSystemMemorySize(memory);
        EXPECT_EQ(rig.level->getFar(), far) << memory;
    }
}

}  // namespace
}  // namespace gameplay_test
