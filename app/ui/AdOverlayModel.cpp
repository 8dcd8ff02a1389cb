/*
 * Turns what the networks report into rectangles and short texts, then tells which part of them
 * lies under a point. BuildAdLayout sets the scale, fills or drops the full-screen page and
 * rebuilds the banner panels, each placed by BannerRect. PressAt reads nothing but that finished
 * layout, so a press is judged by what was last laid out, not by newer network state. Rectangles
 * are written as left, bottom, width, height.
 */
#include "app/ui/AdOverlayModel.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace app::ui {
namespace {

using adsdk::AdFormat;
using adsdk::AdPosition;
using adsdk::PlayerAction;
using engine::ScreenRect;

// Reference pixels of the page's parts.
constexpr float kMargin = 20;
constexpr float kCloseSide = 56;
constexpr float kRewardPillWidth = 210;
constexpr float kRewardPillHeight = 48;
constexpr float kSkipWidth = 140;
constexpr float kSkipHeight = 52;

// Returns literals, which live as long as the program, so a page can keep plain views of them from
// frame to frame.
std::string_view NetworkLabel(adsdk::Network network) {
    return network == adsdk::Network::Main ? "Main network" : "Second network";
}

std::string_view FormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
        case AdFormat::RewardedInterstitial:
            return "Rewarded interstitial";
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::AppOpen:
            return "App open";
    }
    // Reached only by a value that is none of the enumerators above, since each case returns.
    return "Advert";
}

// The view's own list decides which buttons exist; the clock alone never brings up the close
// button.
bool Allows(const adsdk::FullScreenView& view, PlayerAction action) {
    return std::find(view.allowed.begin(), view.allowed.end(), action) != view.allowed.end();
}

// A rect of the given reference size whose top-right corner is `margin` in from the screen's.
ScreenRect TopRight(float width, float height, float w, float h, float scale) {
    // With y up, the margin and the height are both taken off the top. On 1280×720 at scale 1 the
    // close button lies at (1204, 644), 56 on a side, and ends at (1260, 700).
    return {width - (kMargin + w) * scale, height - (kMargin + h) * scale, w * scale, h * scale};
}

void BuildPage(FullScreenPage& page, const adsdk::FullScreenView& view, float width, float height, float scale,
               double now) {
    page.network = view.network;
    page.format = view.format;
    page.page = {0, 0, width, height};
    page.networkLabel = NetworkLabel(view.network);
    page.formatLabel = FormatLabel(view.format);
    page.placementLine.assign(view.network == adsdk::Network::Main ? "Ad unit " : "Placement ");
    page.placementLine.append(view.placement);

    // The page is reused from frame to frame, so the last frame's buttons and countdown must go
    // first. countdownRect keeps its old value and means something only while countdown is not
    // empty.
    page.close.reset();
    page.countdown.Clear();
    page.rewardCountdown = adsdk::IsRewarded(view.format);
    if (Allows(view, PlayerAction::Close)) {
        page.close = TopRight(width, height, kCloseSide, kCloseSide, scale);
    } else if (now < view.closableAt) {
        // Rounded up, so a started second still counts: closableAt 12 and now 9.4 leave 2.6 s,
        // shown as 3. Once the time is reached but Close is not yet allowed, neither countdown nor
        // button shows.
        const int seconds = std::max(1, static_cast<int>(std::ceil(view.closableAt - now)));
        if (page.rewardCountdown) {
            page.countdown.Format("Reward in %d s", seconds);
            page.countdownRect = TopRight(width, height, kRewardPillWidth, kRewardPillHeight, scale);
        } else {
            page.countdown.Format("%d", seconds);
            page.countdownRect = TopRight(width, height, kCloseSide, kCloseSide, scale);
        }
    }

    page.skip.reset();
    // In the bottom-right corner, away from the close button: (1120, 20), 140×52, on 1280×720.
    if (Allows(view, PlayerAction::Skip))
        page.skip = ScreenRect{width - (kMargin + kSkipWidth) * scale, kMargin * scale, kSkipWidth * scale,
                               kSkipHeight * scale};
}

}  // namespace

void ShortText::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(chars_.data(), chars_.size(), format, args);
    va_end(args);
    // vsnprintf returns the length the whole text would need, which may exceed the buffer. The 48
    // bytes hold at most 47 characters and the terminator, so longer text is cut; an encoding
    // error gives empty text.
    length_ = n < 0 ? 0 : std::min(static_cast<size_t>(n), chars_.size() - 1);
}

// The geometric mean of the two ratios: 1920×1080 gives 1.5, and 2560×720 gives the root of 2 × 1,
// about 1.41. A screen without area counts as scale 1, so later sizes stay positive.
float AdScale(float width, float height) {
    if (width <= 0 || height <= 0) return 1;
    return std::sqrt(width / 1280 * (height / 720));
}

ScreenRect BannerRect(const adsdk::BannerState& state, float width, float height) {
    const float scale = AdScale(width, height);
    const float w = static_cast<float>(state.size.width) * scale;
    const float h = static_cast<float>(state.size.height) * scale;
    const float centreX = (width - w) * 0.5f, right = width - w, top = height - h;
    switch (state.position) {
        case AdPosition::Top:
            return {centreX, top, w, h};
        case AdPosition::Bottom:
            return {centreX, 0, w, h};
        case AdPosition::TopLeft:
            return {0, top, w, h};
        case AdPosition::TopRight:
            return {right, top, w, h};
        case AdPosition::BottomLeft:
            return {0, 0, w, h};
        case AdPosition::BottomRight:
            return {right, 0, w, h};
        case AdPosition::Center:
            return {centreX, (height - h) * 0.5f, w, h};
        // Leaves the switch for the computed position below. At scale 1 on a 720-high screen, y =
        // 20 and a height of 50 put the bottom edge at 650.
        case AdPosition::Custom:
            break;
    }
    // The SDK counts x and y from the top-left corner to the banner's.
    return {static_cast<float>(state.x) * scale, height - static_cast<float>(state.y) * scale - h, w, h};
}

void BuildAdLayout(AdOverlayLayout& out, const adsdk::FullScreenView* fullScreen,
                   std::span<const adsdk::BannerState> banners, float width, float height, double now) {
    out.width = width;
    out.height = height;
    out.scale = AdScale(width, height);
    if (fullScreen) {
        // An existing page is kept, so its placementLine can reuse its storage; emplacing each
        // frame would throw that away.
        if (!out.fullScreen) out.fullScreen.emplace();
        BuildPage(*out.fullScreen, *fullScreen, width, height, out.scale, now);
    } else {
        out.fullScreen.reset();
    }
    // Clearing keeps the vector's capacity. Panels follow the order of `banners`, which PressAt
    // relies on to find the topmost.
    out.banners.clear();
    for (const adsdk::BannerState& state : banners) {
        if (!state.visible || !state.loaded) continue;
        BannerPanel& panel = out.banners.emplace_back();
        panel.slot = state.slot;
        panel.size = state.size;
        panel.rect = BannerRect(state, width, height);
        panel.label.Format("Test banner %d\xC3\x97%d", state.size.width, state.size.height);
    }
}

std::optional<AdPress> PressAt(const AdOverlayLayout& layout, engine::Vector2 point) {
    // The page swallows the whole screen: banners are laid out under it but cannot be pressed, and
    // a point on neither button is a click on the advert. Close is tested before Skip, so it would
    // win where they overlap.
    if (const auto& page = layout.fullScreen) {
        if (page->close && page->close->Contains(point)) return AdPress{AdPress::Kind::FullScreen, PlayerAction::Close};
        if (page->skip && page->skip->Contains(point)) return AdPress{AdPress::Kind::FullScreen, PlayerAction::Skip};
        return AdPress{AdPress::Kind::FullScreen, PlayerAction::Click};
    }
    // Backwards, because the last panel is drawn on top: where two banners overlap, the later one
    // gets the press.
    for (auto it = layout.banners.rbegin(); it != layout.banners.rend(); ++it)
        if (it->rect.Contains(point)) return AdPress{AdPress::Kind::Banner, PlayerAction::Click, it->slot};
    return std::nullopt;
}

}  // namespace app::ui
