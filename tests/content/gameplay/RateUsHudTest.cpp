// The rate-us panel of the gameplay HUD, answered with its stars.

#include <gtest/gtest.h>

#include <string>

#include "SceneStart.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "support/TestWorld.h"

namespace content_test {
namespace {

// One answer to the panel: the star clicked, and whether an in-app review must be requested for
// it.
struct StarCase {
    int star;
    bool review;
};

class RateUsHudTest : public ::testing::TestWithParam<StarCase> {};

TEST_P(RateUsHudTest, AStarAnswersThePanelAndRestartsTheGame) {
    const StarCase& c = GetParam();
    testing_support::TestWorld tw;
    ASSERT_TRUE(StartChallengeLevel(tw, 0, 1));
    // Closed first so that it cannot cover the star clicked below.
    tw->FindByPath("PanelCanvas/ObjectivePanel")->SetActive(false);

    UiManagerObject_CV::instance->ShowRateuspanel();
    tw.Step();
    ASSERT_TRUE(tw->FindByPath("PanelCanvas/RateUs")->activeInHierarchy());
    // The panel stops game time while it is open; answering it must set the scale back to 1.
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // Called before the click so that the review check below concerns what the click itself logs.
    tw.TakeLog();
    engine::GameObject* star = tw->FindByPath("PanelCanvas/RateUs/Window/Stars/Star" + std::to_string(c.star));
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(engine::EventSystem::Of(tw.world()).Click(*star), "");
    tw.Step(2);
    EXPECT_FALSE(tw->FindByPath("PanelCanvas/RateUs")->activeInHierarchy());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(PrefsManager::GetProfileFill(), 1) << "the HUD offers it no more";
    EXPECT_EQ(engine::Prefs::GetInt("RateUsStatus"), 1);
    EXPECT_EQ(tw.LogContains("In-app review requested"), c.review);
}

// The two cases lie on either side of the limit: 3 stars must not request a review, 4 must. The
// names become "3Stars" and "4Stars", as gtest allows only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stars, RateUsHudTest, ::testing::Values(StarCase{3, false}, StarCase{4, true}),
                         [](const auto& info) { return std::to_string(info.param.star) + "Stars"; });

}  // namespace
}  // namespace content_test
