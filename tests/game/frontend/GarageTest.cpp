/*
 * Exercises the garage screen by calling the handlers of PlayerSelection_KT directly and checking
 * the objects, the stored preferences and the log afterwards. Most tests share a fixture that
 * builds a GarageHarness and runs one frame; they write the preferences first, because opening the
 * garage reads the starting car from them, and then open it with RedirectToDogSelection.
 * ExpectShowing gathers what must agree when a car is on display. The remaining tests cover the
 * reflected specification field, the camera glide and a stat bar on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GarageHarness.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/cameras/CameraRotation_KT.h"
#include "game/frontend/PlayerSelection_KT.h"
#include "game/frontend/filled.h"
#include "support/AllocationCount.h"
#include "support/TestWorld.h"

namespace frontend_test {
namespace {

using testing_support::TestWorld;

// The world is declared before the harness because the harness is built from it; members are also
// destroyed in reverse order, so the world outlives the pointers into it.
class GarageTest : public ::testing::Test {
protected:
    void SetUp() override { tw.Step(1); }

    // What a shown car looks like on screen.
    void ExpectShowing(int car, bool owned) {
        // Comparing the whole list catches a second car left visible as well as a missing one. A
        // failure here leaves this helper but not the calling test.
        ASSERT_EQ(h.ActiveCars(), std::vector<engine::GameObject*>{h.cars[static_cast<size_t>(car)]});
        EXPECT_EQ(h.garage->CurrentPlayer.get(), h.cars[static_cast<size_t>(car)]);
        EXPECT_EQ(h.garage->current, car);
        EXPECT_EQ(h.garage->selectedPlayerValue, car);
        EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), car) << "the shown car is the chosen one";
        EXPECT_EQ(h.priceText->text(), std::to_string(h.garage->Prices[static_cast<size_t>(car)]));
        EXPECT_EQ(h.garage->iscarselled, owned);
        EXPECT_EQ(h.play->interactable(), owned);
        EXPECT_EQ(h.lockSprite->activeSelf(), !owned);
        EXPECT_EQ(h.priceTag->activeSelf(), !owned);
        EXPECT_EQ(h.buy->activeSelf(), !owned);
        EXPECT_EQ(h.testDrive->activeSelf(), !owned);
        EXPECT_EQ(h.customise->activeSelf(), owned);
    }

    TestWorld tw;
    GarageHarness h{tw.world()};
};

TEST_F(GarageTest, FreshStartOpensOnTheFirstCarOwnedAndPlayable) {
    // The opening car comes from the last-unlocked value, which is untouched here, and showing car
    // 0 then overwrites the 3 stored as the selection.
    PrefsManager::SetSelectedPlayerValue(3);  // a car chosen before does not matter
    h.garage->RedirectToDogSelection();
    ExpectShowing(0, true);
    EXPECT_FALSE(h.back->interactable());
    EXPECT_TRUE(h.next->interactable());
    EXPECT_FALSE(h.menuCanvas->activeSelf());
    EXPECT_TRUE(h.fakeLoading->activeSelf());
    EXPECT_TRUE(h.arrows->activeSelf());
    EXPECT_EQ(PlayerSelection_KT::instance.get(), h.garage);
}

TEST_F(GarageTest, OpeningUnlocksTheShowroomDragAndSoDoesLeaving) {
    CameraRotation_KT* pivot = nullptr;
    tw->Construct([&] { pivot = &tw->Create<CameraRotation_KT>("Pivot"); });
    ASSERT_EQ(CameraRotation_KT::MANGE.get(), pivot);
    // The flag is raised again before each call, so that opening and leaving must each clear it by
    // themselves.
    pivot->isMainMenu = true;
    h.garage->RedirectToDogSelection();
    EXPECT_FALSE(pivot->isMainMenu);
    pivot->isMainMenu = true;
    h.garage->BackToMainCanvas();
    EXPECT_FALSE(pivot->isMainMenu);
    EXPECT_TRUE(h.menuCanvas->activeSelf());
    EXPECT_TRUE(tw.LogContains("Enable Here"));
}

struct BrowseCase {
    const char* name;
    int start;                 // the stored "UnlockLastjeep" the garage opens on
    std::vector<int> presses;  // +1 next, -1 back
    int shown;
    bool nextUsable, backUsable;
};

class GarageBrowseTest : public GarageTest, public ::testing::WithParamInterface<BrowseCase> {};

// Locked cars are shown and chosen like owned ones; the arrows stop at both ends.
TEST_P(GarageBrowseTest, ShowsExactlyOneCarAndStopsAtTheEnds) {
    const BrowseCase& c = GetParam();
    PrefsManager::SetLastJeepUnlock(c.start);
    h.garage->RedirectToDogSelection();
    // The handlers are called directly, past the disabled state of the arrow buttons, so the end
    // stops have to hold inside the handlers: Next on car 4 stays on 4 and Back on car 0 stays on
    // 0.
    for (int press : c.presses) press > 0 ? h.garage->OnNextPressed() : h.garage->OnBackPressed();
    // Nothing is bought in these cases, so car 0 is the one owned car.
    ExpectShowing(c.shown, c.shown == 0);
    EXPECT_EQ(h.next->interactable(), c.nextUsable);
    EXPECT_EQ(h.back->interactable(), c.backUsable);
}

INSTANTIATE_TEST_SUITE_P(Browse, GarageBrowseTest,
                         ::testing::Values(BrowseCase{"NextToALockedCar", 0, {+1}, 1, true, true},
                                           BrowseCase{"NextTwiceBackOnce", 0, {+1, +1, -1}, 1, true, true},
                                           BrowseCase{"BackOnTheFirstCar", 0, {-1}, 0, true, false},
                                           BrowseCase{"ToTheLastCar", 0, {+1, +1, +1, +1}, 4, false, true},
                                           BrowseCase{"NextOnTheLastCar", 4, {+1}, 4, false, true},
                                           BrowseCase{"OpensOnTheLastUnlocked", 2, {}, 2, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BuyCase {
    const char* name;
    int coins;
    bool bought;
};

class GarageBuyTest : public GarageTest, public ::testing::WithParamInterface<BuyCase> {};

// Car 4 costs 500: exactly that buys it; one coin short changes nothing but
// the not-enough-coins panel.
TEST_P(GarageBuyTest, BuysWithTheExactPriceAndNotOneCoinLess) {
    const BuyCase& c = GetParam();
    PrefsManager::SetCoinsValue(c.coins);
    PrefsManager::SetLastJeepUnlock(4);
    h.garage->RedirectToDogSelection();
    PrefsManager::SetLastJeepUnlock(1);  // so a purchase's own write shows
    h.garage->UnlockSelectedDog();

    // With 500 coins the balance falls to 0, car 4 is marked as owned and becomes the last
    // unlocked. With 499 the balance, the ownership and the stored 1 all stay as they were.
    EXPECT_EQ(PrefsManager::GetCoinsValue(), c.bought ? 0 : c.coins);
    EXPECT_EQ(PrefsManager::GetPlayerState(4), c.bought ? 1 : 0);
    EXPECT_EQ(PrefsManager::GetLastJeepUnlock(), c.bought ? 4 : 1);
    EXPECT_EQ(h.notCash->activeSelf(), !c.bought);
    EXPECT_EQ(h.success->activeSelf(), c.bought);
    EXPECT_EQ(h.play->interactable(), c.bought);
    EXPECT_EQ(h.buy->activeSelf(), !c.bought);
    EXPECT_EQ(h.testDrive->activeSelf(), !c.bought);
    EXPECT_EQ(h.lockSprite->activeSelf(), !c.bought);
    EXPECT_EQ(h.priceTag->activeSelf(), !c.bought);
    EXPECT_EQ(h.garage->iscarselled, c.bought);
    // The coin text is compared after a frame has run, giving $0 or $499.
    tw.Step(1);
    EXPECT_EQ(h.coinText->text(), "$" + std::to_string(PrefsManager::GetCoinsValue()));

    // The next opening of the garage starts on the car bought last.
    h.garage->OnBackPressed();
    h.garage->BackToMainCanvas();
    h.garage->RedirectToDogSelection();
    // Going back to car 3 first makes sure the result comes from the stored value and not from the
    // car last on display: car 4 after a purchase, otherwise car 1, which is still locked.
    ExpectShowing(c.bought ? 4 : 1, c.bought);
}

INSTANTIATE_TEST_SUITE_P(Buy, GarageBuyTest,
                         ::testing::Values(BuyCase{"ExactPrice", 500, true}, BuyCase{"OneCoinShort", 499, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GarageTest, TestDriveDrivesTheShownLockedCarWithoutBuyingIt) {
    PrefsManager::SetLastJeepUnlock(2);
    h.garage->RedirectToDogSelection();
    // Opening has already stored 2 as the selection; resetting it to 0 makes the write done by
    // TestDrive itself visible.
    PrefsManager::SetSelectedPlayerValue(0);
    h.garage->TestDrive();
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), 2);
    EXPECT_EQ(PrefsManager::GetPlayerState(2), 0);
    EXPECT_TRUE(h.levelCanvas->activeSelf());
    // For the drive the screen looks as if the car were owned, while its stored state stays 0.
    // That stored state is what lets the return from level selection lock it again.
    EXPECT_TRUE(h.play->interactable());
    EXPECT_FALSE(h.lockSprite->activeSelf());
    EXPECT_FALSE(h.priceTag->activeSelf());
    EXPECT_FALSE(h.buy->activeSelf());
    EXPECT_FALSE(h.testDrive->activeSelf());

    // Back from level selection the car is locked again.
    h.garage->BackFromLevelScreen();
    ExpectShowing(2, false);
}

TEST_F(GarageTest, PlayGoesToLevelSelectionAndBackReturnsToTheChosenCar) {
    h.garage->RedirectToDogSelection();
    h.garage->OnNextPressed();
    h.garage->Ps_PlayEvent();
    EXPECT_TRUE(h.ActiveCars().empty());
    EXPECT_TRUE(h.levelCanvas->activeSelf());
    h.garage->BackFromLevelScreen();
    EXPECT_FALSE(h.levelCanvas->activeSelf());
    // The last-unlocked value is still 0, so coming back to car 1 shows that the return keeps the
    // current car instead of opening the garage afresh.
    ExpectShowing(1, false);
}

// Each case causes one bad index, in the stored value or in the direct call. With 9 stored, the
// opening falls back to car 0 and the later call for car 0 is valid; with 5, one past the last
// index, or -1, the call is refused and car 0 stays on display.
struct BadVehicleCase {
    const char* name;
    int stored;        // "UnlockLastjeep"
    int show;          // then ShowPlayerNow(show)
    const char* line;  // logged
};

class GarageBadVehicleTest : public GarageTest, public ::testing::WithParamInterface<BadVehicleCase> {};

TEST_P(GarageBadVehicleTest, RefusesAVehicleOutsideTheListAndSaysWhich) {
    const BadVehicleCase& c = GetParam();
    PrefsManager::SetLastJeepUnlock(c.stored);
    h.garage->RedirectToDogSelection();
    h.garage->ShowPlayerNow(c.show);
    EXPECT_TRUE(tw.LogContains(c.line));
    ExpectShowing(0, true);
}

INSTANTIATE_TEST_SUITE_P(
    Bad, GarageBadVehicleTest,
    ::testing::Values(BadVehicleCase{"StoredBeyondTheList", 9, 0,
                                     "PlayerSelection_KT: \"UnlockLastjeep\" names vehicle 9, not one of the 5 cars; "
                                     "showing vehicle 0"},
                      BadVehicleCase{"ShownBeyondTheList", 0, 5, "PlayerSelection_KT: no vehicle 5 to show (5 cars)"},
                      BadVehicleCase{"ShownNegative", 0, -1, "PlayerSelection_KT: no vehicle -1 to show (5 cars)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GarageTest, BuyingACarWithoutAPriceIsRefusedByName) {
    // Two prices for five cars leave car 3 without one. The coins exceed every price in the usual
    // list, so a refusal cannot be put down to lack of money. ExpectShowing is not used here
    // because it would index the missing price.
    h.garage->Prices = {0, 100};
    PrefsManager::SetCoinsValue(10000);
    PrefsManager::SetLastJeepUnlock(3);
    h.garage->RedirectToDogSelection();
    h.garage->UnlockSelectedDog();
    EXPECT_TRUE(tw.LogContains("PlayerSelection_KT: no price for vehicle 3 (2 prices)"));
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 10000);
    EXPECT_EQ(PrefsManager::GetPlayerState(3), 0);
}

TEST_F(GarageTest, StatBarsGrowToTheShownCarsValues) {
    h.garage->RedirectToDogSelection();  // car 0: {0, 100}
    tw.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(h.barImages[0]->fillAmount(), 0.0f);
    // Bars grow by 0.6 a second: 0.6 after one second, and after 1.75 s the 1.05 reached by rate
    // alone is held at the car's value of 1.
    EXPECT_NEAR(h.barImages[1]->fillAmount(), 0.6f, 0.02f);
    tw.StepSeconds(0.75);
    EXPECT_NEAR(h.barImages[1]->fillAmount(), 1.0f, 1e-4f);

    h.garage->OnNextPressed();  // car 1: {50, 20}: both start again from empty
    EXPECT_FLOAT_EQ(h.barImages[0]->fillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(h.barImages[1]->fillAmount(), 0.0f);
    // Two seconds would allow a growth of 1.2, so both bars have stopped at their own values, 0.5
    // and 0.2.
    tw.StepSeconds(2.0);
    EXPECT_NEAR(h.barImages[0]->fillAmount(), 0.5f, 0.02f);
    EXPECT_NEAR(h.barImages[1]->fillAmount(), 0.2f, 0.02f);

    h.garage->OnNextPressed();  // car 2 has one stat for two bars
    tw.StepSeconds(2.0);
    // The bar without a value must be empty and not keep the 0.2 of the car before.
    EXPECT_FLOAT_EQ(h.barImages[1]->fillAmount(), 0.0f);
}

TEST_F(GarageTest, AQuietGarageFrameAllocatesNothing) {
    h.garage->RedirectToDogSelection();
    h.garage->defaultPosition = true;
    // The bars need about 1.7 s to fill, so after three seconds they are at rest. The counter is
    // read after this, which leaves the work of opening the garage out of the measurement.
    tw.StepSeconds(3.0);  // bars full, camera arrived
    const uint64_t before = testing_support::AllocationCount();
    tw.Step(5);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
}

// Goes through the reflected field rather than the member, the way data given as generic values
// reaches it. The setter returns an error text, and the getter gives the numbers back as 64-bit
// integers.
TEST(SpecificationFieldTest, TravelsAsListsOfWholeNumbersAndNamesABadValue) {
    TestWorld tw;
    auto& garage = tw->Create<PlayerSelection_KT>("Garage");
    const engine::TypeInfo::Field* field = garage.GetType().FindField("SpecificationValue");
    ASSERT_NE(field, nullptr);
    const engine::Value good = engine::Value::List{engine::Value::List{10, 20}, engine::Value::List{}};
    EXPECT_EQ(field->set(garage, good), "");
    EXPECT_EQ(garage.SpecificationValue, (std::vector<Specification>{{{10, 20}}, {{}}}));
    const engine::Value read = field->get(garage);
    EXPECT_EQ(read.as<engine::Value::List>()[0].as<engine::Value::List>()[1].as<int64_t>(), 20);

    // One word among the numbers must reject the whole list. Had the single entry been applied,
    // the size would have dropped from 2 to 1.
    const engine::Value bad = engine::Value::List{engine::Value::List{10, "fast"}};
    const std::string error = field->set(garage, bad);
    EXPECT_NE(error.find("SpecificationValue"), std::string::npos) << error;
    EXPECT_NE(error.find("Values: expected a list of whole numbers"), std::string::npos) << error;
    EXPECT_EQ(garage.SpecificationValue.size(), 2u) << "a bad value changes nothing";
}

struct GlideCase {
    const char* name;
    float timeScale;
    bool gliding;
    float x;      // camera x after one frame, from 0 toward 10
    float angle;  // degrees turned, from 0 toward 90
};

class CameraGlideTest : public ::testing::TestWithParam<GlideCase> {};

// Each frame closes clamp01(time scale x 0.5) of the way, position and rotation alike.
TEST_P(CameraGlideTest, ClosesItsShareOfTheWayEachFrame) {
    const GlideCase& c = GetParam();
    TestWorld tw;
    GarageHarness h(tw.world());
    tw.Step(1);
    // The target is moved after the first frame, so the single frame that follows is the whole
    // glide being measured, starting from the origin and no rotation.
    h.cameraDefault->transform().SetPositionAndRotation({10, 0, 0}, engine::math::Euler(0, 90, 0));
    h.garage->defaultPosition = c.gliding;
    engine::Time::SetTimeScale(c.timeScale);
    tw.Step(1);
    const engine::Transform& camera = h.camera->transform();
    EXPECT_NEAR(camera.position().x, c.x, 1e-3f);
    EXPECT_NEAR(engine::math::Angle(engine::Quaternion(1, 0, 0, 0), camera.rotation()), c.angle, 0.05f);
}

// At scale 1 the share is 0.5, giving 5 of 10 units and 45 of 90 degrees. At 0.5 it is a quarter,
// at 4 the product 2 is clamped to 1 and the camera arrives without overshooting, and at 0 nothing
// moves.
INSTANTIATE_TEST_SUITE_P(Glide, CameraGlideTest,
                         ::testing::Values(GlideCase{"NormalSpeedHalfway", 1, true, 5, 45},
                                           GlideCase{"HalfSpeedAQuarter", 0.5f, true, 2.5f, 22.5f},
                                           GlideCase{"FastClampedToArrive", 4, true, 10, 90},
                                           GlideCase{"PausedStays", 0, true, 0, 0},
                                           GlideCase{"OffStays", 1, false, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BarCase {
    const char* name;
    int value;
    double seconds;
    float fill;
};

class StatBarTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(StatBarTest, GrowsSixTenthsPerSecondUpToItsValue) {
    const BarCase& c = GetParam();
    TestWorld tw;
    filled* bar = nullptr;
    engine::Image* fill = nullptr;
    tw->Construct([&] {
        engine::GameObject& go = tw->CreateGameObject("Bar");
        // The bar is never handed its image, so `filled` has to find the one on its child by
        // itself.
        fill = tw->CreateGameObject("Fill", &go.transform()).AddComponent<engine::Image>();
        bar = go.AddComponent<filled>();
    });
    bar->SetEndpoint(c.value);
    tw.StepSeconds(c.seconds);
    // At sixty frames a second a bar grows 0.01 per frame, so this tolerance forgives being one
    // frame early or late.
    EXPECT_NEAR(fill->fillAmount(), c.fill, 0.011f);
    // Hiding must reset both the image and the running value, or the bar would resume from its old
    // fill when shown again.
    bar->gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f) << "a hidden bar is emptied";
    EXPECT_FLOAT_EQ(bar->stratpoint, 0.0f);
}

// 100 needs 1 / 0.6, about 1.67 s, so it is full at 1.7 s. 40 gets there in about 0.67 s and must
// then hold still for the rest of the three seconds.
INSTANTIATE_TEST_SUITE_P(Bars, StatBarTest,
                         ::testing::Values(BarCase{"ZeroStaysEmpty", 0, 3, 0},
                                           BarCase{"HundredAtOneSecond", 100, 1, 0.6f},
                                           BarCase{"HundredFullAfterAboutOnePointSeven", 100, 1.7, 1},
                                           BarCase{"FortyStopsAtFortyPercent", 40, 3, 0.4f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace frontend_test
