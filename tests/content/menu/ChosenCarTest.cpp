// The menu stands on the player's own car: a car only browsed in the garage
// and left unbought is not the choice the menu shows and plays with.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuSceneFixture.h"
#include "content/menu/MenuScene.h"
#include "game/boot/PrefsManager.h"

namespace content_test {
namespace {

// Each case writes the saved choice and ownership, loads the menu scene again and looks at which
// car stands in the showroom. With car 4 selected but only car 2 bought, the menu must fall back
// to 2, the last one bought.
TEST_F(MenuSceneTest, TheMenuShowsTheChosenCarOnlyWhenItIsOwned) {
    struct Case {
        const char* label;
        int selected;
        std::vector<int> owned;  // besides car 0
        // The car to fall back on when the selected one is not owned; 0 is the free car.
        int lastBought;
        int shown;
    };
    const Case cases[] = {
        {"an owned choice", 2, {2, 5}, 5, 2},
        {"a locked car left in the garage", 4, {2}, 2, 2},
        {"nothing bought", 3, {}, 0, 0},
        {"the free car", 0, {6}, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Saved states outlast the scene load, so cars 1 to 6 are locked first; otherwise a car
        // bought in the case before would still count as owned.
        for (int car = 1; car < 7; ++car) PrefsManager::SetPlayerState(car, 0);
        for (int car : c.owned) PrefsManager::SetPlayerState(car, 1);
        PrefsManager::SetLastJeepUnlock(c.lastBought);
        PrefsManager::SetSelectedPlayerValue(c.selected);
        // The scene is loaded after the values are written, so the menu starts with them already
        // in place.
        ASSERT_TRUE(tw->LoadSceneNow(content::kMenuSceneName));
        tw.Step(1);
        // Collects the names of all active cars, so a second car left standing in the showroom
        // fails the comparison too.
        std::vector<std::string> shown;
        for (engine::Transform* car : At("Showroom/Cars").transform().children())
            if (car->gameObject().activeSelf()) shown.push_back(car->gameObject().name());
        // Object names count from 1 and saved indices from 0: index 2 is "Policecar3".
        EXPECT_EQ(shown, std::vector<std::string>{"Policecar" + std::to_string(c.shown + 1)});
        // Checks the saved value itself: the fallback must be written back, not just drawn.
        EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), c.shown) << "and plays with it";
    }
}

}  // namespace
}  // namespace content_test

namespace content_test {
namespace {

// The same rule as above, but reached by leaving the garage and not by loading the scene, so the
// showroom has to be put right while the menu is already running.
TEST_F(MenuSceneTest, LeavingTheGarageOnALockedCarPutsTheOwnedOneBackOnTheShowroom) {
    PrefsManager::SetPlayerState(2, 1);
    PrefsManager::SetLastJeepUnlock(2);
    Click("Canvas/MainButtons/Garage");
    tw.StepSeconds(1.2f);
    // From car 2, two steps forward lead to car 4, which was never unlocked.
    for (int i = 0; i < 2; ++i) Click("GarageCanvas/Garage/Next");  // it opens on the last car bought
    // If the garage did not stand on a locked car, leaving it would prove nothing, so the test
    // stops here.
    ASSERT_EQ(PrefsManager::GetSelectedPlayerValue(), 4) << "the garage shows a locked car";
    EXPECT_EQ(Click("GarageCanvas/Garage/TopBar/Back"), "");
    std::vector<std::string> shown;
    for (engine::Transform* car : At("Showroom/Cars").transform().children())
        if (car->gameObject().activeSelf()) shown.push_back(car->gameObject().name());
    EXPECT_EQ(shown, std::vector<std::string>{"Policecar3"});
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), 2);
}

}  // namespace
}  // namespace content_test
