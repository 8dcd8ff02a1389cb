/*
 * Paints adverts over the game and turns mouse, touch and key events into actions on the ads
 * system. Update comes first: it stores the draw space and rebuilds layout_ from what the ads
 * system reports, and both Paint and ProcessEvent work from that. A click takes two events:
 * PointerDown remembers the target in press_, and PointerUp calls Act only if the release finds
 * the same target. ProcessEvent returns true when the event is used up, which includes pointer and
 * keyboard input while a full-screen advert is up.
 */
#include "app/ui/AdOverlay.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <string>

#include "app/ui/Theme.h"
#include "engine/core/Log.h"
#include "platform/adsdk/AdsPlatform.h"

namespace app::ui {
namespace {

// Test adverts look like nothing of the game: a pale page framed in amber.
constexpr engine::Color kPaper{0.965f, 0.961f, 0.937f, 1};
constexpr engine::Color kInkDark{0.09f, 0.1f, 0.13f, 1};
constexpr engine::Color kPrint{0.36f, 0.38f, 0.42f, 1};
constexpr engine::Color kChip{0.09f, 0.1f, 0.13f, 0.86f};

constexpr float kFrame = 10;  // reference pixels of the amber frame

// `pixels` is a size in drawable pixels: it picks the font, then becomes points for drawing, so 80
// at 0.5 points per pixel is drawn at size 40. The end pointers are passed because a string_view
// need not end in a zero.
void CentredText(ImDrawList& list, const FontSet& fonts, std::string_view text, float pixels, bool bold, ImVec2 centre,
                 float pointsPerPixel, const engine::Color& color) {
    const ImFont* font = fonts.Pick(pixels, bold);
    const float size = pixels * pointsPerPixel;
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0, text.data(), text.data() + text.size());
    list.AddText(font, size, {centre.x - extent.x * 0.5f, centre.y - extent.y * 0.5f}, theme::Pack(color), text.data(),
                 text.data() + text.size());
}

void PaintCross(ImDrawList& list, const Box& box, float thickness) {
    const ImVec2 c = box.center();
    const float arm = box.width() * 0.2f;
    const ImU32 ink = theme::Pack(theme::kInk);
    list.AddLine({c.x - arm, c.y - arm}, {c.x + arm, c.y + arm}, ink, thickness);
    list.AddLine({c.x - arm, c.y + arm}, {c.x + arm, c.y - arm}, ink, thickness);
}

void PaintPage(ImDrawList& list, const FontSet& fonts, const FullScreenPage& page, const DrawSpace& space,
               float scale) {
    const float ppp = space.pointsPerPixel;
    const float px = scale;  // pixels per reference pixel
    const Box all = space.ToBox(page.page);
    list.AddRectFilled(all.min, all.max, theme::Pack(theme::kAmber));
    const float frame = space.ToPoints(kFrame * px);
    list.AddRectFilled({all.min.x + frame, all.min.y + frame}, {all.max.x - frame, all.max.y - frame},
                       theme::Pack(kPaper));

    const ImVec2 c = all.center();
    CentredText(list, fonts, "TEST AD", 80 * px, true, {c.x, c.y - space.ToPoints(40 * px)}, ppp, kInkDark);
    char kind[64];
    const int n =
        std::snprintf(kind, sizeof kind, "%.*s \xC2\xB7 %.*s", static_cast<int>(page.networkLabel.size()),
                      page.networkLabel.data(), static_cast<int>(page.formatLabel.size()), page.formatLabel.data());
    CentredText(list, fonts, {kind, n > 0 ? static_cast<size_t>(n) : 0}, 28 * px, false,
                {c.x, c.y + space.ToPoints(30 * px)}, ppp, kPrint);
    CentredText(list, fonts, page.placementLine, 18 * px, false, {c.x, c.y + space.ToPoints(66 * px)}, ppp, kPrint);

    // The close button replaces the countdown even if countdown text is present; the skip button
    // below is independent of both.
    if (page.close) {
        const Box box = space.ToBox(*page.close);
        list.AddCircleFilled(box.center(), box.width() * 0.5f, theme::Pack(kChip), 32);
        PaintCross(list, box, std::max(2.0f, box.width() * 0.08f));
    } else if (!page.countdown.empty()) {
        const Box box = space.ToBox(page.countdownRect);
        if (page.rewardCountdown)
            list.AddRectFilled(box.min, box.max, theme::Pack(kChip), box.height() * 0.5f);
        else
            list.AddCircleFilled(box.center(), box.width() * 0.5f, theme::Pack(kChip), 32);
        CentredText(list, fonts, page.countdown.view(), (page.rewardCountdown ? 22 : 26) * px, true, box.center(), ppp,
                    theme::kInk);
    }
    if (page.skip) {
        const Box box = space.ToBox(*page.skip);
        list.AddRectFilled(box.min, box.max, theme::Pack(kChip), theme::kCornerRadius * px * ppp);
        CentredText(list, fonts, "Skip", 24 * px, true, box.center(), ppp, theme::kInk);
    }
}

void PaintBanner(ImDrawList& list, const FontSet& fonts, const BannerPanel& banner, const DrawSpace& space,
                 float scale) {
    const Box box = space.ToBox(banner.rect);
    list.AddRectFilled(box.min, box.max, theme::Pack(kPaper));
    list.AddRect(box.min, box.max, theme::Pack(theme::kAmber), 0, 0, std::max(1.0f, space.ToPoints(3 * scale)));
    // Low banners cap the text at 40% of their height: at scale 1, a banner 40 pixels high gets 16
    // instead of 20.
    const float pixels = std::min(20 * scale, banner.rect.height * 0.4f);
    CentredText(list, fonts, banner.label.view(), pixels, true, box.center(), space.pointsPerPixel, kInkDark);
}

bool IsPointer(Uint32 type) {
    switch (type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return true;
        default:
            return false;
    }
}

bool IsKeyboard(Uint32 type) {
    return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT || type == SDL_TEXTEDITING;
}

}  // namespace

void AdOverlay::Update(engine::World& world, const DrawSpace& space) {
    space_ = space;
    const float width = space.drawableWidth, height = space.drawableHeight;
    auto* ads = world.GetSystem<adsdk::AdsPlatform>();
    // Without an ads system the layout is still rebuilt, from no adverts, rather than left as it
    // was.
    if (!ads) return BuildAdLayout(layout_, nullptr, {}, width, height, 0);
    const std::optional<adsdk::FullScreenView> fullScreen = ads->FullScreen();
    ads->CopyBanners(banners_);
    BuildAdLayout(layout_, fullScreen ? &*fullScreen : nullptr, banners_, width, height, world.clock().Now());
}

void AdOverlay::Paint(ImDrawList& list, const FontSet& fonts) const {
    // Under a full-screen advert the banners are covered, as on the phone.
    if (layout_.fullScreen) return PaintPage(list, fonts, *layout_.fullScreen, space_, layout_.scale);
    for (const BannerPanel& banner : layout_.banners) PaintBanner(list, fonts, banner, space_, layout_.scale);
}

bool AdOverlay::ProcessEvent(engine::World& world, const SDL_Event& event) {
    // Read before an action runs, so the event is judged by the state it arrived in. The Escape
    // branch needs it to be true only while layout_.fullScreen is set, which it dereferences.
    const bool covering = covers();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL can also send a touch as a mouse event under this id; skipping it keeps one tap
            // from being handled twice. It still reaches the last line, which swallows it under a
            // covering advert.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            // PointerDown stands first because || would skip the call if `covering` came before it
            // and were true.
            return PointerDown(kMouse, FromWindow(event.button.x, event.button.y)) || covering;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            return PointerUp(world, kMouse, FromWindow(event.button.x, event.button.y)) || covering;
        case SDL_FINGERDOWN:
            return PointerDown(event.tfinger.fingerId, FromTouch(event.tfinger.x, event.tfinger.y)) || covering;
        case SDL_FINGERUP:
            return PointerUp(world, event.tfinger.fingerId, FromTouch(event.tfinger.x, event.tfinger.y)) || covering;
        case SDL_KEYDOWN:
            // Escape works only once the close button is shown, and a held key acts once.
            if (covering && event.key.keysym.scancode == SDL_SCANCODE_ESCAPE && !event.key.repeat &&
                layout_.fullScreen->close)
                Act(world, {AdPress::Kind::FullScreen, adsdk::PlayerAction::Close});
            break;
        default:
            break;
    }
    return covering && (IsPointer(event.type) || IsKeyboard(event.type));
}

// Returns whether the press is used up. While one finger holds a banner, another finger gets
// false, so its touch can still go to the game unless a full-screen advert covers it.
bool AdOverlay::PointerDown(SDL_FingerID finger, engine::Vector2 point) {
    if (press_) return press_->finger == finger;  // one press at a time; a second finger is ignored
    const std::optional<AdPress> target = PressAt(layout_, point);
    if (!target) return false;
    press_ = Press{finger, *target};
    return true;
}

bool AdOverlay::PointerUp(engine::World& world, SDL_FingerID finger, engine::Vector2 point) {
    if (!press_ || press_->finger != finger) return false;
    // Copied out first, as reset() empties press_. The press ends whatever the outcome, and the
    // true below keeps the game from receiving a release whose press it never saw.
    const AdPress target = press_->target;
    press_.reset();
    // Released elsewhere, or the advert changed under the finger: nothing happens.
    if (PressAt(layout_, point) == target) Act(world, target);
    return true;
}

void AdOverlay::Act(engine::World& world, const AdPress& press) {
    auto* ads = world.GetSystem<adsdk::AdsPlatform>();
    if (!ads) return;
    // Both calls answer with a refusal text, empty when accepted. `slot` is read only for banners,
    // `action` only for full-screen adverts.
    const std::string refused =
        press.kind == AdPress::Kind::Banner ? ads->ClickBanner(press.slot) : ads->ActOnFullScreen(press.action);
    if (!refused.empty()) engine::Debug::LogWarning(refused);
}

engine::Vector2 AdOverlay::FromWindow(int x, int y) const {
    // As PointerInput maps them: the centre of the window point, in drawable pixels from the bottom
    // left.
    const float pixelsPerPoint = space_.pointsPerPixel > 0 ? 1 / space_.pointsPerPixel : 1;
    return {(static_cast<float>(x) + 0.5f) * pixelsPerPoint,
            space_.drawableHeight - (static_cast<float>(y) + 0.5f) * pixelsPerPoint};
}

engine::Vector2 AdOverlay::FromTouch(float x, float y) const {
    // SDL gives touches as fractions from the top left, hence the flipped y: (0.25, 0.1) on 1000
    // by 2000 becomes (250, 1800).
    return {x * space_.drawableWidth, (1 - y) * space_.drawableHeight};
}

}  // namespace app::ui
