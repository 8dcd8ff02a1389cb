/*
 * Tests what follows when a loaded main-network advert is shown: the events it reports, the
 * pausing of the game, and what the player may do and when. Two deliveries are kept apart:
 * ads().Flush() hands SDK events to the journal, while pausing and resuming wait on the
 * main-thread queue; Frames() runs both. The screen state itself changes at once when the player
 * acts. journal.Take() returns the lines noted so far and empties the journal, so each check sees
 * only what happened since the previous one.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "platform/adsdk/InterstitialAd.h"
#include "platform/adsdk/RewardedAd.h"

namespace adsdk_test {
namespace {

using namespace adsdk;
using Lines = std::vector<std::string>;

class FullScreenShow : public AdsFixture {
protected:
    // Created in the test's world on first use, then reused. Tests that check pauses call it
    // before showing, so that it is there for the first one.
    PauseProbe& probe() {
        if (!probe_) probe_ = &tw->Create<PauseProbe>("probe");
        return *probe_;
    }

    // Shows `ad` with a reward callback that journals, and lets the SDK deliver.
    void ShowAndDeliver(FullScreenAd& ad) {
        ShowAny(ad, [this](const Reward& r) {
            journal.Note("reward " + std::to_string(static_cast<int>(r.amount)) + " " + r.type);
        });
        // Delivers the SDK's events but leaves the main-thread queue alone, which lets a test look
        // at the moment when the advert has opened and the game has not paused yet.
        ads().Flush();
    }

private:
    PauseProbe* probe_ = nullptr;
};

TEST_F(FullScreenShow, OpeningReportsOpenedImpressionPaidAndPausesOnTheMainThread) {
    auto ad = Loaded(AdFormat::Interstitial);
    ASSERT_TRUE(ad);
    Watch(*ad);
    probe();
    ShowAndDeliver(*ad);
    EXPECT_EQ(journal.Take(), (Lines{"opened", "impression", "paid 25000 USD"}));
    EXPECT_TRUE(journal.OnMainThread().empty());
    EXPECT_FALSE(ad->CanShowAd()) << "an advert shows once";
    EXPECT_FALSE(tw->applicationPaused()) << "the pause waits for the main-thread queue";
    EXPECT_EQ(tw->mainThread().Pending(), 1u);
    tw->mainThread().Drain();
    EXPECT_TRUE(tw->applicationPaused());
    EXPECT_EQ(probe().pauses, (std::vector<bool>{true}));
    EXPECT_FALSE(probe().offMainThread);

    const auto screen = ads().FullScreen();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->network, Network::Main);
    EXPECT_EQ(screen->format, AdFormat::Interstitial);
    EXPECT_EQ(screen->placement, "unit/loaded");
    EXPECT_DOUBLE_EQ(screen->closableAt - screen->openedAt, 3.0);
}

TEST_F(FullScreenShow, ThePlayerClosesOnceTheCloseButtonIsThereAndTheGameResumes) {
    auto ad = Loaded(AdFormat::Interstitial);
    Watch(*ad);
    probe();
    ShowAndDeliver(*ad);
    Frames();
    // Drops the opening events, so the comparisons below list only what the player's actions
    // cause.
    journal.Take();

    EXPECT_EQ(ads().ActOnFullScreen(PlayerAction::Close),
              "close: the close button appears 3.0 s after the advert opened (0.0 s so far)");
    EXPECT_EQ(ads().ActOnFullScreen(PlayerAction::Click), "");
    Frames();
    EXPECT_EQ(journal.Take(), Lines{"clicked"});
    EXPECT_TRUE(ads().FullScreen()) << "a click leaves the advert on screen";

    // Together with the frames already run, this takes the advert past its 3.0 s wait.
    tw.StepSeconds(3);
    EXPECT_EQ(ads().ActOnFullScreen(PlayerAction::Close), "");
    EXPECT_FALSE(ads().FullScreen()) << "off screen at once";
    Frames();
    EXPECT_EQ(journal.Take(), Lines{"closed"});
    EXPECT_FALSE(tw->applicationPaused());
    EXPECT_EQ(probe().pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(ads().ActOnFullScreen(PlayerAction::Close), "close: no full-screen advert is on screen");
}

TEST_F(FullScreenShow, WhatEachActionAllowsAndDoesDependsOnTheFormat) {
    struct Case {
        AdFormat format;
        PlayerAction action;
        double after;       // seconds on screen before acting
        const char* error;  // empty: the action is done
        Lines events;       // after the opening ones
    };
    // The rewarded Close rows lie on both sides of the 5.0 s countdown: at 5.1 s closing is
    // accepted and still earns the reward, at 3.1 s it is refused and nothing is reported.
    // Complete has no such wait, so its rows act at 0 s.
    const Case cases[] = {
        {AdFormat::Interstitial, PlayerAction::Complete, 0, "", {"closed"}},
        {AdFormat::AppOpen, PlayerAction::Close, 3.1, "", {"closed"}},
        {AdFormat::Rewarded, PlayerAction::Complete, 0, "", {"reward 10 coins", "closed"}},
        {AdFormat::Rewarded, PlayerAction::Close, 5.1, "", {"reward 10 coins", "closed"}},
        {AdFormat::Rewarded,
         PlayerAction::Close,
         3.1,
         "close: a rewarded advert can be closed when its 5.0 s countdown ends (3.1 s so far)",
         {}},
        {AdFormat::RewardedInterstitial, PlayerAction::Complete, 0, "", {"reward 10 coins", "closed"}},
        {AdFormat::Rewarded, PlayerAction::Skip, 0, "skip: only the second network's adverts can be skipped", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.format)) + " " + ToString(c.action));
        auto ad = Loaded(c.format);
        ASSERT_TRUE(ad);
        Watch(*ad);
        ShowAndDeliver(*ad);
        journal.Take();
        Advance(c.after);
        EXPECT_EQ(ads().ActOnFullScreen(c.action), c.error);
        ads().Flush();
        EXPECT_EQ(journal.Take(), c.events);
        // A refused action leaves the advert on screen, where it would block the next case's show.
        // The events of this clean-up are thrown away by the next round's first Take().
        if (ads().FullScreen()) ads().ActOnFullScreen(PlayerAction::Complete);
        Frames();
    }
}

TEST_F(FullScreenShow, TheAllowedActionsFollowTheTimeOnScreen) {
    auto ad = Loaded(AdFormat::Rewarded);
    ShowAndDeliver(*ad);
    const Lines early = {"complete", "click"};
    const Lines late = {"close", "complete", "click"};
    // Reads the screen anew on each call and dereferences it unchecked, so call it only while an
    // advert is showing.
    auto names = [&] {
        Lines out;
        const auto screen = ads().FullScreen();
        for (PlayerAction a : screen->allowed) out.push_back(ToString(a));
        return out;
    };
    EXPECT_EQ(names(), early);
    // 4.9 s is still inside the 5.0 s countdown; the next 0.2 s reach 5.1 s, and "close" joins the
    // list.
    Advance(4.9);
    EXPECT_EQ(names(), early);
    Advance(0.2);
    EXPECT_EQ(names(), late);
}

TEST_F(FullScreenShow, AShowThatCannotOpenReportsFailedToOpenAndNeverPauses) {
    // Not watched yet, so its opening leaves no lines in the journal and the first check sees only
    // the blocked advert.
    auto other = Loaded(AdFormat::Interstitial);
    ShowAndDeliver(*other);  // on screen for the "another advert" case
    auto blocked = Loaded(AdFormat::Rewarded);
    Watch(*blocked, "blocked ");
    ShowAndDeliver(*blocked);
    EXPECT_EQ(journal.Take(), Lines{"blocked failed 5"});
    EXPECT_TRUE(blocked->CanShowAd()) << "an advert that never opened can be shown later";
    ads().ActOnFullScreen(PlayerAction::Complete);
    Frames();
    // The first advert's pause must be over here, or the check at the end could not tell whether
    // the failed shows paused the game.
    ASSERT_FALSE(tw->applicationPaused());

    // Set before `failing` is loaded, whose show then reports 6. `other` has already been shown
    // once and reports 4 instead, although the setting is still in force.
    ASSERT_EQ(ads().Configure(Network::Main, AdFormat::Interstitial, {.openFails = true}), "");
    auto failing = Loaded(AdFormat::Interstitial);
    Watch(*failing, "failing ");
    ShowAndDeliver(*failing);
    Watch(*other, "reused ");
    ShowAndDeliver(*other);
    Frames();
    EXPECT_EQ(journal.Take(), (Lines{"failing failed 6", "reused failed 4"}));
    EXPECT_FALSE(ads().FullScreen());
    EXPECT_FALSE(tw->applicationPaused());
}

TEST_F(FullScreenShow, DestroyDropsTheEventsNotYetDeliveredButTheGameStillResumes) {
    auto ad = Loaded(AdFormat::Interstitial);
    Watch(*ad);
    // Shown without a flush, so the opening events are still waiting when Destroy runs and are
    // dropped. The pause and the later resume do not depend on the destroyed object.
    ShowAny(*ad, nullptr);
    ad->Destroy();
    Frames();
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_TRUE(tw->applicationPaused()) << "the advert is still on the phone's screen";
    ads().ActOnFullScreen(PlayerAction::Complete);
    Frames();
    EXPECT_FALSE(tw->applicationPaused());
    EXPECT_FALSE(ad->CanShowAd());
}

TEST_F(FullScreenShow, AHandlerMayDestroyItsOwnAdvertOnTheSdkThread) {
    auto ad = Loaded(AdFormat::Interstitial);
    Watch(*ad);
    // A raw pointer, because a handler holding the shared_ptr of its own advert would form a cycle
    // and keep the advert alive.
    FullScreenAd* raw = ad.get();
    ad->OnAdFullScreenContentOpened += [raw] { raw->Destroy(); };
    ShowAndDeliver(*ad);
    EXPECT_EQ(journal.Take(), Lines{"opened"}) << "impression and paid were dropped";
}

}  // namespace
}  // namespace adsdk_test
