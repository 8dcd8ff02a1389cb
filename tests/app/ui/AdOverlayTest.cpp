// The overlay on the simulated phone's ad networks, without GL: what it takes
// of the window's events and what the player's presses do to the adverts.

#include "app/ui/AdOverlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsOnScreen.h"
#include "support/AllocationCount.h"
#include "support/TestWorld.h"

namespace ui_test {
namespace {

using Lines = std::vector<std::string>;

// Takes a point in the layout's coordinates, with y upward, and turns it into SDL's. The 720 is
// fixed, so it fits only the window size that the fixture passes to Update.
SDL_Event Mouse(Uint32 type, engine::Vector2 pixel) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    // Window points from the top left; the drawable is the window here.
    e.button.x = static_cast<int>(pixel.x);
    e.button.y = static_cast<int>(720 - pixel.y);
    return e;
}

SDL_Event Key(Uint32 type, SDL_Scancode scancode) {
    SDL_Event e{};
    e.type = type;
    // SDL carries press and release both in the type and in `state`, so the two are kept in step.
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = scancode;
    return e;
}

// The rest of the event stays zero, which is enough where only the type decides.
SDL_Event Of(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// Joins a test world, the adverts on its screen and the overlay under test. `screen` keeps a
// reference to `tw`, so `tw` must be declared first: it is then built before `screen` and
// destroyed after it.
class AdOverlayTest : public ::testing::Test {
protected:
    // A frame of the world, then the overlay reads the screen, as the window does.
    void Frame(int count = 1) {
        // The world steps first, so the layout shows the adverts as they are after the frame. With
        // a count above 1 the overlay still updates once, at the end.
        tw.Step(count);
        overlay.Update(tw.world(), {1280, 720, 1});
    }
    // Press and release at `pixel`; true when the overlay took both.
    bool Tap(engine::Vector2 pixel) {
        // Both events are sent before the results are joined. Writing the calls straight into the
        // && would drop the release whenever the press was not taken.
        const bool down = overlay.ProcessEvent(tw.world(), Mouse(SDL_MOUSEBUTTONDOWN, pixel));
        const bool up = overlay.ProcessEvent(tw.world(), Mouse(SDL_MOUSEBUTTONUP, pixel));
        return down && up;
    }
    bool Takes(const SDL_Event& e) { return overlay.ProcessEvent(tw.world(), e); }
    // Valid only while a full-screen advert is in the layout. It shows the last Update, not the
    // advert's present state.
    const app::ui::FullScreenPage& page() { return *overlay.layout().fullScreen; }

    testing_support::TestWorld tw;
    AdsOnScreen screen{tw};
    app::ui::AdOverlay overlay;
};

TEST_F(AdOverlayTest, AFullScreenAdvertTakesEveryPointerAndKeyEvent) {
    screen.ShowInterstitial();
    Frame();
    ASSERT_TRUE(overlay.covers());
    struct Case {
        const char* what;
        SDL_Event event;
        bool taken;
    };
    SDL_Event text = Of(SDL_TEXTINPUT);
    // Of() zeroed the event, so the one letter is already a terminated string.
    text.text.text[0] = 'a';
    const Case cases[] = {
        {"a key", Key(SDL_KEYDOWN, SDL_SCANCODE_W), true},
        {"its release", Key(SDL_KEYUP, SDL_SCANCODE_W), true},
        {"Esc before the close button", Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), true},
        {"typing", text, true},
        {"the mouse moving", Of(SDL_MOUSEMOTION), true},
        {"the wheel", Of(SDL_MOUSEWHEEL), true},
        {"a finger", Of(SDL_FINGERMOTION), true},
        {"the right button",
         [] {
             SDL_Event e = Mouse(SDL_MOUSEBUTTONDOWN, {5, 5});
             e.button.button = SDL_BUTTON_RIGHT;
             return e;
         }(),
         true},
        {"closing the window", Of(SDL_QUIT), false},
        {"the window's focus", Of(SDL_WINDOWEVENT), false},
    };
    // The cases share one overlay and run in order, with no frame between them, so the advert has
    // to stay up through the whole table.
    for (const Case& c : cases) EXPECT_EQ(Takes(c.event), c.taken) << c.what;
    EXPECT_TRUE(screen.ads().FullScreen()) << "Esc does not close before the close button is there";
}

TEST_F(AdOverlayTest, ThePlayerClicksTheBodyAndClosesWithTheCrossOrEscOnceItIsThere) {
    screen.ShowInterstitial();
    Frame();
    EXPECT_TRUE(Tap({640, 360}));
    // The countdown has no action of its own, so this tap is the second "clicked" in the journal.
    EXPECT_TRUE(Tap(page().countdownRect.center())) << "before the cross, its place is the advert's body";
    EXPECT_EQ(screen.Take(), (Lines{"clicked", "clicked"}));

    // Pressed on the body and released on the cross: neither.
    tw.StepSeconds(3);
    // StepSeconds moves the world only. Without this frame, page() would still be the layout from
    // before the cross appeared.
    Frame();
    ASSERT_TRUE(page().close);
    // The overlay takes both halves of the gesture even though they cause no action, so the game
    // never sees half a press.
    EXPECT_TRUE(Takes(Mouse(SDL_MOUSEBUTTONDOWN, {640, 360})));
    EXPECT_TRUE(Takes(Mouse(SDL_MOUSEBUTTONUP, page().close->center())));
    EXPECT_TRUE(screen.ads().FullScreen());
    EXPECT_EQ(screen.Take(), Lines{});

    EXPECT_TRUE(Tap(page().close->center()));
    EXPECT_FALSE(screen.ads().FullScreen());
    EXPECT_EQ(screen.Take(), Lines{"closed"});
    // The advert is gone at once, but the layout, and covers() with it, follows only at the next
    // Update.
    Frame();
    EXPECT_FALSE(overlay.covers());

    screen.ShowInterstitial();
    tw.StepSeconds(3);
    Frame();
    EXPECT_TRUE(Takes(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE)));
    EXPECT_FALSE(screen.ads().FullScreen()) << "Esc closes once closing is allowed";
}

TEST_F(AdOverlayTest, SkipEndsTheSecondNetworksAdvertBeforeItsCloseButton) {
    screen.ShowSecondInterstitial();
    Frame();
    ASSERT_TRUE(page().skip);
    // No time has passed since opening, so the tap below can end the advert only through Skip.
    ASSERT_FALSE(page().close);
    EXPECT_TRUE(Tap(page().skip->center()));
    EXPECT_FALSE(screen.ads().FullScreen());
}

TEST_F(AdOverlayTest, AnActionTheSdkRefusesIsLoggedWithItsReason) {
    screen.ShowInterstitial();
    tw.StepSeconds(3);
    Frame();
    ASSERT_TRUE(page().close);
    // Closed elsewhere (the driver) after the frame was drawn.
    ASSERT_EQ(screen.ads().ActOnFullScreen(adsdk::PlayerAction::Close), "");
    // Earlier lines are taken out first, so the one found below comes from the tap.
    tw.TakeLog();
    // No Frame since the close, so the old layout still has the cross. The tap counts as taken
    // although the SDK refuses the action.
    EXPECT_TRUE(Tap(page().close->center()));
    EXPECT_TRUE(tw.LogContains("close: no full-screen advert is on screen"));
}

TEST_F(AdOverlayTest, ABannerTakesThePressesOnItAndTheGameKeepsTheRest) {
    const int slot = screen.ShowBanner(adsdk::AdPosition::Bottom);
    Frame();
    ASSERT_FALSE(overlay.covers());
    ASSERT_EQ(overlay.layout().banners.size(), 1u);
    const engine::Vector2 banner = overlay.layout().banners[0].rect.center();
    EXPECT_EQ(overlay.layout().banners[0].slot, slot);

    EXPECT_TRUE(Tap(banner));
    EXPECT_EQ(screen.Take(), Lines{"banner clicked"});
    // Height 600 is counted from the bottom, far above a banner at the bottom edge.
    EXPECT_FALSE(Tap({640, 600})) << "the game's";
    EXPECT_FALSE(Takes(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE)));
    EXPECT_FALSE(Takes(Of(SDL_MOUSEMOTION)));
    // Pressed on the banner and dragged off: the release is the banner's, and no click.
    EXPECT_TRUE(Takes(Mouse(SDL_MOUSEBUTTONDOWN, banner)));
    // The press decides who owns the release, wherever it lands. If the game got it, it would see
    // a release without a press.
    EXPECT_TRUE(Takes(Mouse(SDL_MOUSEBUTTONUP, {640, 600})));
    EXPECT_EQ(screen.Take(), Lines{});
}

TEST_F(AdOverlayTest, TouchesActAsTheMouseDoes) {
    screen.ShowBanner(adsdk::AdPosition::TopLeft);
    Frame();
    const engine::Vector2 banner = overlay.layout().banners[0].rect.center();
    SDL_Event finger = Of(SDL_FINGERDOWN);
    finger.tfinger.fingerId = 3;
    // SDL gives touches as fractions of the window from its top left, so y is turned over: a point
    // at (320, 540) becomes (0.25, 0.25).
    finger.tfinger.x = banner.x / 1280;
    finger.tfinger.y = 1 - banner.y / 720;
    EXPECT_TRUE(Takes(finger));
    finger.type = SDL_FINGERUP;
    EXPECT_TRUE(Takes(finger));
    EXPECT_EQ(screen.Take(), Lines{"banner clicked"});
}

TEST_F(AdOverlayTest, ASteadyFrameCostsNoAllocation) {
    // Returns the allocations made by five rounds of update, press and release. The point is
    // mid-screen and misses the bottom banner, so no click is journalled, which would allocate by
    // itself.
    auto steadyFrames = [&] {
        overlay.Update(tw.world(), {1280, 720, 1});  // the first frame may size the buffers
        const uint64_t before = testing_support::AllocationCount();
        for (int i = 0; i < 5; ++i) {
            overlay.Update(tw.world(), {1280, 720, 1});
            Takes(Mouse(SDL_MOUSEBUTTONDOWN, {640, 360}));
            Takes(Mouse(SDL_MOUSEBUTTONUP, {640, 360}));
        }
        return testing_support::AllocationCount() - before;
    };
    Frame(3);
    EXPECT_EQ(steadyFrames(), 0u) << "nothing on screen";
    EXPECT_TRUE(overlay.layout().empty());

    // The game creates its banners at start and keeps them hidden between uses.
    const int slot = screen.ShowBanner(adsdk::AdPosition::Bottom);
    // No Frame is needed after ShowBanner, as the lambda's first Update picks the banner up
    // outside the count.
    EXPECT_EQ(steadyFrames(), 0u) << "a banner on screen";
    EXPECT_EQ(overlay.layout().banners.size(), 1u);
    // Hiding keeps the banner alive in the list, so the next run measures a banner that exists but
    // has no panel.
    for (const auto& view : screen.views())
        if (view->slot() == slot) view->Hide();
    Frame();
    EXPECT_EQ(steadyFrames(), 0u) << "a hidden banner";
    EXPECT_TRUE(overlay.layout().empty());
}

TEST(AdOverlayWithoutAds, AWorldWithoutAnAdsPlatformShowsAndTakesNothing) {
    testing_support::TestWorld tw;
    app::ui::AdOverlay overlay;
    overlay.Update(tw.world(), {1280, 720, 1});
    EXPECT_TRUE(overlay.layout().empty());
    EXPECT_FALSE(overlay.ProcessEvent(tw.world(), Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE)));
    // Asked last, after Update and ProcessEvent have both had their chance to create one.
    EXPECT_EQ(tw->GetSystem<adsdk::AdsPlatform>(), nullptr) << "the overlay makes no platform of its own";
}

}  // namespace
}  // namespace ui_test
