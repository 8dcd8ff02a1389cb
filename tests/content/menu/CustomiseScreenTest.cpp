// The customisation screen in the menu scene, worked through its buttons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuSceneFixture.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/cameras/CameraRotation_KT.h"
#include "game/garage/PlayerCustomization.h"

namespace content_test {
namespace {

constexpr const char* kScreen = "CustomiseCanvas/Customise";
// A std::string and not a plain literal, so the tests can append a panel or item name with +. It
// is built from kScreen, which is a constant and therefore ready before it.
const std::string kParts = std::string(kScreen) + "/Parts/";
const std::string kTabs = std::string(kScreen) + "/Tabs/";

// Adds the way into the customisation screen and a few readings of its state to the menu fixture.
// The tests find objects by their path in the scene, so renaming one there breaks them here.
class CustomiseScreenTest : public MenuSceneTest {
protected:
    // Goes the player's way, through the garage. A failed assertion ends this helper but not the
    // test that called it, so the first failure reported is the one to look at.
    void OpenCustomise() {
        ASSERT_EQ(Click("Canvas/MainButtons/Garage"), "");
        tw.StepSeconds(1.1);  // the fake loading screen
        ASSERT_EQ(Click("GarageCanvas/Garage/Info/Customise"), "");
    }
    bool Highlighted(const std::string& tab) {
        // Takes the tab's first child as its highlight mark, so the order of children in the scene
        // matters.
        return At(kTabs + tab).transform().GetChild(0)->gameObject().activeSelf();
    }
    // Asks all four panels and returns the visible ones. Comparing the result with a list of one
    // name proves that panel is up and the other three are down.
    std::vector<std::string> ShownPanels() {
        std::vector<std::string> shown;
        for (const char* panel : {"ColourPanel", "TyrePanel", "SpoilerPanel", "DecalPanel"})
            if (Shown(kParts + panel)) shown.push_back(panel);
        return shown;
    }
    // Looks the instance up on each call and does not keep it, as the car on show can change
    // during a test.
    PlayerCustomization& ShownCar() { return *PlayerCustomization::instance; }
    // Compares world positions, so the parent the camera or the view marker hangs under makes no
    // difference.
    float CameraDistanceTo(const std::string& view) {
        return glm::distance(At("Showroom/CameraRig/Main Camera").transform().position(),
                             At("Showroom/CarViews/" + view).transform().position());
    }
};

TEST_F(CustomiseScreenTest, CustomiseOpensOnTheColourTabInPlaceOfTheGarageAndBackReturns) {
    OpenCustomise();
    EXPECT_TRUE(Shown(kScreen));
    EXPECT_FALSE(Shown("GarageCanvas/Garage")) << "the garage's own controls make way";
    EXPECT_EQ(ShownPanels(), std::vector<std::string>{"ColourPanel"});
    EXPECT_TRUE(Highlighted("Colour"));
    for (const char* tab : {"Tyres", "Spoiler", "Decals"}) EXPECT_FALSE(Highlighted(tab)) << tab;
    // Despite its name, the flag is expected to be true here, while a part view holds the camera,
    // and false again once the garage is back.
    EXPECT_TRUE(CameraRotation_KT::MANGE->isMainMenu) << "the part views hold the showroom still";
    // The camera needs time to glide, so its position is read after 1.5 s and not straight after
    // the click.
    tw.StepSeconds(1.5);
    EXPECT_LT(CameraDistanceTo("Colour"), 0.1f) << "the camera glides to the colour view";

    ASSERT_EQ(Click(std::string(kScreen) + "/TopBar/Back"), "");
    EXPECT_FALSE(Shown(kScreen));
    EXPECT_TRUE(Shown("GarageCanvas/Garage"));
    EXPECT_FALSE(Shown("Canvas")) << "the main menu stays behind the garage";
    tw.StepSeconds(1.5);
    EXPECT_FALSE(CameraRotation_KT::MANGE->isMainMenu) << "the garage's drag is free again";
    // The way back must end at the camera's home, or the garage would be seen from the angle of
    // the last part view.
    EXPECT_LT(glm::distance(At("Showroom/CameraRig/Main Camera").transform().position(),
                            At("Showroom/CameraRig/CameraHome").transform().position()),
              0.05f);
}

TEST_F(CustomiseScreenTest, EachTabShowsItsListAndItsViewTheDecalTabNoneOfTheThreePanels) {
    OpenCustomise();
    const struct {
        const char* tab;
        const char* panel;
        const char* view;
    } cases[] = {
        {"Tyres", "TyrePanel", "Tyres"},
        {"Spoiler", "SpoilerPanel", "Spoiler"},
        {"Decals", "DecalPanel", "Decals"},
        {"Colour", "ColourPanel", "Colour"},
    };
    // The screen opens on Colour, so that tab comes last: this way it is reached by a real change
    // of tab.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_EQ(Click(kTabs + c.tab), "");
        EXPECT_EQ(ShownPanels(), std::vector<std::string>{c.panel});
        // Checks both sides for each tab: the clicked one is lit and the other three are not.
        for (const char* tab : {"Colour", "Tyres", "Spoiler", "Decals"})
            EXPECT_EQ(Highlighted(tab), std::string(tab) == c.tab) << tab;
        tw.StepSeconds(1.5);
        if (c.view) {
            EXPECT_LT(CameraDistanceTo(c.view), 0.1f);
        }
    }
}

// Each list: the item to pick, its buy button, and where the purchase shows.
struct Purchase {
    const char* tab;
    std::string item;
    std::string buy;
    std::string lock;  // the item's lock mark
};

// Runs the same purchase on all four tabs in one visit, first with 999 coins and then with 1000.
// The two sums lie on either side of the price, so a wrong comparison or a wrong price shows up.
TEST_F(CustomiseScreenTest, EveryPartCostsAThousandCoinsAndOneCoinLessBuysNothing) {
    const std::string colour = kParts + "ColourPanel/Swatches/Colour3";
    const std::string tyre = kParts + "TyrePanel/Items/Tyre2";
    const std::string spoiler = kParts + "SpoilerPanel/Items/Spoiler4";
    const std::string decal = kParts + "DecalPanel/Items/Decal1";
    // The lock is a child of its item, while the buy button belongs to the panel and serves
    // whichever item is picked.
    const Purchase purchases[] = {
        {"Colour", colour, kParts + "ColourPanel/Buy", colour + "/Lock"},
        {"Tyres", tyre, kParts + "TyrePanel/Buy", tyre + "/Lock"},
        {"Spoiler", spoiler, kParts + "SpoilerPanel/Buy", spoiler + "/Lock"},
        {"Decals", decal, kParts + "DecalPanel/Buy", decal + "/Lock"},
    };
    OpenCustomise();
    for (const Purchase& p : purchases) {
        SCOPED_TRACE(p.tab);
        ASSERT_EQ(Click(kTabs + p.tab), "");
        // Picking comes first, because the panel's buy button acts on the picked item.
        ASSERT_EQ(Click(p.item), "");
        EXPECT_TRUE(Shown(p.lock));
        ASSERT_TRUE(Shown(p.buy)) << "an unbought item offers itself";

        // The refused purchase must leave the balance and the lock exactly as they were, besides
        // showing its message.
        PrefsManager::SetCoinsValue(999);
        ASSERT_EQ(Click(p.buy), "");
        EXPECT_TRUE(Shown(std::string(kScreen) + "/NotEnoughCoins"));
        EXPECT_EQ(PrefsManager::GetCoinsValue(), 999);
        EXPECT_TRUE(Shown(p.lock));

        // The exact price is enough and leaves 0, so the comparison has to include equality.
        PrefsManager::SetCoinsValue(1000);
        ASSERT_EQ(Click(p.buy), "");
        EXPECT_TRUE(Shown(std::string(kScreen) + "/Purchased"));
        EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
        EXPECT_FALSE(Shown(p.lock));
        EXPECT_FALSE(Shown(p.buy));
        // Waits until the message has gone; left standing, it would satisfy the next tab's check
        // before anything was bought there.
        tw.StepSeconds(2.1);
        EXPECT_FALSE(Shown(std::string(kScreen) + "/Purchased")) << "the message takes itself down";
    }
    EXPECT_EQ(At(decal + "/Price/Label").GetComponent<engine::Text>()->text(), "sold");
    // The balance shown on screen must follow the saved one, which the last purchase brought to 0.
    EXPECT_EQ(At(std::string(kScreen) + "/TopBar/Coins/Balance").GetComponent<engine::Text>()->text(), "0");
}

// Leaves the screen twice with the same colour picked, first without buying and then after buying.
// The colour on the car's material tells the two apart.
TEST_F(CustomiseScreenTest, APreviewedColourIsTakenOffAgainOnLeavingUnlessItIsBought) {
    OpenCustomise();
    // A copy of the colour as it is now, since the preview changes the material itself.
    const engine::Color stock = ShownCar().defaultColor->color();
    ASSERT_EQ(Click(kParts + "ColourPanel/Swatches/Colour4"), "");
    EXPECT_NE(ShownCar().defaultColor->color(), stock) << "the preview paints the car";
    ASSERT_EQ(Click(std::string(kScreen) + "/TopBar/Back"), "");
    EXPECT_EQ(ShownCar().defaultColor->color(), stock);

    // The coins are set just before the second visit, so the purchase there cannot fail for want
    // of money.
    PrefsManager::SetCoinsValue(1000);
    ASSERT_EQ(Click("GarageCanvas/Garage/Info/Customise"), "");
    ASSERT_EQ(Click(kParts + "ColourPanel/Swatches/Colour4"), "");
    ASSERT_EQ(Click(kParts + "ColourPanel/Buy"), "");
    // Read after the purchase and before leaving, so the last line shows whether Back leaves the
    // bought colour alone.
    const engine::Color bought = ShownCar().defaultColor->color();
    ASSERT_EQ(Click(std::string(kScreen) + "/TopBar/Back"), "");
    EXPECT_EQ(ShownCar().defaultColor->color(), bought);
}

// The buttons run against their names: Back goes up from colour 0 and Next comes down again. At
// colour 0 Next is therefore the one that is greyed out.
TEST_F(CustomiseScreenTest, TheColourStepsGreyOutAtTheirEnds) {
    OpenCustomise();
    const std::string panel = kParts + "ColourPanel/";
    auto usable = [&](const char* button) { return At(panel + button).GetComponent<engine::Button>()->interactable(); };
    EXPECT_FALSE(usable("Next")) << "the screen opens on colour 0: there is nothing below it";
    EXPECT_TRUE(usable("Back"));
    ASSERT_EQ(Click(panel + "Back"), "");
    EXPECT_TRUE(usable("Next"));
    ASSERT_EQ(Click(panel + "Next"), "");
    EXPECT_FALSE(usable("Next")) << "back at colour 0";
    const size_t colours = ShownCar().allColors.size();
    // Presses Back once less than there are colours: with 5 colours, 4 presses lead from colour 0
    // to colour 4. Writing i + 1 < colours also avoids the wrap-around that colours - 1 would have
    // on an empty list.
    for (size_t i = 0; i + 1 < colours; ++i) ASSERT_EQ(Click(panel + "Back"), "");
    EXPECT_TRUE(usable("Next"));
    EXPECT_TRUE(usable("Back"));
}

// Buys a tyre set for one car, then opens the screen on another. Purchases are kept for each car,
// so the locks must be worked out again every time the screen opens.
TEST_F(CustomiseScreenTest, LocksFollowTheCarTheScreenOpensOn) {
    // Written before the garage is opened, because that is when the garage picks the car to open
    // on.
    PrefsManager::SetPlayerState(1, 1);  // the garage opens on it
    OpenCustomise();
    PrefsManager::SetCoinsValue(1000);
    const std::string tyre = kParts + "TyrePanel/Items/Tyre1";
    ASSERT_EQ(Click(kTabs + "Tyres"), "");
    ASSERT_EQ(Click(tyre), "");
    ASSERT_EQ(Click(kParts + "TyrePanel/Buy"), "");
    EXPECT_FALSE(Shown(tyre + "/Lock"));
    ASSERT_EQ(Click(std::string(kScreen) + "/TopBar/Back"), "");
    // One step back from car 1 leads to car 0, for which this test has bought nothing.
    ASSERT_EQ(Click("GarageCanvas/Garage/Previous"), "");
    ASSERT_EQ(Click("GarageCanvas/Garage/Info/Customise"), "");
    ASSERT_EQ(Click(kTabs + "Tyres"), "");
    EXPECT_TRUE(Shown(tyre + "/Lock")) << "the first car has not bought that set";
}

}  // namespace
}  // namespace content_test
