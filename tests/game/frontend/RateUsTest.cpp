/*
 * Drives the rate-us panel and the prompt that opens it, then checks what they leave in the prefs,
 * the time scale and the scene. The star cases build a harness, run one frame, stop time and call
 * FillImage. The prompt cases switch an object off and on around a stored status. Both sides meet
 * in the "RateUsStatus" key: rating writes 1 to it, and the prompt stays quiet once it holds 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/boot/PrefsManager.h"
#include "game/frontend/PromoAdsRemove.h"
#include "game/frontend/RateUsHandler.h"
#include "platform/services/ReviewRequester.h"
#include "support/TestWorld.h"

namespace frontend_test {
namespace {

using testing_support::TestWorld;

// A rate-us panel with five stars and a review object that starts the
// in-app review when shown.
struct RateUsHarness {
    explicit RateUsHarness(engine::World& world) {
        // Objects made inside Construct wake after the callback ends, so the handler has its
        // stars, panel and review object before it runs.
        world.Construct([&] {
            panel = &world.CreateGameObject("RateUs");
            handler = panel->AddComponent<RateUsHandler>();
            for (int i = 0; i < 5; ++i) {
                stars.push_back(&world.CreateGameObject("Star" + std::to_string(i), &panel->transform()));
                stars.back()->SetActive(false);
                handler->AllStars.emplace_back(stars.back());
            }
            review = &world.CreateGameObject("Review");
            review->AddComponent<services::ReviewRequester>();
            review->SetActive(false);
            handler->RatePannel = panel;
            handler->ReviewObject = review;
        });
    }
    int LitStars() const {
        int lit = 0;
        // activeSelf reads the star's own switch and not its parent's, so the count still holds
        // after FillImage has closed the panel.
        for (auto* star : stars) lit += star->activeSelf() ? 1 : 0;
        return lit;
    }
    engine::GameObject* panel = nullptr;
    RateUsHandler* handler = nullptr;
    std::vector<engine::GameObject*> stars;
    engine::GameObject* review = nullptr;
};

struct StarCase {
    // Share of the five-star row that is filled: 0.6 lights 0.6 x 5 = 3 stars.
    float fill;
    int lit;
    bool review;
};

class RateUsStarsTest : public ::testing::TestWithParam<StarCase> {};

TEST_P(RateUsStarsTest, LightsTheStarsClosesAndAsksForAReviewFromFourStars) {
    const StarCase& c = GetParam();
    TestWorld tw;
    RateUsHarness h(tw.world());
    tw.Step();
    engine::Time::SetTimeScale(0);  // the HUD stops the game under the panel
    // Empties the log, so a review line found later was written after the rating.
    tw.TakeLog();

    h.handler->FillImage(c.fill);
    EXPECT_EQ(h.LitStars(), c.lit);
    EXPECT_EQ(h.review->activeSelf(), c.review);
    EXPECT_FALSE(h.panel->activeSelf());
    EXPECT_EQ(engine::Prefs::GetInt("RateUsStatus"), 1);
    EXPECT_EQ(PrefsManager::GetProfileFill(), 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // The review object is already switched on here, but its service gets two more frames to
    // launch.
    tw.Step(2);
    EXPECT_EQ(tw.LogContains("In-app review launched"), c.review) << "the review service runs its flow";
}

// The review threshold lies between the middle rows: 3 stars ask for nothing, 4 stars do. Test
// names come from the star count, so two rows with the same count would clash.
INSTANTIATE_TEST_SUITE_P(Stars, RateUsStarsTest,
                         ::testing::Values(StarCase{0.2f, 1, false}, StarCase{0.6f, 3, false}, StarCase{0.8f, 4, true},
                                           StarCase{1.0f, 5, true}),
                         [](const auto& info) { return std::to_string(info.param.lit) + "Stars"; });

TEST(RateUsTest, TheRateButtonRemembersTheRatingOnly) {
    TestWorld tw;
    RateUsHarness h(tw.world());
    tw.Step();
    h.handler->RateUs();
    h.handler->LetterClick();
    EXPECT_EQ(RateUsHandler::RateUsStatus(), 1);
    EXPECT_EQ(PrefsManager::GetProfileFill(), 0);
    EXPECT_TRUE(h.panel->activeSelf());
}

// The prompt opens the panel when it is enabled, only while unrated and asked to.
TEST(RateUsTest, PromptOpensThePanelOnlyWhileUnratedAndAsked) {
    struct {
        bool isRateUs;
        int rated;
        bool opens;
    } const cases[] = {{true, 0, true}, {true, 1, false}, {false, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.isRateUs << " rated " << c.rated);
        TestWorld tw;
        // Stored before the prompt is built, because the prompt looks at the status when it is
        // enabled.
        engine::Prefs::SetInt("RateUsStatus", c.rated);
        engine::GameObject* panel = nullptr;
        engine::GameObject* prompt = nullptr;
        tw->Construct([&] {
            panel = &tw->CreateGameObject("RateUs");
            panel->SetActive(false);
            prompt = &tw->CreateGameObject("Prompt");
            auto* promo = prompt->AddComponent<PromoAdsRemove>();
            promo->isRateUs = c.isRateUs;
            promo->RateUsPanel = panel;
        });
        tw.Step();
        EXPECT_EQ(panel->activeSelf(), c.opens);
        // Closes the panel by hand and stores a rating, then switches the prompt off and on. In
        // the first case the prompt did open the panel before, so the stored 1 is what keeps it
        // shut now.
        panel->SetActive(false);
        engine::Prefs::SetInt("RateUsStatus", 1);
        prompt->SetActive(false);
        prompt->SetActive(true);
        EXPECT_FALSE(panel->activeSelf()) << "rated since: enabling again opens nothing";
    }
}

}  // namespace
}  // namespace frontend_test
