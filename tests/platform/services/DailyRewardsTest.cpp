/*
 * Checks the seven-day reward panel: which day can be claimed, what is stored, what the panel
 * shows and when it opens by itself. RewardsScene builds the panel in a test world, replaces its
 * clock with a value the test sets, and records the claim events. State passes between claims, and
 * between runs, through Prefs keys such as LastReward and LastRewardTime. Tests either set the
 * clock and call the panel's methods, or seed those keys first, before the scene starts or before
 * the panel is opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "LocalTime.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/services/DailyRewards.h"
#include "platform/services/RewardCalendar.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace services_test {
namespace {

using engine::Prefs;
using services::DailyRewards;
using testing_support::TestWorld;
using TimePoint = std::chrono::system_clock::time_point;

// A world with the rewards panel on a canvas and a wall clock the test sets.
struct RewardsScene {
    // The order matters: tw is made first so that Prefs has a store, then beforeStart can seed
    // values, and only then is the panel built, so that it starts with those values in place.
    explicit RewardsScene(std::unique_ptr<engine::PrefsStore> prefs = nullptr,
                          std::function<void()> beforeStart = nullptr)
        : tw(std::move(prefs)) {
        if (beforeStart) beforeStart();
        tw->Construct([&] {
            engine::RectTransform& canvas = engine::CreateUiObject(tw.world(), "Canvas");
            canvas.gameObject().AddComponent<engine::Canvas>();
            rewards = &services::BuildDailyRewardsPanel(tw.world(), &canvas.transform());
            // The lambda reads now on every call, so assigning to scene.now moves the panel's time
            // at once. It holds this, so the scene must stay where it was built.
            rewards->SetClock([this] { return now; });
        });
        rewards->onClaim.Add([this](int day) { claims.push_back(day); });
        rewards->onDoubleClaim.Add([this] { ++doubles; });
        // The first frame lets the panel start up; the tests on opening and on unreadable data
        // look at its effects right after construction.
        tw.Step();
    }

    TestWorld tw;
    TimePoint now = Local(2024, 3, 10, 10);
    DailyRewards* rewards = nullptr;
    std::vector<int> claims;
    int doubles = 0;
};

// One row is a moment in time and what the panel must say then. Rows are played in order on one
// scene, so each depends on the claims before it.
struct Visit {
    TimePoint when;
    int expectedDay;   // what a claim then gives (or the day claimed today)
    bool expectClaim;  // false: already claimed that day
};

TEST(DailyRewards, ClaimsFollowTheCalendar) {
    RewardsScene scene;
    const Visit visits[] = {
        {Local(2024, 3, 10, 10), 1, true},
        {Local(2024, 3, 10, 23, 59, 59), 1, false},  // one claim per calendar day
        {Local(2024, 3, 11, 0, 0, 1), 2, true},      // just after midnight: the next day
        {Local(2024, 3, 12, 18), 3, true},
        {Local(2024, 3, 13, 7), 4, true},
        {Local(2024, 3, 14, 7), 5, true},
        {Local(2024, 3, 15, 7), 6, true},
        {Local(2024, 3, 16, 7), 7, true},
        {Local(2024, 3, 17, 7), 1, true},  // the cycle wraps after day 7
        {Local(2024, 3, 18, 7), 2, true},
        {Local(2024, 3, 20, 7), 1, true},  // the 19th was missed: back to day 1
    };
    std::vector<int> expectedClaims;
    for (const Visit& v : visits) {
        SCOPED_TRACE(services::FormatLocalDateTime(v.when));
        scene.now = v.when;
        EXPECT_EQ(scene.rewards->IsRewardAvailable(), v.expectClaim);
        // Read before Claim: the day on offer, or the day already taken if nothing is available.
        EXPECT_EQ(scene.rewards->currentDay(), v.expectedDay);
        scene.tw.TakeLog();
        scene.rewards->Claim();
        if (v.expectClaim) expectedClaims.push_back(v.expectedDay);
        // Compares the whole history, so a refused claim that still raised the event would show up
        // as an extra entry.
        EXPECT_EQ(scene.claims, expectedClaims);
        // Holds for refused claims as well, as the stored day is then the one claimed earlier that
        // day.
        EXPECT_EQ(Prefs::GetInt("LastReward"), v.expectedDay);
        EXPECT_FALSE(scene.rewards->IsRewardAvailable());
        if (!v.expectClaim) {
            EXPECT_TRUE(scene.tw.LogContains("DailyRewards: the reward of day " + std::to_string(v.expectedDay) +
                                             " is already claimed today"));
        }
    }
    EXPECT_EQ(Prefs::GetString("LastRewardTime"), "2024-03-20 07:00:00");
    // The midnight that follows the last claim, 20 March at 07:00.
    EXPECT_EQ(Prefs::GetString("TimedRewardsTime"), "2024-03-21 00:00:00");
}

TEST(DailyRewards, ClaimRecordsTheAmountAndTheDoubleIsHandedOutOnce) {
    RewardsScene scene;
    scene.rewards->OpenPanel();
    // Raises both events, the claim and the double. The amount to add is kept until
    // TakeDoubleAmount fetches it, which also clears it, so a second call gives 0.
    scene.rewards->ClaimDouble();
    EXPECT_EQ(scene.claims, std::vector<int>{1});
    EXPECT_EQ(scene.doubles, 1);
    EXPECT_EQ(scene.rewards->lastClaimAmount(), 1000);
    EXPECT_TRUE(scene.rewards->isPanelOpen()) << "the double waits for the game's advert";
    EXPECT_EQ(scene.rewards->TakeDoubleAmount(), 1000);
    EXPECT_EQ(scene.rewards->TakeDoubleAmount(), 0);

    scene.now = Local(2024, 3, 11, 10);
    scene.rewards->ClaimDouble();
    scene.rewards->ClaimDouble();  // already claimed: neither event again
    EXPECT_EQ(scene.claims, (std::vector<int>{1, 2}));
    EXPECT_EQ(scene.doubles, 2);
    // Day 2 is worth 2000. The refused second call must not add to it, or this would read 4000.
    EXPECT_EQ(scene.rewards->TakeDoubleAmount(), 2000);

    scene.now = Local(2024, 3, 12, 10);
    scene.rewards->OpenPanel();
    scene.rewards->Claim();
    EXPECT_FALSE(scene.rewards->isPanelOpen()) << "a plain claim closes the panel";
    EXPECT_EQ(scene.rewards->lastClaimAmount(), 5000);
}

TEST(DailyRewards, PanelShowsTheDayAndOffersNoDoubleForTheCar) {
    RewardsScene scene;
    // The clock stands at 10 March, so a day 6 claim on the 9th makes day 7 due. The keys are
    // written after the scene has started, which means that OpenPanel has to take in the stored
    // values afresh.
    Prefs::SetInt("LastReward", 6);
    Prefs::SetString("LastRewardTime", "2024-03-09 20:00:00");
    scene.rewards->OpenPanel();
    EXPECT_EQ(scene.rewards->currentDay(), 7);
    EXPECT_EQ(scene.rewards->statusText->text(), "Day 7 reward ready");
    // The texts are indexed from 0, so entry 6 belongs to day 7.
    EXPECT_EQ(scene.rewards->dayRewardTexts[6]->text(), "Police car");
    EXPECT_TRUE(scene.rewards->claimButton->interactable());
    EXPECT_FALSE(scene.rewards->doubleClaimButton->gameObject().activeSelf()) << "a car cannot be doubled";

    scene.tw.TakeLog();
    EXPECT_EQ(scene.rewards->claimButton->Click(), "") << "the button is bound to Claim by name";
    EXPECT_EQ(scene.claims, std::vector<int>{7});
    // The car is not a sum of money, so its claim leaves an amount of 0.
    EXPECT_EQ(scene.rewards->lastClaimAmount(), 0);

    scene.now = Local(2024, 3, 10, 21, 30, 0);
    scene.rewards->OpenPanel();
    // From 21:30:00 to midnight is 2 hours 30 minutes.
    EXPECT_EQ(scene.rewards->statusText->text(), "Next reward in 02:30:00");
    EXPECT_FALSE(scene.rewards->claimButton->interactable());
    scene.now = Local(2024, 3, 11, 0, 0, 0);
    // Only a frame passes here and the panel is not opened again, so the text has to be refreshed
    // by the frame itself. Day 7 was claimed the day before, so the cycle wraps to day 1.
    scene.tw.Step();
    EXPECT_EQ(scene.rewards->statusText->text(), "Day 1 reward ready") << "the open panel sees midnight pass";
}

struct OpeningCase {
    const char* label;
    int comeSplash;
    bool claimedToday;
    bool expectOpen;
    int expectFlag;
};

// A flag of 1 is set to 0 at startup whether or not the panel opens, so it works once. Other
// values stay as they are, as the row with 2 shows.
TEST(DailyRewards, OpensAfterTheSplashOnlyWhenARewardIsWaiting) {
    const OpeningCase cases[] = {
        {"from the splash, reward waiting", 1, false, true, 0},
        {"from the splash, already claimed", 1, true, false, 0},
        {"not from the splash", 0, false, false, 0},
        {"flag holds another value", 2, false, false, 2},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.label);
        RewardsScene scene(nullptr, [&] {
            Prefs::SetInt("ComeSplash", c.comeSplash);
            // The claim at 08:00 falls on the same day as the scene's starting clock of 10:00, so
            // nothing is waiting.
            if (c.claimedToday) {
                Prefs::SetInt("LastReward", 2);
                Prefs::SetString("LastRewardTime", "2024-03-10 08:00:00");
            }
        });
        EXPECT_EQ(scene.rewards->isPanelOpen(), c.expectOpen);
        // The default of -1 tells a missing key from a stored 0.
        EXPECT_EQ(Prefs::GetInt("ComeSplash", -1), c.expectFlag);
        EXPECT_TRUE(scene.claims.empty()) << "opening claims nothing";
    }
}

TEST(DailyRewards, TheCyclePersistsInTheStoreFile) {
    // Declared outside both blocks so that the folder outlives the two scenes that open the file
    // in it.
    const testing_support::TempDir dir("daily-rewards");
    const auto file = dir.path() / "prefs.db";
    {
        RewardsScene scene(engine::PrefsStore::Open(file));
        scene.rewards->Claim();
        scene.now = Local(2024, 3, 11, 9);
        scene.rewards->Claim();
        scene.tw.Step();  // the frame's writes are committed at its end
    }
    {
        // The first scene has been destroyed by now, so what is known here can only come from the
        // file.
        RewardsScene scene(engine::PrefsStore::Open(file));
        // The scene starts with its clock at 10 March, a day before the stored claim, so the clock
        // must be moved on before anything is checked.
        scene.now = Local(2024, 3, 11, 22);
        EXPECT_FALSE(scene.rewards->IsRewardAvailable()) << "a new run on the same day";
        EXPECT_EQ(scene.rewards->currentDay(), 2);
        scene.now = Local(2024, 3, 12, 8);
        scene.rewards->Claim();
        // Day 3 follows day 2 across the restart, and the claims of the first run are not raised
        // again.
        EXPECT_EQ(scene.claims, std::vector<int>{3});
    }
}

// The stored day 4 must be dropped along with the time: without a readable date there is no
// telling whether it continues the cycle.
TEST(DailyRewards, UnreadableStoredTimeIsReportedAndStartsTheCycleAgain) {
    RewardsScene scene(nullptr, [] {
        Prefs::SetString("LastRewardTime", "not a time");
        Prefs::SetInt("LastReward", 4);
    });
    EXPECT_TRUE(scene.tw.LogContains(
        "DailyRewards: LastRewardTime 'not a time' is not a date-time; the cycle starts again at day 1"));
    EXPECT_TRUE(scene.rewards->IsRewardAvailable());
    EXPECT_EQ(scene.rewards->currentDay(), 1);
}

}  // namespace
}  // namespace services_test
