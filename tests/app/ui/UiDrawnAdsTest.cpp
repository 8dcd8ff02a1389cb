// The adverts as the window draws them over the game, and the window's events
// as the frame layers route them between the adverts and the game.

#include <SDL.h>

#include "AdsOnScreen.h"
#include "UiDrawnFixture.h"
#include "app/ui/AdOverlayModel.h"
#include "app/window/FrameLayers.h"
#include "app/window/SdlInput.h"

namespace ui_test {
namespace {

using engine::ScreenRect;

// Asks for low saturation as well as brightness, so that a bright tint does not pass for the
// advert's pale panel.
bool IsPaper(const Rgb& p) {
    return p.Luma() > 0.9f && p.Saturation() < 0.08f;
}
bool IsDark(const Rgb& p) {
    return p.Luma() < 0.25f;
}

// The screen of adverts is built on the base fixture's world, and that base is complete before the
// members here are initialised.
class UiDrawnAds : public UiDrawn {
protected:
    // The game: a red screen-wide button counting its clicks.
    void AddGame() {
        engine::Transform& canvas = AddCanvas("Canvas");
        AddButton("Backdrop", canvas, {0, 0, kWidth, kHeight}, {0.9f, 0.05f, 0.05f, 1}).onClick.AddListener([this] {
            ++gameClicks;
        });
    }

    AdsOnScreen screen{tw};
    int gameClicks = 0;
};

TEST_F(UiDrawnAds, ABannerIsAPanelAtItsAnchorAndAFullScreenAdvertCoversTheGame) {
    AddGame();
    screen.ShowBanner(adsdk::AdPosition::BottomRight, adsdk::AdSize::MediumRectangle());
    DrawFrame();
    // The 300×250 panel sits flush in the bottom-right corner, so it starts at x 1280 - 300 = 980
    // and y 0.
    const ScreenRect banner{980, 0, 300, 250};
    const ScreenRect corner{kWidth / 2.0f, 0, kWidth / 2.0f, kHeight / 2.0f};
    // The backdrop is red all over, so the box around the pixels that are not red is the banner
    // itself. The search covers only the bottom-right quarter, which is 640×360 and holds the
    // whole panel.
    const ScreenRect drawn = window->Bounds(corner, [](const Rgb& p) { return !IsRed(p); });
    EXPECT_NEAR(drawn.x, banner.x, 1);
    EXPECT_NEAR(drawn.y, banner.y, 1);
    EXPECT_NEAR(drawn.width, banner.width, 1);
    EXPECT_NEAR(drawn.height, banner.height, 1);
    EXPECT_GT(window->Fraction({1000, 20, 260, 80}, IsPaper), 0.95f) << "a pale panel";
    EXPECT_GT(window->Fraction({1000, 110, 260, 30}, IsDark), 0.03f) << "labelled";
    EXPECT_GT(window->Fraction({0, 0, 900, kHeight}, IsRed), 0.99f) << "the game beside it";

    screen.ShowInterstitial();
    DrawFrame();
    EXPECT_EQ(window->Fraction({0, 0, kWidth, kHeight}, IsRed), 0) << "the advert covers the game and the banner";
    EXPECT_GT(window->Fraction({0, 0, kWidth, kHeight}, IsPaper), 0.8f);
    EXPECT_GT(window->Fraction({340, 340, 600, 140}, IsDark), 0.05f) << "TEST AD, large, in the middle";
    // The square is 56 px a side, so its corner lies at 1280 - 20 - 56 = 1204 and 720 - 20 - 56 =
    // 644.
    const ScreenRect closeSquare{1204, 644, 56, 56};  // 20 px in from the top-right corner
    EXPECT_GT(window->Fraction({1214, 654, 36, 36}, IsDark), 0.6f) << "the countdown where the cross will be";

    // Three seconds are enough for the countdown to end and the cross to take its place.
    tw.StepSeconds(3);
    DrawFrame();
    const engine::Vector2 centre = closeSquare.center();
    // Sampled 16 to 22 px below the centre, which is inside the disc but clear of the cross's
    // strokes.
    EXPECT_LT(window->Mean({centre.x - 3, centre.y - 22, 6, 6}).Luma(), 0.3f) << "the cross's dark disc";
    EXPECT_GT(window->Mean({centre.x - 2, centre.y - 2, 4, 4}).Luma(), 0.8f) << "and its white cross";
}

TEST_F(UiDrawnAds, WithAFullScreenAdvertUpAClickNeverReachesTheGame) {
    AddGame();
    layer.reset();  // the frame layers bring their own
    app::window::FrameLayers layers(tw.world(), window->sdl(), window->context());
    app::window::SdlInput input(tw.world());
    // Sends a press and a release as SDL would, with y counted from the top. Each event goes to
    // the frame layers first, and their answer is passed to the game's input along with the event.
    // The step then lets the game act on the click, and the redraw brings the screen up to date
    // for the next one.
    auto click = [&](int x, int y) {
        for (const bool down : {true, false}) {
            SDL_Event e{};
            e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
            input.Handle(e, layers.ProcessEvent(e));
        }
        input.EndEvents();
        tw.Step();
        layers.DrawUi(tw.world(), kWidth, kHeight);
    };
    layers.DrawUi(tw.world(), kWidth, kHeight);
    click(640, 360);
    EXPECT_EQ(gameClicks, 1) << "no advert: the game's";

    screen.ShowInterstitial();
    layers.DrawUi(tw.world(), kWidth, kHeight);
    click(640, 360);
    // A second spot, near the bottom-left corner, shows that the whole screen belongs to the
    // advert and not just its middle.
    click(20, 700);
    EXPECT_EQ(gameClicks, 1);
    EXPECT_EQ(screen.Take(), (std::vector<std::string>{"clicked", "clicked"})) << "the advert's";

    tw.StepSeconds(3);
    layers.DrawUi(tw.world(), kWidth, kHeight);
    app::ui::AdOverlayLayout shown;
    const auto view = screen.ads().FullScreen();
    ASSERT_TRUE(view);
    // Builds the layout for the current time to find the cross, which keeps its position out of
    // this test. The cross has to be there by now, as the countdown is over.
    app::ui::BuildAdLayout(shown, &*view, {}, kWidth, kHeight, tw->clock().Now());
    ASSERT_TRUE(shown.fullScreen->close);
    const engine::Vector2 cross = shown.fullScreen->close->center();
    // The layout counts y from the bottom and SDL from the top, so it is flipped: a centre at 672
    // is clicked at 720 - 672 = 48.
    click(static_cast<int>(cross.x), static_cast<int>(kHeight - cross.y));
    EXPECT_FALSE(screen.ads().FullScreen());
    click(640, 360);
    // Only one more than before, so the click that closed the advert did not also reach the button
    // behind it.
    EXPECT_EQ(gameClicks, 2) << "closed: the game's again";
}

}  // namespace
}  // namespace ui_test
