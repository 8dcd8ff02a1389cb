// The menu's rate-us panel and picture picker, driven through their buttons.

#include <gtest/gtest.h>

#include <string>

#include "MenuSceneFixture.h"
#include "content/menu/MenuScene.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "game/boot/PrefsManager.h"

namespace content_test {
namespace {

constexpr const char* kRateUs = "Canvas/RateUsPanel";

// Loads the menu again as a later visit would: the scene's objects are new, while the stored prefs
// carry over. A failed ASSERT returns from this helper only, so the calling test runs on after it.
void Reload(testing_support::TestWorld& tw) {
    ASSERT_TRUE(tw->LoadSceneNow(content::kMenuSceneName));
    tw.Step(1);
}

TEST_F(MenuSceneTest, TheRateUsPanelOpensAfterAPlayedLevelUntilRatedAndFiveStarsAskForAReview) {
    EXPECT_FALSE(Shown(kRateUs)) << "not on a first visit";
    // The level is stored before the reload, because the panel is expected to come up with the
    // freshly loaded menu.
    PrefsManager::SetLevelLocking(2);
    Reload(tw);
    ASSERT_TRUE(Shown(kRateUs));
    // Drops the lines logged so far, so the review request found below must come from the star
    // press.
    tw.TakeLog();
    EXPECT_EQ(Click(std::string(kRateUs) + "/Window/Stars/Star5"), "");
    EXPECT_FALSE(Shown(kRateUs));
    EXPECT_EQ(engine::Prefs::GetInt("RateUsStatus"), 1);
    EXPECT_EQ(PrefsManager::GetProfileFill(), 1);
    // The request is looked for two frames after the click, not right behind it.
    tw.Step(2);
    EXPECT_TRUE(tw.LogContains("In-app review requested"));
    Reload(tw);
    EXPECT_FALSE(Shown(kRateUs)) << "rated: it stays closed";
}

TEST_F(MenuSceneTest, TheRateUsPanelsOtherButtons) {
    PrefsManager::SetLevelLocking(3);
    Reload(tw);
    ASSERT_TRUE(Shown(kRateUs));
    EXPECT_EQ(Click(std::string(kRateUs) + "/Window/Stars/Star2"), "");
    EXPECT_FALSE(Shown(kRateUs));
    EXPECT_FALSE(tw.LogContains("In-app review requested")) << "two stars ask for no review";

    // Sets the status back to unanswered so one test can try several buttons. An answer left by
    // the star press would keep the panel closed after the reload.
    engine::Prefs::SetInt("RateUsStatus", 0);
    Reload(tw);
    EXPECT_EQ(Click(std::string(kRateUs) + "/Window/Later"), "");
    EXPECT_FALSE(Shown(kRateUs));
    EXPECT_EQ(engine::Prefs::GetInt("RateUsStatus"), 0) << "later is no answer";
    // The pref is left alone before this reload, so the panel coming back shows that Later did not
    // settle the matter.
    Reload(tw);
    ASSERT_TRUE(Shown(kRateUs));
    EXPECT_EQ(Click(std::string(kRateUs) + "/Window/RateOnStore"), "");
    EXPECT_FALSE(Shown(kRateUs));
    EXPECT_EQ(engine::Prefs::GetInt("RateUsStatus"), 1);

    engine::Prefs::SetInt("RateUsStatus", 0);
    Reload(tw);
    // Later closes the panel and leaves the status at 0, so the 1 read below can only come from
    // the menu's own button.
    Click(std::string(kRateUs) + "/Window/Later");
    Click("Canvas/MainButtons/RateUs");
    EXPECT_EQ(engine::Prefs::GetInt("RateUsStatus"), 1) << "the menu's rate button counts as rating";
}

TEST_F(MenuSceneTest, ThePickedProfilePictureShowsOnTheBadgeAndInTheGarageAfterARestart) {
    constexpr const char* kWindow = "Canvas/ProfilePicture/Window";
    const std::string window = kWindow;
    // Looks the object up by path on each call, so after a reload it reads the new scene's image
    // and not a destroyed one.
    auto sprite = [&](const std::string& path) { return At(path).GetComponent<engine::Image>()->sprite(); };
    EXPECT_EQ(sprite("Canvas/Profile/Picture"), "avatar_star");
    ASSERT_EQ(Click("Canvas/Profile"), "");
    ASSERT_TRUE(Shown(kWindow));
    EXPECT_FALSE(Shown(window + "/Pictures"));
    ASSERT_EQ(Click(window + "/Change"), "");
    ASSERT_TRUE(Shown(window + "/Pictures"));
    EXPECT_TRUE(Shown(window + "/Pictures/Picture0/Chosen")) << "the kept picture is marked";
    // Picking closes the grid and must change both places that show the picture, the window and
    // the badge.
    ASSERT_EQ(Click(window + "/Pictures/Picture3"), "");
    EXPECT_FALSE(Shown(window + "/Pictures"));
    EXPECT_EQ(sprite(window + "/Picture"), "avatar_coin");
    EXPECT_EQ(sprite("Canvas/Profile/Picture"), "avatar_coin");
    Click(window + "/Change");
    EXPECT_TRUE(Shown(window + "/Pictures/Picture3/Chosen"));
    EXPECT_FALSE(Shown(window + "/Pictures/Picture0/Chosen"));
    EXPECT_EQ(Click(window + "/Close"), "");
    EXPECT_FALSE(Shown(kWindow));

    // The scene's objects are rebuilt here, so only a stored choice can bring the coin picture
    // back.
    Reload(tw);
    EXPECT_EQ(sprite("Canvas/Profile/Picture"), "avatar_coin");
    // Switched on directly instead of through the garage's buttons. The frame after it gives the
    // profile time to fill in its picture.
    At("GarageCanvas/Profile").SetActive(true);
    tw.Step();
    EXPECT_EQ(sprite("GarageCanvas/Profile/Window/Chosen"), "avatar_coin") << "the garage's profile agrees";
}

}  // namespace
}  // namespace content_test
