// The adverts' layout without GL: the full-screen page for every format and
// network as its clock runs, the banners at their anchors on two screens, and
// what a press at a point means.

#include "app/ui/AdOverlayModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/AllocationCount.h"

namespace ui_test {
namespace {

using adsdk::AdFormat;
using adsdk::AdPosition;
using adsdk::Network;
using adsdk::PlayerAction;
using app::ui::AdOverlayLayout;
using app::ui::AdPress;
using app::ui::BuildAdLayout;
using engine::ScreenRect;

// Opening time on the tests' clock, in seconds. It is not zero, so a layout that read `now` as the
// time since opening would count wrongly: opened at 100 with a wait of 3, the advert is closable
// at 103, and at 102.2 there is 0.8 s left.
constexpr double kOpened = 100;

// The view as the SDK reports it `elapsed` seconds after opening, closable after `wait`.
adsdk::FullScreenView View(Network network, AdFormat format, double wait, double elapsed) {
    adsdk::FullScreenView view{network, format, "unit/x", kOpened, kOpened + wait, {}};
    // Close joins the list at the very moment the wait ends, so elapsed 3 with wait 3 is already
    // closable.
    if (elapsed >= wait) view.allowed.push_back(PlayerAction::Close);
    view.allowed.push_back(PlayerAction::Complete);
    // Skip depends on the network alone and not on the time, so the second network's adverts have
    // it from second 0.
    if (network == Network::Second) view.allowed.push_back(PlayerAction::Skip);
    view.allowed.push_back(PlayerAction::Click);
    return view;
}

// A null `view` stands for a screen with no full-screen advert. `now` defaults to the opening
// time, when the whole wait is still to come.
AdOverlayLayout Layout(const adsdk::FullScreenView* view, const std::vector<adsdk::BannerState>& banners,
                       float width = 1280, float height = 720, double now = kOpened) {
    // BuildAdLayout fills an object the caller owns. A new one for each call keeps one case's
    // parts out of the next; only the allocation test reuses a layout.
    AdOverlayLayout layout;
    BuildAdLayout(layout, view, banners, width, height, now);
    return layout;
}

// `visible` keeps its default, which the tests rely on to be true. `loaded` has to be set here,
// because a banner that is not loaded gets no panel.
adsdk::BannerState Banner(int slot, AdPosition position, adsdk::AdSize size = {320, 50}) {
    adsdk::BannerState state;
    state.slot = slot;
    state.size = size;
    state.position = position;
    state.loaded = true;
    return state;
}

// Shared edges count as inside, so a part lying flush against the window's border passes.
bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.xMin() >= outer.xMin() && inner.yMin() >= outer.yMin() && inner.xMax() <= outer.xMax() &&
           inner.yMax() <= outer.yMax();
}

// Each case builds a view and a layout for the same moment, then checks that the page shows either
// the countdown or the close button, with Skip decided separately.
TEST(AdOverlayModel, ThePageShowsCloseOnlyOnceClosableCountsDownBeforeAndSkipOnlyWhenAllowed) {
    struct Case {
        Network network;
        AdFormat format;
        double wait, elapsed;
        const char* labels;     // network · format
        const char* countdown;  // "" when the close button shows
        bool skip;
    };
    // Seconds left are rounded up, so the count never shows 0 while closing is still refused: 3 -
    // 2.2 = 0.8 reads "1", 5 - 0.5 = 4.5 reads "5" and 5 - 4.9 = 0.1 reads "1". Rewarded formats
    // wrap the number in a sentence, the others show it bare.
    const Case cases[] = {
        {Network::Main, AdFormat::Interstitial, 3, 0, "Main network|Interstitial", "3", false},
        {Network::Main, AdFormat::Interstitial, 3, 2.2, "Main network|Interstitial", "1", false},
        {Network::Main, AdFormat::Interstitial, 3, 3, "Main network|Interstitial", "", false},
        {Network::Main, AdFormat::AppOpen, 3, 1, "Main network|App open", "2", false},
        {Network::Main, AdFormat::Rewarded, 5, 0.5, "Main network|Rewarded", "Reward in 5 s", false},
        {Network::Main, AdFormat::Rewarded, 5, 7, "Main network|Rewarded", "", false},
        {Network::Main, AdFormat::RewardedInterstitial, 5, 4.9, "Main network|Rewarded interstitial", "Reward in 1 s",
         false},
        {Network::Second, AdFormat::Interstitial, 3, 0, "Second network|Interstitial", "3", true},
        {Network::Second, AdFormat::Rewarded, 5, 2, "Second network|Rewarded", "Reward in 3 s", true},
        {Network::Second, AdFormat::Rewarded, 5, 5, "Second network|Rewarded", "", true},
    };
    const ScreenRect window{0, 0, 1280, 720};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.labels) + " at " + std::to_string(c.elapsed) + " s");
        const auto view = View(c.network, c.format, c.wait, c.elapsed);
        // `now` must match the elapsed time given to View, or the countdown and the allowed
        // actions would describe different moments.
        const AdOverlayLayout layout = Layout(&view, {}, 1280, 720, kOpened + c.elapsed);
        // An ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(layout.fullScreen);
        const auto& page = *layout.fullScreen;
        EXPECT_EQ(std::string(page.networkLabel) + "|" + std::string(page.formatLabel), c.labels);
        EXPECT_EQ(page.placementLine, c.network == Network::Main ? "Ad unit unit/x" : "Placement unit/x");
        EXPECT_EQ(page.page, window);
        EXPECT_EQ(page.countdown.view(), c.countdown);
        // The same comparison as in View, so both agree on the case where elapsed equals wait.
        EXPECT_EQ(page.close.has_value(), c.elapsed >= c.wait);
        EXPECT_EQ(page.skip.has_value(), c.skip);
        if (page.close) {
            EXPECT_TRUE(Inside(*page.close, window));
            EXPECT_GT(page.close->xMin(), 1100) << "top right";
            // y grows upward here, so on a 720 high window a bottom edge above 600 means the top
            // strip.
            EXPECT_GT(page.close->yMin(), 600);
        } else {
            EXPECT_TRUE(Inside(page.countdownRect, window));
            EXPECT_GT(page.countdownRect.xMin(), 900) << "where the close button will be";
            EXPECT_GT(page.countdownRect.yMin(), 600);
        }
        if (page.skip) {
            EXPECT_TRUE(Inside(*page.skip, window));
        }
    }
}

TEST(AdOverlayModel, OnlyTheActionsTheSdkAllowsGetAButton) {
    // The SDK may refuse skipping even on the second network; its list rules.
    auto view = View(Network::Second, AdFormat::Rewarded, 5, 6);
    // Six seconds into a wait of five, time alone would permit both buttons. With the two actions
    // taken out of the list, a button that still showed could only come from the clock or the
    // network.
    std::erase(view.allowed, PlayerAction::Skip);
    std::erase(view.allowed, PlayerAction::Close);
    const AdOverlayLayout layout = Layout(&view, {}, 1280, 720, kOpened + 6);
    EXPECT_FALSE(layout.fullScreen->skip);
    EXPECT_FALSE(layout.fullScreen->close);
    EXPECT_EQ(layout.fullScreen->countdown.view(), "") << "past closableAt there is nothing to count";
}

// Sizes are given for a 1280x720 screen and scale with it. On 1920x1080 the factor is 1.5, so
// 320x50 becomes 480x75; at Top that gives x = (1920 - 480) / 2 = 720 and y = 1080 - 75 = 1005.
TEST(AdOverlayModel, BannersLieAtTheirAnchorsScaledLikeTheGameUi) {
    struct Case {
        AdPosition position;
        adsdk::AdSize size;
        float width, height;
        ScreenRect expected;
    };
    const adsdk::AdSize small{320, 50}, medium{300, 250};
    const Case cases[] = {
        {AdPosition::Top, small, 1280, 720, {480, 670, 320, 50}},
        {AdPosition::Bottom, small, 1280, 720, {480, 0, 320, 50}},
        {AdPosition::TopLeft, small, 1280, 720, {0, 670, 320, 50}},
        {AdPosition::TopRight, small, 1280, 720, {960, 670, 320, 50}},
        {AdPosition::BottomLeft, medium, 1280, 720, {0, 0, 300, 250}},
        {AdPosition::BottomRight, medium, 1280, 720, {980, 0, 300, 250}},
        {AdPosition::Center, medium, 1280, 720, {490, 235, 300, 250}},
        {AdPosition::Top, small, 1920, 1080, {720, 1005, 480, 75}},
        {AdPosition::Bottom, small, 1920, 1080, {720, 0, 480, 75}},
        {AdPosition::TopLeft, small, 1920, 1080, {0, 1005, 480, 75}},
        {AdPosition::TopRight, small, 1920, 1080, {1440, 1005, 480, 75}},
        {AdPosition::BottomLeft, medium, 1920, 1080, {0, 0, 450, 375}},
        {AdPosition::BottomRight, medium, 1920, 1080, {1470, 0, 450, 375}},
        {AdPosition::Center, medium, 1920, 1080, {735, 352.5f, 450, 375}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("anchor " + std::to_string(static_cast<int>(c.position)) + " on " +
                     std::to_string(static_cast<int>(c.width)));
        EXPECT_EQ(app::ui::BannerRect(Banner(1, c.position, c.size), c.width, c.height), c.expected);
    }

    // Custom positions are the banner's top-left corner, from the screen's top left.
    adsdk::BannerState custom = Banner(1, AdPosition::Custom);
    // The offsets scale with the banner, and y is turned over because rects count from the bottom:
    // 720 - 20 - 50 = 650, and at factor 1.5, 1080 - 30 - 75 = 975.
    custom.x = 10;
    custom.y = 20;
    EXPECT_EQ(app::ui::BannerRect(custom, 1280, 720), (ScreenRect{10, 650, 320, 50}));
    EXPECT_EQ(app::ui::BannerRect(custom, 1920, 1080), (ScreenRect{15, 975, 480, 75}));
}

TEST(AdOverlayModel, OnlyVisibleLoadedBannersArePanelsLabelledWithTheirSize) {
    // Each of the two rejected banners fails just one condition: this one is loaded but hidden,
    // the next is visible but not loaded. The distinct slots tell which one was kept.
    adsdk::BannerState hidden = Banner(1, AdPosition::Top);
    hidden.visible = false;
    adsdk::BannerState loading = Banner(2, AdPosition::Bottom);
    loading.loaded = false;
    const AdOverlayLayout layout = Layout(nullptr, {hidden, loading, Banner(3, AdPosition::Center, {300, 250})});
    ASSERT_EQ(layout.banners.size(), 1u);
    EXPECT_EQ(layout.banners[0].slot, 3);
    EXPECT_EQ(layout.banners[0].label.view(), "Test banner 300\u00d7250");
    EXPECT_FALSE(layout.fullScreen);
}

TEST(AdOverlayModel, APressMeansTheActionOfThePartUnderIt) {
    const auto closable = View(Network::Second, AdFormat::Rewarded, 5, 5);
    const auto waiting = View(Network::Main, AdFormat::Interstitial, 3, 0);
    // Both banners sit in the bottom-left corner and overlap there. The later one in the list lies
    // on top, so (20, 20) belongs to slot 7, while (20, 200) is above the small banner's 50 units
    // and reaches slot 4.
    const std::vector<adsdk::BannerState> banners = {Banner(4, AdPosition::BottomLeft, {300, 250}),
                                                     Banner(7, AdPosition::BottomLeft)};
    const AdOverlayLayout withClose = Layout(&closable, banners, 1280, 720, kOpened + 5);
    const AdOverlayLayout beforeClose = Layout(&waiting, banners);
    const AdOverlayLayout bannersOnly = Layout(nullptr, banners);
    // Taken from the closable layout and used on `beforeClose` too, where the same spot has no
    // button yet and must count as the advert's body.
    const engine::Vector2 closeAt = withClose.fullScreen->close->center();
    const engine::Vector2 skipAt = withClose.fullScreen->skip->center();

    struct Case {
        const char* what;
        // Held by reference, so the layouts must outlive the table; they are locals declared
        // before it.
        const AdOverlayLayout& layout;
        engine::Vector2 point;
        // Empty means that no advert is under the point and the press is left to the game.
        std::optional<AdPress> expected;
    };
    const AdPress click{AdPress::Kind::FullScreen, PlayerAction::Click};
    const Case cases[] = {
        {"the \u00d7", withClose, closeAt, AdPress{AdPress::Kind::FullScreen, PlayerAction::Close}},
        {"Skip", withClose, skipAt, AdPress{AdPress::Kind::FullScreen, PlayerAction::Skip}},
        {"the body", withClose, {640, 360}, click},
        {"a banner under the advert", withClose, {20, 20}, click},
        {"where the \u00d7 will be", beforeClose, closeAt, click},
        {"the small banner over the medium one",
         bannersOnly,
         {20, 20},
         AdPress{AdPress::Kind::Banner, PlayerAction::Click, 7}},
        {"the medium banner", bannersOnly, {20, 200}, AdPress{AdPress::Kind::Banner, PlayerAction::Click, 4}},
        {"the game beside the banners", bannersOnly, {640, 360}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(app::ui::PressAt(c.layout, c.point), c.expected);
    }
}

TEST(AdOverlayModel, RebuildingTheSameScreenAllocatesNothing) {
    const auto view = View(Network::Main, AdFormat::Rewarded, 5, 1);
    const std::vector<adsdk::BannerState> banners = {Banner(1, AdPosition::Top), Banner(2, AdPosition::Bottom)};
    AdOverlayLayout layout;
    // The first build may grow the layout's buffers, so it runs before the counter is read.
    BuildAdLayout(layout, &view, banners, 1280, 720, kOpened + 1);
    const uint64_t before = testing_support::AllocationCount();
    // `now` runs from 101 to 103 against a closing time of 105, so the seconds left fall from 4 to
    // 2 and the countdown text is rewritten without allocating.
    for (int i = 0; i < 5; ++i) BuildAdLayout(layout, &view, banners, 1280, 720, kOpened + 1 + i * 0.5);
    // The first empty build takes the advert and banners away, the second repeats an already empty
    // screen. Neither may allocate.
    BuildAdLayout(layout, nullptr, {}, 1280, 720, kOpened);
    BuildAdLayout(layout, nullptr, {}, 1280, 720, kOpened);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0u);
    EXPECT_TRUE(layout.empty());
}

}  // namespace
}  // namespace ui_test
