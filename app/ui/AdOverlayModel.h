#pragma once
// What the window shows of the ad networks, worked out without GL: the
// full-screen advert's page (texts, countdown, which buttons show and where)
// and the banners' panels, in the UI model's screen (drawable pixels from the
// bottom-left corner, y up), and what a press at a point means.
//
// Sizes are reference pixels of the game UI's 1280×720 screen, scaled as its
// canvases scale by default; banner sizes and custom positions are the SDK's
// density-independent pixels, which count as reference pixels here.
//
// Build() reuses the layout's storage, so a frame with the same number of
// banners as the last allocates nothing.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/ScreenRect.h"
#include "platform/adsdk/AdScreen.h"

namespace app::ui {

// A short text kept in place, so labels cost no allocation.
class ShortText {
public:
    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void Clear() { length_ = 0; }
    std::string_view view() const { return {chars_.data(), length_}; }
    bool empty() const { return length_ == 0; }

private:
    std::array<char, 48> chars_{};
    size_t length_ = 0;
};

struct FullScreenPage {
    adsdk::Network network = adsdk::Network::Main;
    adsdk::AdFormat format = adsdk::AdFormat::Interstitial;
    engine::ScreenRect page;                  // the whole window: a press anywhere else is a click
    std::string_view networkLabel;            // "Main network", "Second network"
    std::string_view formatLabel;             // "Interstitial", "Rewarded", ...
    std::string placementLine;                // "Ad unit test/interstitial", "Placement test-rewarded"
    std::optional<engine::ScreenRect> close;  // once the close button is there
    std::optional<engine::ScreenRect> skip;   // while skipping is allowed
    // Before the close button: "Reward in N s" (rewarded formats) or "N".
    ShortText countdown;
    engine::ScreenRect countdownRect;
    bool rewardCountdown = false;
};

struct BannerPanel {
    int slot = 0;
    adsdk::AdSize size;
    engine::ScreenRect rect;
    ShortText label;  // "Test banner 320×50"
};

struct AdOverlayLayout {
    float width = 0, height = 0;  // of the screen laid out
    float scale = 1;              // pixels per reference pixel
    std::optional<FullScreenPage> fullScreen;
    std::vector<BannerPanel> banners;  // back to front

    bool empty() const { return !fullScreen && banners.empty(); }
};

// What a press means: an action on the full-screen advert, or a banner's slot.
struct AdPress {
    enum class Kind { FullScreen, Banner };
    Kind kind = Kind::FullScreen;
    adsdk::PlayerAction action = adsdk::PlayerAction::Click;
    int slot = 0;
    bool operator==(const AdPress&) const = default;
};

// Pixels per reference pixel on a screen of this size, as a canvas that scales
// with the screen (1280×720, matching width and height equally) has it.
float AdScale(float width, float height);

// Where a banner of `state` lies on a width × height screen.
engine::ScreenRect BannerRect(const adsdk::BannerState& state, float width, float height);

// Lays out `fullScreen` (if any) and the visible, loaded `banners` on a
// width × height screen at time `now` (the seconds of the SDK's clock).
void BuildAdLayout(AdOverlayLayout& out, const adsdk::FullScreenView* fullScreen,
                   std::span<const adsdk::BannerState> banners, float width, float height, double now);

// The press at `point`: while a full-screen advert is up, always one of its
// actions; otherwise the topmost banner under the point, or nothing.
std::optional<AdPress> PressAt(const AdOverlayLayout& layout, engine::Vector2 point);

}  // namespace app::ui
