/*
 * Follows banner adverts from the start-up requests through showing, hiding and failed loads. The
 * tests drive the advert object, then compare three views of the result: the banners the simulated
 * platform holds, the static status of each banner, and the events and log lines left behind.
 * Settings that affect start-up, such as latency, fill, network and corners, have to be in place
 * before the world is settled. Banner lists are snapshots, so they are fetched again after each
 * change.
 */
#include <gtest/gtest.h>

#include <optional>

#include "MediationFixture.h"
#include "game/ads/PreferenceManager.h"
#include "game/ads/ShowBanner.h"

namespace ads_test {
namespace {

using adsdk::AdFormat;
using adsdk::AdPosition;
using adsdk::Network;

class BannerTest : public MediationTest {
protected:
    // Builds with the small banners at their own corners, then starts.
    void StartWithPositions() {
        // The corners can be set only once Build has made the object, and must be set before
        // Settle, during which the views are created.
        Build();
        admob->banner1_Position = static_cast<int>(AdPosition::TopLeft);
        admob->banner2_Position = static_cast<int>(AdPosition::TopRight);
        Settle();
    }
    std::vector<adsdk::BannerState> Views() const { return platform->Banners(); }
    // Banners are told apart by size and position alone. The two small ones have the same size, so
    // tests that look for either of them first give them different corners. The first match is
    // returned as a copy.
    static std::optional<adsdk::BannerState> Find(const std::vector<adsdk::BannerState>& views, adsdk::AdSize size,
                                                  AdPosition position) {
        for (const auto& v : views)
            if (v.size == size && v.position == position) return v;
        return std::nullopt;
    }
};

// Both start-ups ask for the medium banner (the second before the first has
// answered); the replaced views go, one hidden view per banner stays. No
// banner status ever reads Loading.
TEST_F(BannerTest, StartUpAsksTwiceAndKeepsOneHiddenViewPerBanner) {
    // Does not use StartWithPositions, because that would settle the world in one go, and the loop
    // below has to look at the statuses after each frame.
    Build();
    admob->banner1_Position = static_cast<int>(AdPosition::TopLeft);
    admob->banner2_Position = static_cast<int>(AdPosition::TopRight);
    // Checks after each of 60 single frames, so a status that reads Loading only for a moment is
    // caught too.
    for (int frame = 0; frame < 60; ++frame) {
        tw.Step(1);
        for (AdsLoadingStatus status :
             {Corvane_Admob::smallBanner_Status, Corvane_Admob::small2ndBanner_Status, Corvane_Admob::bigBanner_Status})
            ASSERT_NE(status, AdsLoadingStatus::Loading) << "frame " << frame;
    }
    const auto views = Views();
    ASSERT_EQ(views.size(), 3u) << "two start-ups, one view per banner";
    for (const auto& v : views) {
        SCOPED_TRACE(v.slot);
        EXPECT_FALSE(v.visible);
        EXPECT_TRUE(v.loaded);
    }
    EXPECT_TRUE(Find(views, adsdk::AdSize::Banner(), AdPosition::TopLeft).has_value());
    EXPECT_TRUE(Find(views, adsdk::AdSize::Banner(), AdPosition::TopRight).has_value());
    EXPECT_TRUE(Find(views, adsdk::AdSize::MediumRectangle(), AdPosition::BottomLeft).has_value());
    EXPECT_TRUE(admob->checkSmallFirstBannerAD());
    EXPECT_TRUE(admob->checkSmallSecondBannedAD());
    EXPECT_TRUE(admob->checkBigBannerAD());
    EXPECT_EQ(Corvane_Admob::smallBanner_Status, AdsLoadingStatus::Loaded);
    EXPECT_EQ(Corvane_Admob::small2ndBanner_Status, AdsLoadingStatus::Loaded);
    EXPECT_EQ(Corvane_Admob::bigBanner_Status, AdsLoadingStatus::Loaded);
    const Names events = TakeEvents();
    // Two requests but one loaded event: the view that was replaced before its answer came must
    // not report a load.
    EXPECT_EQ(Count(events, "CV_Admob_MB_LoadRequest_M_Ecpm"), 2u);
    EXPECT_EQ(Count(events, "CV_Admob_MB_Loaded_M_Ecpm"), 1u);
    EXPECT_TRUE(tw.LogContains("FirstSmallBanner_M_Loaded_Ecpm"));
    EXPECT_TRUE(tw.LogContains("2ndSmallBanner_M_Loaded_Ecpm"));
}

TEST_F(BannerTest, ShowAndHideMoveOnlyTheirOwnBanner) {
    StartWithPositions();
    struct Step {
        // A pointer to a member function, so that the four calls can be listed as data with the
        // corner they act on.
        void (Corvane_Admob::*op)();
        AdPosition where;
        bool visible;
    };
    const Step steps[] = {
        {&Corvane_Admob::showBanner1, AdPosition::TopLeft, true},
        {&Corvane_Admob::showBanner2, AdPosition::TopRight, true},
        {&Corvane_Admob::hideBanner1, AdPosition::TopLeft, false},
        {&Corvane_Admob::hideBanner2, AdPosition::TopRight, false},
    };
    // The steps build on each other: both banners are shown first and then hidden one by one, each
    // looked up by its own corner.
    for (const Step& s : steps) {
        (admob->*s.op)();
        const auto views = Views();
        const auto view = Find(views, adsdk::AdSize::Banner(), s.where);
        ASSERT_TRUE(view.has_value());
        EXPECT_EQ(view->visible, s.visible);
    }
    // The medium banner was created at the bottom left. Showing it with another anchor moves it,
    // so it is looked up at the centre from here on, even after it is hidden.
    admob->showBigBannerAD(static_cast<int>(AdPosition::Center));
    const auto views = Views();
    const auto medium = Find(views, adsdk::AdSize::MediumRectangle(), AdPosition::Center);
    ASSERT_TRUE(medium.has_value());
    EXPECT_TRUE(medium->visible);
    admob->hideBigBanner();
    EXPECT_FALSE(Find(Views(), adsdk::AdSize::MediumRectangle(), AdPosition::Center)->visible);
}

TEST_F(BannerTest, ShowWhileLoadingShowsTheEmptyViewWithoutASecondRequest) {
    // With five seconds of latency the request is still open when start-up has settled, so the
    // show call meets a view without content.
    Configure(Network::Main, AdFormat::Banner, {.latencyMs = 5000});
    StartWithPositions();
    admob->showBanner1();
    const auto views = Views();
    // Still one view per banner: the show call reused the waiting view and did not create a
    // fourth.
    EXPECT_EQ(views.size(), 3u);
    const auto first = Find(views, adsdk::AdSize::Banner(), AdPosition::TopLeft);
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(first->visible);
    EXPECT_FALSE(first->loaded);
}

TEST_F(BannerTest, NothingBeforeTheSdkIsReady) {
    Build();
    // One frame is too short for the SDK to get ready. The show calls must then create no view and
    // report no show event.
    tw.Step(1);
    admob->showBanner1();
    admob->showBanner2();
    admob->showBigBannerAD(4);
    EXPECT_TRUE(Views().empty());
    EXPECT_EQ(Count(TakeEvents(), "CV_Admob_MB_ShowCall_M_Ecpm"), 0u);
}

TEST_F(BannerTest, FailedLoadsAreKeptApartAndOnlyTheMediumBannerIsReplaced) {
    Configure(Network::Main, AdFormat::Banner, {.fill = adsdk::FillMode::NoFill});
    StartWithPositions();
    // The same failure is recorded differently: the small banners read NoInventory, the medium one
    // NotLoaded.
    EXPECT_EQ(Corvane_Admob::smallBanner_Status, AdsLoadingStatus::NoInventory);
    EXPECT_EQ(Corvane_Admob::small2ndBanner_Status, AdsLoadingStatus::NoInventory);
    EXPECT_EQ(Corvane_Admob::bigBanner_Status, AdsLoadingStatus::NotLoaded);
    EXPECT_FALSE(admob->checkBigBannerAD());
    EXPECT_EQ(Count(TakeEvents(), "CV_Admob_MB_NoInventory_M_Ecpm"), 1u);
    size_t errors = 0;
    // TakeLog hands over the lines so far. rfind with position 0 tests for a prefix, so text that
    // merely contains the phrase is not counted.
    for (const auto& line : tw.TakeLog())
        if (line.level == engine::LogLevel::Error &&
            line.text.rfind("Banner view failed to load an ad with error : ", 0) == 0)
            ++errors;
    EXPECT_EQ(errors, 1u) << "only the first small banner writes its failure as an error";

    admob->showBanner1();
    EXPECT_TRUE(Find(Views(), adsdk::AdSize::Banner(), AdPosition::TopLeft)->visible) << "the failed view stays";
    // The slot identifies one particular view. It is noted before the new request, since size and
    // position will be the same afterwards.
    const int mediumSlot = Find(Views(), adsdk::AdSize::MediumRectangle(), AdPosition::BottomLeft)->slot;
    admob->loadBigBannerAD();
    const auto views = Views();
    EXPECT_EQ(views.size(), 3u);
    const auto medium = Find(views, adsdk::AdSize::MediumRectangle(), AdPosition::BottomLeft);
    ASSERT_TRUE(medium.has_value());
    EXPECT_NE(medium->slot, mediumSlot) << "the failed view was destroyed and a new one requested";
}

TEST_F(BannerTest, MediumShowWithoutAViewOnlyReports) {
    // Set before start-up, so no banner is requested and no view exists when the show call comes.
    engine::Device::Of(tw.world()).SetInternetReachability(engine::NetworkReachability::NotReachable);
    Started();
    // Throws away the start-up events, so that the comparison below sees only what the show call
    // reports.
    TakeEvents();
    ASSERT_TRUE(Views().empty());
    admob->showBigBannerAD(4);
    EXPECT_EQ(TakeEvents(), Names{"CV_Admob_MB_ShowCall_M_Ecpm"});
    EXPECT_TRUE(Views().empty());
}

TEST_F(BannerTest, AdsSwitchOffRequestsAndShowsNoBanner) {
    // Has to be set before Started, where the start-up requests would otherwise be made. The hide
    // call is included to cover hiding a banner that has no view.
    Corvane_Mediation::PreferenceManager::SetAdsStatus(1);
    Started();
    admob->showBanner1();
    admob->showBigBannerAD(4);
    admob->hideBanner1();
    EXPECT_TRUE(Views().empty());
    EXPECT_EQ(Count(TakeEvents(), "CV_Admob_MB_ShowCall_M_Ecpm"), 0u);
}

TEST_F(BannerTest, PanelCarriesTheMediumBannerWhileEnabled) {
    Started();
    Corvane_Mediation::ShowBanner* panel = nullptr;
    tw->Construct([&] {
        engine::GameObject& go = tw->CreateGameObject("Panel");
        // The object is made inactive before the component is added, so the panel's first enabling
        // happens in the loop and not while it is being built.
        go.SetActive(false);
        panel = go.AddComponent<Corvane_Mediation::ShowBanner>();
    });
    // On, off and on again: the last round shows that the banner comes back after it was hidden.
    for (bool enabled : {true, false, true}) {
        panel->gameObject().SetActive(enabled);
        const auto medium = Find(Views(), adsdk::AdSize::MediumRectangle(), AdPosition::BottomLeft);
        ASSERT_TRUE(medium.has_value());
        EXPECT_EQ(medium->visible, enabled);
    }
}

TEST_F(BannerTest, BadAnchorIsRefusedByName) {
    Started();
    // An anchor of 9 is refused with one log line that names the call and the value. The medium
    // banner stays hidden where it was.
    admob->showBigBannerAD(9);
    EXPECT_EQ(LinesWith("showBigBannerAD: banner anchor 9"), 1u);
    EXPECT_FALSE(Find(Views(), adsdk::AdSize::MediumRectangle(), AdPosition::BottomLeft)->visible);
}

}  // namespace
}  // namespace ads_test
