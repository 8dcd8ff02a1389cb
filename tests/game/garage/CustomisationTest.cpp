/*
 * Drives the garage screen through its manager and panels, then checks the car, the buttons, the
 * camera and the saved preferences. The usual path is a preview, which shows a part and offers it
 * for sale if it is not owned, followed by a purchase, which takes the coins and saves both
 * ownership and choice. Preferences link these steps: the car reads its saved parts again when it
 * is enabled, and lock marks are worked out from the ownership keys. Every test gets a new world
 * and fixture, while loops that save choices clear the preferences between rounds. Behaviour that
 * depends on time is reached by stepping the world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CustomisationFixture.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/cameras/CameraRotation_KT.h"
#include "game/frontend/PlayerSelection_KT.h"
#include "game/garage/PayercusmaizationMangment.h"
#include "game/garage/Payercusmaizationui.h"
#include "game/garage/PlayerCustomization.h"
#include "support/TestWorld.h"

namespace garage_test {
namespace {

using engine::Prefs;
using testing_support::TestWorld;
using Fixture = CustomisationFixture;

constexpr int kId = Fixture::kPlayerID;

// Looks at the object's own flag and ignores its parents, so a panel can count as visible while
// the screen around it is still closed.
bool Visible(const engine::GameObject* object) {
    return object->activeSelf();
}

// The highlight is the first child of a tab, as the fixture builds it.
bool Highlighted(const engine::Button* tab) {
    return tab->transform().GetChild(0)->gameObject().activeSelf();
}

// Child 0 is the selection mark in each list. The lock mark is child 2 on tyre buttons but child 1
// on decal buttons, where child 2 is the price.
bool ChildShown(const engine::GameObject* button, size_t child) {
    return button->transform().GetChild(child)->gameObject().activeSelf();
}

class CustomisationTest : public ::testing::Test {
protected:
    // One step lets the components start up before a test begins to use them.
    void SetUp() override { tw.Step(1); }

    // Declared before the fixture, which is built from this world; members are destroyed in
    // reverse order, so the world also goes last.
    TestWorld tw;
    Fixture f{tw.world()};
};

// One list of parts as the screen drives it.
struct PartList {
    const char* name;
    // Takes the item index, whereas buy takes none: a purchase applies to the item previewed last,
    // so preview has to come first.
    std::function<void(Fixture&, int)> preview;
    std::function<void(Fixture&)> buy;
    std::function<engine::GameObject*(Fixture&)> buyButton;
    // The two digits at the end are the car's ID and then the item, so "tyrePurchased32" is tyre
    // set 2 of car 3. Changing kPlayerID means changing these strings too.
    const char* purchasedKey;  // + item 2
    // Holds the index of the confirmed item. Here the car's ID is the only number in the key, and
    // the colour key has an extra suffix after it.
    const char* chosenKey;
};

// The rows capture nothing and receive the fixture as an argument, so one static table serves
// every test although each has its own fixture.
const std::vector<PartList>& Lists() {
    static const std::vector<PartList> lists{
        {"colour", [](Fixture& f, int i) { f.manager->updateColor(i); }, [](Fixture& f) { f.manager->buyColor(); },
         [](Fixture& f) { return f.buyColour; }, "colorPurchased32", "PlayerColor3playerStats"},
        {"tyres", [](Fixture& f, int i) { f.manager->updateTyres(i); }, [](Fixture& f) { f.manager->buyTyres(); },
         [](Fixture& f) { return f.buyTyres; }, "tyrePurchased32", "PlayerTyres3"},
        {"spoiler", [](Fixture& f, int i) { f.manager->updateSpoiler(i); }, [](Fixture& f) { f.manager->buySpoiler(); },
         [](Fixture& f) { return f.buySpoiler; }, "spoilerPurchased32", "PlayerSpoilers3"},
        {"decal", [](Fixture& f, int i) { f.manager->updateDecals(i); }, [](Fixture& f) { f.manager->buyDecals(); },
         [](Fixture& f) { return f.buyDecals; }, "decalsPurchased32", "PlayerDecals3"},
    };
    return lists;
}

TEST_F(CustomisationTest, EveryPurchaseCostsExactlyAThousandCoins) {
    for (const PartList& list : Lists()) {
        // One coin short and exactly enough: 999 must stay 999 with the shortage message shown,
        // and 1000 must drop to 0 with the success message.
        for (const int coins : {999, 1000}) {
            SCOPED_TRACE(std::string(list.name) + " with " + std::to_string(coins) + " coins");
            // All eight rounds use the same fixture, so saved keys and both messages from the
            // round before have to be cleared by hand.
            Prefs::DeleteAll();
            f.noCash->SetActive(false);
            f.success->SetActive(false);
            PrefsManager::SetCoinsValue(coins);
            list.preview(f, 2);
            ASSERT_TRUE(Visible(list.buyButton(f))) << "an unbought item offers itself for sale";
            EXPECT_FALSE(Prefs::HasKey(list.chosenKey)) << "previewing an unbought item confirms nothing";

            list.buy(f);
            const bool enough = coins >= 1000;
            EXPECT_EQ(PrefsManager::GetCoinsValue(), enough ? 0 : 999);
            EXPECT_EQ(Visible(f.noCash), !enough);
            EXPECT_EQ(Visible(f.success), enough);
            EXPECT_EQ(Visible(list.buyButton(f)), !enough);
            // Ownership is stored as the value 2 whichever item it is for; an unbought item has no
            // key and reads as 0.
            EXPECT_EQ(Prefs::GetInt(list.purchasedKey), enough ? 2 : 0);
            // The default of -1 keeps "nothing saved" apart from item 0, which is a valid choice.
            EXPECT_EQ(Prefs::GetInt(list.chosenKey, -1), enough ? 2 : -1);
        }
    }
}

TEST_F(CustomisationTest, ChoosingTheFreeItemSavesItWithoutAPurchase) {
    for (const PartList& list : Lists()) {
        SCOPED_TRACE(list.name);
        Prefs::DeleteAll();
        PrefsManager::SetCoinsValue(5000);
        // Buying item 2 first leaves a saved choice of 2, so going back to the free item has
        // something to replace.
        list.preview(f, 2);
        list.buy(f);
        ASSERT_EQ(Prefs::GetInt(list.chosenKey), 2);

        list.preview(f, 0);
        EXPECT_EQ(Prefs::GetInt(list.chosenKey, -1), 0);
        EXPECT_FALSE(Visible(list.buyButton(f)));
        EXPECT_EQ(PrefsManager::GetCoinsValue(), 4000) << "only the one purchase was paid for";
        // Swaps the last digit of the key, turning "spoilerPurchased32" into "spoilerPurchased30".
        // The free item must never get an ownership key of its own.
        const std::string freeItemKey = std::string(list.purchasedKey, std::string(list.purchasedKey).size() - 1) + "0";
        EXPECT_FALSE(Prefs::HasKey(freeItemKey));
    }
}

TEST_F(CustomisationTest, PreviewingAnOwnedItemConfirmsIt) {
    // The 2 marks spoiler 1 as owned. The index and the marker differ on purpose here, so saving
    // the marker as the choice by mistake would be caught.
    Prefs::SetInt("spoilerPurchased31", 2);
    f.manager->updateSpoiler(1);
    EXPECT_FALSE(Visible(f.buySpoiler));
    EXPECT_EQ(Prefs::GetInt("PlayerSpoilers3", -1), 1);
    EXPECT_EQ(f.ShownSpoilers(), std::vector<int>{1});
    EXPECT_TRUE(ChildShown(f.spoilerButtons[1], 0)) << "the chosen button carries the selection mark";
    EXPECT_FALSE(ChildShown(f.spoilerButtons[2], 0));
}

TEST_F(CustomisationTest, AColourPreviewPaintsTheCarAndLeavingRestoresTheSavedOne) {
    // Colour 1 is made owned, so previewing it confirms it; it is the colour the car must return
    // to after the unbought colour 2.
    Prefs::SetInt("colorPurchased31", 2);
    f.manager->updateColor(1);
    ASSERT_EQ(Prefs::GetInt("PlayerColor3playerStats"), 1);

    f.manager->updateColor(2);
    EXPECT_EQ(f.BodyTexture(), "paint2") << "an unbought colour is previewed all the same";
    EXPECT_TRUE(Visible(f.buyColour));
    EXPECT_EQ(Prefs::GetInt("PlayerColor3playerStats"), 1);
    f.manager->updateTyres(2);  // an unbought tyre preview is undone too

    // The screen is opened by setting the flags directly, as the panels were not used to get here.
    // This gives backBtn a visible screen to close and a hidden menu to bring back.
    f.screen->SetActive(true);
    f.menuCanvas->SetActive(false);
    int raised = 0;
    // Counts how often the return to vehicle selection is announced; leaving must raise it exactly
    // once.
    f.selection->backtoPlayerSelection.AddListener([&] { ++raised; });
    f.manager->backBtn();
    EXPECT_EQ(f.BodyTexture(), "paint1");
    // No tyre choice was ever saved, so every wheel falls back to set 0. The expected value is
    // four copies of {0}, one for each wheel.
    EXPECT_EQ(f.ShownTyres(), std::vector<std::vector<int>>(Fixture::kWheels, {0}));
    EXPECT_FALSE(Visible(f.screen));
    EXPECT_TRUE(Visible(f.menuCanvas));
    EXPECT_EQ(raised, 1);
}

// With renderers, a purchase also saves the choice. Without them it saves only the ownership, and
// a second preview of the now owned colour is needed to confirm it.
TEST_F(CustomisationTest, ACarWithoutRenderersIsNeverRepaintedButItsPurchaseIsKept) {
    // The car keeps an entry in the list, but one with nothing to paint.
    f.manager->Players = {playerStats{}};
    PrefsManager::SetCoinsValue(1000);
    f.manager->updateColor(2);
    f.manager->buyColor();
    EXPECT_EQ(f.BodyTexture(), "");
    EXPECT_EQ(Prefs::GetInt("colorPurchased32"), 2);
    EXPECT_FALSE(Prefs::HasKey("PlayerColor3playerStats")) << "the purchase does not confirm the choice";
    f.manager->updateColor(2);
    EXPECT_EQ(Prefs::GetInt("PlayerColor3playerStats"), 2) << "previewing the owned colour saves it";
}

// Next lowers the colour index and Back raises it, within 0 to 2.
TEST_F(CustomisationTest, ColourSteppingStopsAtBothEndsAndGreysTheButtons) {
    f.manager->updateColor(0);
    EXPECT_FALSE(f.next->interactable());
    EXPECT_TRUE(f.back->interactable());
    // Already at 0, so this step must change nothing. Back then gives 1 and Next returns to 0,
    // where Next is greyed again.
    f.manager->UpdateColerNext();
    EXPECT_EQ(f.manager->BodyColer, 0);
    f.manager->UpdateColerBack();
    EXPECT_TRUE(f.next->interactable()) << "one colour up, Next leads back down";
    f.manager->UpdateColerNext();
    EXPECT_FALSE(f.next->interactable());
    // Four steps from 0 go 1, 2, 2, 2: the index stays at the last colour and does not wrap round.
    for (int i = 0; i < 4; ++i) f.manager->UpdateColerBack();
    EXPECT_EQ(f.manager->BodyColer, 2);
    EXPECT_EQ(f.manager->activeColorID, 2);
    EXPECT_TRUE(f.next->interactable());
    EXPECT_TRUE(f.back->interactable());
}

// Having nothing saved is not the same as having item 0 saved: without a key no spoiler or decal
// is shown, while the tyres fall back to set 0, as a car needs some wheels.
TEST_F(CustomisationTest, AnEnabledCarShowsItsSavedParts) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, int>> saved;
        std::vector<int> spoilers, decals;
        // One number is enough, because the same set is expected at all four wheels.
        int tyres;
    };
    const std::vector<Case> cases{
        {"nothing saved", {}, {}, {}, 0},
        {"free items saved", {{"PlayerSpoilers3", 0}, {"PlayerDecals3", 0}}, {0}, {0}, 0},
        {"bought items saved", {{"PlayerSpoilers3", 2}, {"PlayerDecals3", 1}, {"PlayerTyres3", 1}}, {2}, {1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteAll();
        for (const auto& [key, value] : c.saved) Prefs::SetInt(key, value);
        // The car is already active, so it has to go off and on again before it takes up the new
        // saved values.
        f.car->SetActive(false);
        f.car->SetActive(true);
        EXPECT_EQ(f.ShownSpoilers(), c.spoilers);
        EXPECT_EQ(f.ShownDecals(), c.decals);
        EXPECT_EQ(f.ShownTyres(), std::vector<std::vector<int>>(Fixture::kWheels, {c.tyres}));
        // An enabled car also becomes the shared instance.
        EXPECT_EQ(PlayerCustomization::instance.get(), f.customization);
    }
}

TEST_F(CustomisationTest, ASavedPartTheCarLacksIsReportedAndNothingShown) {
    // Only indices 0 to 2 are fitted, so 7 lies outside the list. It must be reported with the
    // car's name and the number fitted, and must not be used as an index.
    Prefs::SetInt("PlayerSpoilers3", 7);
    f.customization->checkSpoilers();
    EXPECT_TRUE(f.ShownSpoilers().empty());
    EXPECT_TRUE(tw.LogContains("PlayerCustomization on 'Policecar1': no spoiler 7 (3 fitted)"));
}

TEST_F(CustomisationTest, ABoughtTyreSetShowsAtEveryWheel) {
    PrefsManager::SetCoinsValue(1000);
    f.manager->updateTyres(2);
    f.manager->buyTyres();
    EXPECT_EQ(f.ShownTyres(), std::vector<std::vector<int>>(Fixture::kWheels, {2}));
    // The first check could pass on the preview alone. Enabling the car again reads the saved
    // choice, so the second check shows that the purchase was really stored.
    f.car->SetActive(false);
    f.car->SetActive(true);
    EXPECT_EQ(f.ShownTyres(), std::vector<std::vector<int>>(Fixture::kWheels, {2})) << "and again when enabled";
}

TEST_F(CustomisationTest, LockMarksFollowPurchases) {
    // Decal 1 and tyre set 2 are owned, so in each list one button must be unlocked and its
    // neighbour stay locked. The marks change only when the two refresh calls below run.
    Prefs::SetInt("decalsPurchased31", 2);
    Prefs::SetInt("tyrePurchased32", 2);
    f.manager->isDecalPurchased();
    f.manager->isTyrePurchased();
    // Reads the price label of a decal button. An owned decal shows "sold" in place of its price.
    auto price = [&](int i) {
        return f.decalButtons[static_cast<size_t>(i)]
            ->transform()
            .GetChild(2)
            ->gameObject()
            .GetComponent<engine::Text>()
            ->text();
    };
    EXPECT_FALSE(ChildShown(f.decalButtons[1], 1));
    EXPECT_TRUE(ChildShown(f.decalButtons[2], 1));
    EXPECT_EQ(price(1), "sold");
    EXPECT_EQ(price(2), "1000$");
    EXPECT_TRUE(ChildShown(f.tyreButtons[1], 2));
    EXPECT_FALSE(ChildShown(f.tyreButtons[2], 2));
    EXPECT_TRUE(ChildShown(f.tyreButtons[0], 2)) << "the free item's button is never touched";
}

TEST_F(CustomisationTest, OpeningTheScreenLandsOnTheColourTab) {
    // Another tab is opened first, so landing on the colour tab is a real switch and the tyre
    // panel has to be closed again.
    f.panels->ontyerpanel();
    f.panels->oncusnazited();
    EXPECT_TRUE(Visible(f.screen));
    EXPECT_FALSE(Visible(f.menuCanvas));
    EXPECT_TRUE(Visible(f.colourPanel));
    EXPECT_FALSE(Visible(f.tyrePanel));
    EXPECT_FALSE(Visible(f.spoilerPanel));
    EXPECT_TRUE(Highlighted(f.colourTab));
    EXPECT_FALSE(Highlighted(f.tyreTab));
    EXPECT_FALSE(Highlighted(f.spoilerTab));
    EXPECT_FALSE(Highlighted(f.decalTab));
    EXPECT_TRUE(f.manager->colorPosition);
    EXPECT_FALSE(f.manager->tyrePosition);
    EXPECT_TRUE(f.pivot->isMainMenu) << "the car cannot be dragged round while a part is edited";

    // The camera travels to its view over several steps, so it is given 3 s and must then be
    // within a thousandth of a unit of the colour view.
    tw.StepSeconds(3);
    EXPECT_NEAR(engine::math::Distance(f.camera->transform().position(), f.colourView->transform().position()), 0,
                1e-3f);
}

TEST_F(CustomisationTest, TheDecalTabHidesTheItemPanels) {
    // A panel has to be open first, or finding all three hidden would prove nothing.
    f.panels->onspolierpanel();
    ASSERT_TRUE(Visible(f.spoilerPanel));
    f.panels->ontatoopanel();
    EXPECT_FALSE(Visible(f.colourPanel));
    EXPECT_FALSE(Visible(f.tyrePanel));
    EXPECT_FALSE(Visible(f.spoilerPanel));
    EXPECT_TRUE(Highlighted(f.decalTab));
    EXPECT_FALSE(Highlighted(f.spoilerTab));
}

TEST_F(CustomisationTest, MenuStartLeavesEveryViewFlagClear) {
    // All four flags are raised beforehand, so the checks below can tell cleared flags from flags
    // that were never set.
    f.panels->Colerboll = f.panels->tyerbool = f.panels->spoilerbool = f.panels->Defultebool = true;
    const engine::Vector3 start = f.camera->transform().position();
    f.panels->menuset();
    EXPECT_FALSE(f.panels->Colerboll);
    EXPECT_FALSE(f.panels->tyerbool);
    EXPECT_FALSE(f.panels->spoilerbool);
    EXPECT_FALSE(f.panels->Defultebool);
    EXPECT_TRUE(Highlighted(f.colourTab));
    // With a view flag still set the camera would drift during these two seconds. As nothing
    // should move it at all, the positions are compared exactly.
    tw.StepSeconds(2);
    EXPECT_EQ(f.camera->transform().position(), start) << "nothing steers the camera";
}

TEST_F(CustomisationTest, ClosingHoldsTheWholeCarViewForASecondWithTheDragFree) {
    f.panels->oncusnazited();
    // Closing swaps the colour view for the whole-car view and frees the drag at once. Only the
    // whole-car view has a time limit.
    f.panels->Offeverthing();
    EXPECT_TRUE(f.manager->defultPosition);
    EXPECT_FALSE(f.manager->colorPosition);
    EXPECT_FALSE(f.pivot->isMainMenu);
    // 0.9 s and then 1.1 s bracket the one-second hold. The flags on the panels and on the manager
    // must both be down at the end, or the camera would go on being steered.
    tw.StepSeconds(0.9);
    EXPECT_TRUE(f.panels->Defultebool);
    tw.StepSeconds(0.2);
    EXPECT_FALSE(f.panels->Defultebool);
    EXPECT_FALSE(f.manager->defultPosition);
}

TEST_F(CustomisationTest, EachViewButtonSetsItsViewsAndHidesTheBuyButtons) {
    struct Case {
        const char* name;
        // A pointer to the method lets each row name the button it presses.
        void (PayercusmaizationMangment::*choose)();
        // The flags expected after the call. They all start as true, so false means the method
        // cleared the flag, while true may also mean that it left the flag alone.
        bool colour, tyres, spoiler, decals, whole;
        bool hidesSpoilerAndDecalBuy;
        bool locksDrag;
    };
    const std::vector<Case> cases{
        {"colors", &PayercusmaizationMangment::colors, true, false, false, false, true, true, true},
        {"tyres", &PayercusmaizationMangment::tyres, false, true, false, false, true, true, true},
        {"Spoilers", &PayercusmaizationMangment::Spoilers, false, false, true, false, true, true, true},
        {"Defult", &PayercusmaizationMangment::Defult, false, false, false, false, true, true, false},
        {"engines", &PayercusmaizationMangment::engines, false, false, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PayercusmaizationMangment& m = *f.manager;
        // Starting with every view on makes each cleared flag visible, including those a method is
        // expected to leave as they were.
        m.colorPosition = m.tyrePosition = m.spoilerPosition = m.decalsPosition = m.defultPosition = true;
        for (engine::GameObject* buy : {f.buyColour, f.buyTyres, f.buySpoiler, f.buyDecals}) buy->SetActive(true);
        // The drag starts unlocked, so finding it locked afterwards can only be the method's
        // doing.
        f.pivot->isMainMenu = false;
        (m.*c.choose)();
        EXPECT_EQ(m.colorPosition, c.colour);
        EXPECT_EQ(m.tyrePosition, c.tyres);
        EXPECT_EQ(m.spoilerPosition, c.spoiler);
        EXPECT_EQ(m.decalsPosition, c.decals) << "engines leaves the decals view as it was";
        EXPECT_EQ(m.defultPosition, c.whole) << "only Defult and engines touch the whole-car view";
        EXPECT_FALSE(Visible(f.buyColour));
        EXPECT_FALSE(Visible(f.buyTyres));
        // Only engines leaves these two buttons showing; the colour and tyre buttons are hidden by
        // all five methods.
        EXPECT_EQ(Visible(f.buySpoiler), !c.hidesSpoilerAndDecalBuy);
        EXPECT_EQ(Visible(f.buyDecals), !c.hidesSpoilerAndDecalBuy);
        EXPECT_EQ(f.pivot->isMainMenu, c.locksDrag);
    }
}

TEST_F(CustomisationTest, TheSpoilerTabFollowsTheOwnedCarOnly) {
    // The part flag and the tab are set to disagree, so it shows whether a step copies the flag to
    // the tab. That must happen only while the current car is marked as owned.
    f.customization->buttonUsed = false;
    f.spoilerTab->SetInteractable(true);
    f.selection->iscarselled = false;
    tw.Step(1);
    EXPECT_TRUE(f.spoilerTab->interactable()) << "a car not owned leaves the tab as it was";
    f.selection->iscarselled = true;
    tw.Step(1);
    EXPECT_FALSE(f.spoilerTab->interactable());
    // Setting the flag again has to re-enable the tab on the next step, so the copy works in both
    // directions and not just once.
    f.customization->buttonUsed = true;
    tw.Step(1);
    EXPECT_TRUE(f.spoilerTab->interactable());
}

TEST_F(CustomisationTest, TheCoinTotalIsShownAsAPlainNumber) {
    // Four digits would show a thousands separator if there were one. The label is refreshed by
    // the world step, not by the call that sets the coins.
    PrefsManager::SetCoinsValue(1234);
    tw.Step(1);
    EXPECT_EQ(f.coins->text(), "1234");
}

}  // namespace
}  // namespace garage_test
