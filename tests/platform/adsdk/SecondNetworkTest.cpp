/*
 * Tests the second advert network, where adverts are addressed by placement name and results go to
 * listener interfaces instead of per-load callbacks. Calls build on each other: a load needs a
 * successful Initialize, or one still under way, and a show needs a placement that is ready. One
 * Listener serves all three interfaces and turns each call into a journal line, so the tests
 * compare exact texts and their order. Both networks share one screen, the player actions and the
 * pausing of the game with the main network's adverts.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"

namespace adsdk_test {
namespace {

using namespace adsdk;
using namespace secondnet;
using Lines = std::vector<std::string>;

// One object with all three listener interfaces, as the game's ads object has.
class Listener : public InitializationListener, public LoadListener, public ShowListener {
public:
    explicit Listener(Journal& journal) : journal_(journal) {}

    void OnInitializationComplete() override { journal_.Note("init complete"); }
    void OnInitializationFailed(InitializationError e, const std::string& message) override {
        journal_.Note(std::string("init failed ") + ToString(e) + ": " + message);
    }
    void OnAdLoaded(const std::string& p) override { journal_.Note("loaded " + p); }
    void OnAdFailedToLoad(const std::string& p, LoadError e, const std::string& message) override {
        journal_.Note("load failed " + p + " " + ToString(e) + ": " + message);
    }
    void OnShowFailure(const std::string& p, ShowError e, const std::string& message) override {
        journal_.Note("show failed " + p + " " + ToString(e) + ": " + message);
    }
    void OnShowStart(const std::string& p) override { journal_.Note("start " + p); }
    void OnShowClick(const std::string& p) override { journal_.Note("click " + p); }
    void OnShowComplete(const std::string& p, ShowCompletionState s) override {
        journal_.Note("complete " + p + " " + ToString(s));
    }

private:
    Journal& journal_;
};

class SecondNet : public AdsFixture {
protected:
    SecondNetwork& net() { return ads().secondNetwork(); }
    // Initialised, with `placement` loaded and ready.
    void Ready(const std::string& placement) {
        // Initialises once per test, so Ready can be called again for another placement or after
        // an advert has played. Each wait of 0.301 s covers the 300 ms default, so it must run
        // before a test configures a longer latency.
        if (!net().isInitialized()) {
            net().Initialize("test-game-0000", true, &listener);
            Advance(0.301);
        }
        net().Load(placement, &listener);
        Advance(0.301);
        // Drops the "init complete" and "loaded" lines, so callers start with an empty journal.
        journal.Take();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(net().IsReady(placement));
    }

    // Built after the inherited journal and destroyed before it, so the reference it holds stays
    // valid.
    Listener listener{journal};
};

TEST_F(SecondNet, InitialisationCompletesOrSaysWhyItFailed) {
    struct Case {
        const char* adsJson;
        const char* gameId;
        const char* reported;
        bool initialized;
    };
    const Case cases[] = {
        {"{}", "test-game-0000", "init complete", true},
        {"{}", "", "init failed INVALID_ARGUMENT: Initialize: the game id is empty", false},
        {R"({"initialization": {"second_network_fails": true}})", "test-game-0000",
         "init failed INTERNAL_ERROR: Initialization failed: the ad server could not be reached", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported);
        // The configuration has to be on disk before the platform is constructed. Each case gets
        // its own platform, so a successful initialisation cannot carry over into the next one.
        dir.Write("ads.json", c.adsJson);
        AdsPlatform platform(tw.world(), {dir.path(), Delivery::Pumped});
        platform.secondNetwork().Initialize(c.gameId, true, &listener);
        // Checked before any time has passed: the test mode is known at once, also in the cases
        // that go on to fail.
        EXPECT_TRUE(platform.secondNetwork().testMode());
        // The platform under test is local to the loop, so the clock is moved directly and this
        // platform is flushed by hand.
        tw.clock().Advance(0.301);
        platform.Flush();
        EXPECT_EQ(journal.Take(), Lines{c.reported});
        EXPECT_EQ(platform.secondNetwork().isInitialized(), c.initialized);
    }
    EXPECT_TRUE(journal.OnMainThread().empty());
}

TEST_F(SecondNet, LoadsAnswerByPlacementAndConfiguration) {
    struct Case {
        const char* placement;
        FillMode fill;
        const char* reported;  // empty: no answer at all
        bool ready;
    };
    const Case cases[] = {
        {"test-interstitial", FillMode::Fill, "loaded test-interstitial", true},
        {"test-rewarded", FillMode::NoFill, "load failed test-rewarded NO_FILL: No fill for placement 'test-rewarded'",
         false},
        {"test-rewarded", FillMode::Neither, "", false},
        {"Interstitial_Other", FillMode::Fill,
         "load failed Interstitial_Other INVALID_ARGUMENT: Placement 'Interstitial_Other' is not "
         "configured",
         false},
    };
    // Nothing has been initialised yet, so this load is answered with an error and is not kept for
    // later.
    net().Load("test-interstitial", &listener);
    Advance(0.301);
    EXPECT_EQ(journal.Take(),
              Lines{"load failed test-interstitial INITIALIZE_FAILED: Load needs a successful Initialize first"});

    net().Initialize("test-game-0000", false, &listener);
    // With 10 ms the load alone would be due long before the initialisation. Silence at 200 ms
    // therefore shows that it is held back; at 301 ms both answers come, initialisation first.
    ads().Configure(Network::Second, AdFormat::Interstitial, {.latencyMs = 10});
    net().Load("test-interstitial", &listener);
    Advance(0.2);
    EXPECT_EQ(journal.Take(), Lines{}) << "a load made while initialising waits for it";
    Advance(0.101);
    EXPECT_EQ(journal.Take(), (Lines{"init complete", "loaded test-interstitial"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported);
        // The placements in the table belong to different formats, so both formats get the fill.
        // The unconfigured placement fails even with Fill, since the fill is not what stops it.
        ads().Configure(Network::Second, AdFormat::Interstitial, {.fill = c.fill});
        ads().Configure(Network::Second, AdFormat::Rewarded, {.fill = c.fill});
        net().Load(c.placement, &listener);
        Advance(0.301);
        EXPECT_EQ(journal.Take(), *c.reported ? Lines{c.reported} : Lines{});
        EXPECT_EQ(net().IsReady(c.placement), c.ready);
    }
    net().Load("test-rewarded");  // without a listener: only readiness changes
    Advance(0.301);
    EXPECT_TRUE(net().IsReady("test-rewarded"));
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(SecondNet, AShowStartsPausesAndEndsAsThePlayerActs) {
    struct Case {
        const char* placement;
        PlayerAction action;
        double after;
        const char* error;
        const char* completion;
    };
    // Unlike on the main network, Skip is accepted here, for both placements and even at 0 s. Only
    // Skip gives SKIPPED; closing the interstitial after its 3 s wait counts as COMPLETED.
    const Case cases[] = {
        {"test-rewarded", PlayerAction::Skip, 0, "", "complete test-rewarded SKIPPED"},
        {"test-rewarded", PlayerAction::Complete, 0, "", "complete test-rewarded COMPLETED"},
        {"test-interstitial", PlayerAction::Close, 3.1, "", "complete test-interstitial COMPLETED"},
        {"test-interstitial", PlayerAction::Skip, 1, "", "complete test-interstitial SKIPPED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.placement) + " " + ToString(c.action));
        // Loaded anew for each case, because the previous show used up the placement's advert.
        Ready(c.placement);
        net().Show(c.placement, &listener);
        Frames();
        EXPECT_EQ(journal.Take(), Lines{std::string("start ") + c.placement});
        EXPECT_TRUE(tw->applicationPaused());
        EXPECT_FALSE(net().IsReady(c.placement)) << "an advert plays once";
        const auto screen = ads().FullScreen();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->network, Network::Second);
        EXPECT_EQ(screen->placement, c.placement);

        // A click must not end the show: the action after it still has to succeed, and its
        // completion line comes second.
        EXPECT_EQ(ads().ActOnFullScreen(PlayerAction::Click), "");
        Advance(c.after);
        EXPECT_EQ(ads().ActOnFullScreen(c.action), c.error);
        Frames();
        EXPECT_EQ(journal.Take(), (Lines{std::string("click ") + c.placement, c.completion}));
        EXPECT_FALSE(tw->applicationPaused());
    }
    EXPECT_TRUE(journal.OnMainThread().empty());
}

TEST_F(SecondNet, AShowThatCannotStartReportsAShowFailure) {
    net().Show("test-interstitial", &listener);
    // This failure needs no time to pass; Advance(0) only delivers it.
    Advance(0);
    EXPECT_EQ(journal.Take(), Lines{"show failed test-interstitial NOT_INITIALIZED: Show called "
                                    "before initialization completed"});
    Ready("test-rewarded");
    // Only the rewarded placement was made ready. The interstitial is configured but not loaded,
    // and "elsewhere" is not configured at all, so the two shows fail for different reasons.
    net().Show("test-interstitial", &listener);
    net().Show("elsewhere", &listener);
    // Set after the rewarded advert was loaded and still effective, so on this network openFails
    // counts at the time of the show.
    ads().Configure(Network::Second, AdFormat::Rewarded, {.openFails = true});
    net().Show("test-rewarded", &listener);
    Frames();
    EXPECT_EQ(journal.Take(),
              (Lines{"show failed test-interstitial NOT_READY: Placement 'test-interstitial' is not ready",
                     "show failed elsewhere INVALID_ARGUMENT: Placement 'elsewhere' is not configured",
                     "show failed test-rewarded VIDEO_PLAYER_ERROR: The video of placement "
                     "'test-rewarded' could not be played"}));
    EXPECT_FALSE(tw->applicationPaused());
    EXPECT_FALSE(ads().FullScreen());
}

TEST_F(SecondNet, OneFullScreenAdvertAtATimeAcrossBothNetworks) {
    Ready("test-interstitial");
    // The main network's advert takes the screen first, with the second network's one already
    // loaded. The refused show leaves that one ready, so it can be shown later without another
    // load.
    auto main = Loaded(AdFormat::Interstitial);
    ShowAny(*main, nullptr);
    net().Show("test-interstitial", &listener);
    Frames();
    EXPECT_EQ(journal.Take(),
              Lines{"show failed test-interstitial ALREADY_SHOWING: Another advert is already showing"});
    EXPECT_TRUE(net().IsReady("test-interstitial")) << "it never played";
}

TEST_F(SecondNet, RemovingAListenerDropsItsPendingCallsWhicheverInterfaceMadeThem) {
    Ready("test-rewarded");
    net().Show("test-rewarded", &listener);
    net().Load("test-interstitial", &listener);
    // With several base classes, the pointer to one interface generally has another address than
    // the pointers passed to Show and Load. Removal must therefore recognise the whole object, not
    // the one pointer. No time has passed since the two calls, so their answers are still pending.
    net().RemoveListener(static_cast<InitializationListener*>(&listener));
    Advance(1);
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_TRUE(ads().FullScreen()) << "the advert still plays; only the calls are dropped";
}

}  // namespace
}  // namespace adsdk_test
