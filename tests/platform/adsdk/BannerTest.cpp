/*
 * Checks banner views from the game's side and as the platform lists them. Create makes a view
 * whose events all go into the journal, the clock is advanced past the load latency, and the test
 * then compares the journal with the state found through StateOf. Showing, hiding, tapping and
 * destroying are each checked against both.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "platform/adsdk/BannerView.h"

namespace adsdk_test {
namespace {

using namespace adsdk;
using Lines = std::vector<std::string>;

class Banner : public AdsFixture {
protected:
    // The handlers capture the fixture and not the view, so they do not keep alive a view that the
    // test drops.
    std::shared_ptr<BannerView> Create(AdPosition position, AdSize size = AdSize::Banner()) {
        auto view = BannerView::Create(sdk(), "unit/banner", size, position);
        view->OnBannerAdLoaded += [this] { journal.Note("loaded"); };
        view->OnBannerAdLoadFailed +=
            [this](const AdError& e) { journal.Note("failed " + std::to_string(e.GetCode())); };
        view->OnAdImpressionRecorded += [this] { journal.Note("impression"); };
        view->OnAdPaid += [this](const AdValue& v) { journal.Note("paid " + std::to_string(v.valueMicros)); };
        view->OnAdClicked += [this] { journal.Note("clicked"); };
        view->OnAdFullScreenContentOpened += [this] { journal.Note("opened"); };
        view->OnAdFullScreenContentClosed += [this] { journal.Note("closed"); };
        return view;
    }

    BannerState StateOf(int slot) {
        for (const BannerState& b : ads().Banners())
            if (b.slot == slot) return b;
        // Records a failure without stopping the test, so the caller then compares against a
        // default state.
        ADD_FAILURE() << "no banner in slot " << slot;
        return {};
    }
};

TEST_F(Banner, ViewsAreListedAtTheirAnchorsWithTheirSizes) {
    struct Case {
        AdPosition position;
        int anchor;
        AdSize size;
    };
    // The numbers pin the enum's values from 0 to 6, so reordering AdPosition fails here.
    const Case cases[] = {
        {AdPosition::Top, 0, AdSize::Banner()},
        {AdPosition::Bottom, 1, AdSize::Banner()},
        {AdPosition::TopLeft, 2, AdSize::MediumRectangle()},
        {AdPosition::TopRight, 3, AdSize::Banner()},
        {AdPosition::BottomLeft, 4, AdSize::MediumRectangle()},
        {AdPosition::BottomRight, 5, AdSize::AnchoredAdaptive(1280)},
        {AdPosition::Center, 6, AdSize::MediumRectangle()},
    };
    std::vector<std::shared_ptr<BannerView>> views;
    for (const Case& c : cases) views.push_back(Create(c.position, c.size));
    const std::vector<BannerState> listed = ads().Banners();
    // Views must be listed in the order they were created, since the loop below pairs them by
    // index.
    ASSERT_EQ(listed.size(), std::size(cases));
    for (size_t i = 0; i < listed.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(listed[i].slot, views[i]->slot());
        EXPECT_EQ(static_cast<int>(listed[i].position), cases[i].anchor);
        EXPECT_EQ(listed[i].size, cases[i].size);
        EXPECT_TRUE(listed[i].visible);
        EXPECT_FALSE(listed[i].loaded);
    }
    EXPECT_EQ(AdSize::MediumRectangle(), (AdSize{300, 250}));
    // The height of an adaptive banner follows from its width: 1280 gives 90 and 320 gives 50.
    EXPECT_EQ(AdSize::AnchoredAdaptive(1280).height, 90);
    EXPECT_EQ(AdSize::AnchoredAdaptive(320).height, 50);

    views[0]->SetPosition(AdPosition::Center);
    // Placing a view by coordinates changes its anchor to Custom and keeps the point.
    views[1]->SetPosition(40, 60);
    EXPECT_EQ(StateOf(views[0]->slot()).position, AdPosition::Center);
    const BannerState custom = StateOf(views[1]->slot());
    EXPECT_EQ(custom.position, AdPosition::Custom);
    EXPECT_EQ(std::pair(custom.x, custom.y), std::pair(40, 60));
}

TEST_F(Banner, OneImpressionPerLoadedAdvertWhenItIsFirstVisible) {
    auto view = Create(AdPosition::BottomLeft);
    view->LoadAd({});
    // Hidden before the load answers, so the advert arrives while nobody can see it.
    view->Hide();
    // Just past the default latency of 300 ms.
    Advance(0.301);
    EXPECT_EQ(journal.Take(), Lines{"loaded"}) << "hidden: no impression yet";
    EXPECT_TRUE(StateOf(view->slot()).loaded);
    EXPECT_FALSE(StateOf(view->slot()).visible);
    EXPECT_FALSE(view->GetResponseInfo().responseId.empty());

    view->Show();
    view->Hide();
    // Shown twice for one advert, yet the journal below holds one impression and one payment.
    view->Show();
    // Delivers the events without moving the clock, as they are due at once.
    ads().Flush();
    EXPECT_EQ(journal.Take(), (Lines{"impression", "paid 1500"}));
    EXPECT_TRUE(StateOf(view->slot()).visible);

    view->LoadAd({});
    Advance(0.301);
    EXPECT_EQ(journal.Take(), (Lines{"loaded", "impression", "paid 1500"})) << "a new advert, shown";
    EXPECT_TRUE(journal.OnMainThread().empty());
}

TEST_F(Banner, AFailedLoadLeavesTheViewOnScreenWithNothingInIt) {
    // An empty answer means the change was accepted; without it the load below would be filled.
    ASSERT_EQ(ads().Configure(Network::Main, AdFormat::Banner, {.fill = FillMode::NoFill}), "");
    auto view = Create(AdPosition::Top);
    view->LoadAd({});
    Advance(0.301);
    EXPECT_EQ(journal.Take(), Lines{"failed 3"});
    const BannerState s = StateOf(view->slot());
    EXPECT_TRUE(s.visible);
    EXPECT_FALSE(s.loaded);
    // ClickBanner explains a refusal in words and returns an empty string when the tap went
    // through.
    EXPECT_EQ(ads().ClickBanner(view->slot()), "banner " + std::to_string(view->slot()) + " has no advert loaded");
}

TEST_F(Banner, ATapReportsClickedOpenedAndClosed) {
    auto view = Create(AdPosition::Bottom);
    view->LoadAd({});
    Advance(0.301);
    // Throws away the load and impression events, so that the check at the end sees only what the
    // tap caused.
    journal.Take();
    view->Hide();
    const std::string slot = std::to_string(view->slot());
    EXPECT_EQ(ads().ClickBanner(view->slot()), "banner " + slot + " is hidden");
    view->Show();
    EXPECT_EQ(ads().ClickBanner(view->slot()), "");
    EXPECT_EQ(ads().ClickBanner(999), "no banner in slot 999");
    ads().Flush();
    EXPECT_EQ(journal.Take(), (Lines{"clicked", "opened", "closed"}))
        << "its impression came when it loaded visible, not again";
}

TEST_F(Banner, AViewStaysOnScreenUntilDestroyedEvenWhenTheGameDropsIt) {
    auto kept = Create(AdPosition::Top);
    const int keptSlot = kept->slot();
    {
        // The only pointer the test holds ends with this block, while the view's load is still
        // pending.
        auto dropped = Create(AdPosition::Bottom);
        dropped->LoadAd({});
    }
    EXPECT_EQ(ads().Banners().size(), 2u);
    Advance(0.301);
    EXPECT_EQ(journal.Take(), (Lines{"loaded", "impression", "paid 1500"}))
        << "a dropped view still loads, as a native view would";

    kept->LoadAd({});
    // Destroyed before its latency has passed, so no event of that load may arrive afterwards.
    kept->Destroy();
    Advance(0.301);
    EXPECT_TRUE(journal.Take().empty()) << "the pending load went with the view";
    ASSERT_EQ(ads().Banners().size(), 1u);
    // The view that is left is the dropped one, which the test can no longer reach through a
    // pointer.
    EXPECT_NE(ads().Banners()[0].slot, keptSlot);
    // Calls on a destroyed view must do nothing: it does not return to the list, and the other
    // view stays.
    kept->Show();
    kept->Destroy();
    EXPECT_EQ(ads().Banners().size(), 1u);
}

}  // namespace
}  // namespace adsdk_test
