// A car dressed in the menu's customisation screen drives in the gameplay
// scene with the same parts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneStart.h"
#include "engine/render/Material.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/garage/PlayerCustomization.h"
#include "support/TestWorld.h"

namespace content_test {
namespace {

const std::string kParts = "CustomiseCanvas/Customise/Parts/";
const std::string kTabs = "CustomiseCanvas/Customise/Tabs/";

// The indices of the shown entries of `parts`.
std::vector<int> Shown(const std::vector<engine::Ref<engine::GameObject>>& parts) {
    // Uses each part's own flag, not whether it is visible in the scene, so the parts of a car
    // that is itself hidden are still listed. Empty entries are skipped without shifting the
    // indices of those after them.
    std::vector<int> shown;
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i] && parts[i]->activeSelf()) shown.push_back(static_cast<int>(i));
    return shown;
}

// Holds plain copies, so the look taken in the menu can still be compared after the scene change
// has done away with the menu's car.
struct Look {
    std::vector<std::vector<int>> tyres;  // per wheel
    std::vector<int> spoilers, decals;
    engine::Color paint;
};

Look LookOf(const PlayerCustomization& car) {
    Look look{{}, Shown(car.spoilers), Shown(car.decals), car.defaultColor->color()};
    for (const TyresModel& wheel : car.tyres) look.tyres.push_back(Shown(wheel.Models));
    return look;
}

class CustomisedCar : public ::testing::Test {
protected:
    // The fatal ASSERT macros can't be used in a constructor, so a menu that fails to start is
    // only recorded here.
    CustomisedCar() { EXPECT_TRUE(StartMenuScene(tw)); }
    void Click(const std::string& path) { PressButton(tw, path); }
    void Buy(const char* tab, const std::string& item, const char* panel) {
        Click(kTabs + tab);
        // The tab must be opened first so that its panel is up; the item is then picked, and Buy
        // acts on that pick.
        Click(kParts + panel + "/" + item);
        Click(kParts + panel + "/Buy");
    }
    testing_support::TestWorld tw;
};

TEST_F(CustomisedCar, TheGameplaySceneShowsThePartsBoughtForTheCarInTheMenu) {
    PrefsManager::SetPlayerState(2, 1);  // the garage opens on it
    // The four purchases use up exactly this much, so one that didn't go through would leave coins
    // over.
    PrefsManager::SetCoinsValue(4000);
    Click("Canvas/MainButtons/Garage");
    tw.StepSeconds(1.1);
    ASSERT_EQ(PrefsManager::GetSelectedPlayerValue(), 2);
    Click("GarageCanvas/Garage/Info/Customise");
    Buy("Tyres", "Items/Tyre3", "TyrePanel");
    Buy("Spoiler", "Items/Spoiler2", "SpoilerPanel");
    Buy("Decals", "Items/Decal3", "DecalPanel");
    Buy("Colour", "Swatches/Colour5", "ColourPanel");
    Click("CustomiseCanvas/Customise/TopBar/Back");
    ASSERT_EQ(PrefsManager::GetCoinsValue(), 0) << "four parts bought";
    const Look menu = LookOf(*PlayerCustomization::instance);
    // Four wheels, each showing model 3 and nothing else: the model shown before must have been
    // hidden.
    EXPECT_EQ(menu.tyres, std::vector<std::vector<int>>(4, {3}));
    EXPECT_EQ(menu.spoilers, std::vector<int>{2});
    EXPECT_EQ(menu.decals, std::vector<int>{3});

    // Set ahead of the load, so the gameplay scene starts up with the mode already in place.
    PrefsManager::SetGameMode("Free");
    ASSERT_TRUE(tw->LoadSceneNow("GamePlay_KT"));
    tw.Step(2);
    ASSERT_TRUE(LevelManager_CV::instace);
    const auto& players = LevelManager_CV::instace->Players;
    ASSERT_GT(players.size(), 2u);
    const auto* driven = players[2]->GetComponent<PlayerCustomization>();
    ASSERT_NE(driven, nullptr);
    EXPECT_TRUE(players[2]->activeInHierarchy());
    const Look played = LookOf(*driven);
    EXPECT_EQ(played.tyres, menu.tyres);
    EXPECT_EQ(played.spoilers, menu.spoilers);
    EXPECT_EQ(played.decals, menu.decals);
    EXPECT_EQ(played.paint, menu.paint);

    // Another car keeps its own, untouched parts.
    const Look other = LookOf(*players[0]->GetComponent<PlayerCustomization>());
    // Car 0 was never dressed, so it must show its first tyre on all four wheels and nothing
    // added. This catches parts that are saved or applied without regard to which car they belong
    // to.
    EXPECT_EQ(other.tyres, std::vector<std::vector<int>>(4, {0}));
    EXPECT_TRUE(other.spoilers.empty());
    EXPECT_TRUE(other.decals.empty());
    EXPECT_NE(other.paint, menu.paint);
}

}  // namespace
}  // namespace content_test
