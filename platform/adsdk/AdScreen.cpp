/*
 * Keeps the single full-screen advert and the list of banners behind one mutex. Open puts an
 * advert up, FullScreen reports it with the actions Allowed at that moment, and Act carries one
 * out and informs the advert through its callbacks. Those callbacks run with the mutex released,
 * so they may call back into the screen. Banner state is read with the mutex held, so a BannerView
 * must not call the screen from there.
 */
#include "platform/adsdk/AdScreen.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "platform/adsdk/BannerView.h"

namespace adsdk {
namespace {

// The order must match PlayerAction, because ToString and ParsePlayerAction convert between index
// and enum value.
constexpr std::array<const char*, 4> kActionNames = {"close", "complete", "skip", "click"};

std::string Seconds(double s) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", s);
    return text;
}

}  // namespace

const char* ToString(PlayerAction action) {
    return kActionNames[static_cast<size_t>(action)];
}

std::optional<PlayerAction> ParsePlayerAction(std::string_view text) {
    for (size_t i = 0; i < kActionNames.size(); ++i)
        if (text == kActionNames[i]) return static_cast<PlayerAction>(i);
    return std::nullopt;
}

bool AdScreen::Open(Presentation presentation) {
    std::lock_guard lock(mutex_);
    if (fullScreen_) return false;
    fullScreen_ = std::move(presentation);
    return true;
}

// Takes no lock itself: its callers already hold the mutex, and locking it a second time would
// deadlock. The close limit is inclusive, so an advert closable at 13 can be closed at exactly 13.
std::vector<PlayerAction> AdScreen::Allowed(const Presentation& p, double now) {
    std::vector<PlayerAction> out;
    if (now >= p.closableAt) out.push_back(PlayerAction::Close);
    out.push_back(PlayerAction::Complete);
    if (p.network == Network::Second) out.push_back(PlayerAction::Skip);
    out.push_back(PlayerAction::Click);
    return out;
}

std::optional<FullScreenView> AdScreen::FullScreen(double now) const {
    std::lock_guard lock(mutex_);
    if (!fullScreen_) return std::nullopt;
    const Presentation& p = *fullScreen_;
    return FullScreenView{p.network, p.format, p.placement, p.openedAt, p.closableAt, Allowed(p, now)};
}

std::string AdScreen::Act(PlayerAction action, double now) {
    // A unique_lock, because the mutex has to be released before a callback runs.
    std::unique_lock lock(mutex_);
    if (!fullScreen_) return std::string(ToString(action)) + ": no full-screen advert is on screen";
    const Presentation& p = *fullScreen_;
    const std::vector<PlayerAction> allowed = Allowed(p, now);
    if (std::find(allowed.begin(), allowed.end(), action) == allowed.end()) {
        // Complete and Click are in every allowed list, so only Skip and Close can be refused;
        // what follows this line explains a refused Close.
        if (action == PlayerAction::Skip) return "skip: only the second network's adverts can be skipped";
        // Opened at 10, closable at 13 and tried at 11.5, the message gives a wait of 3.0 s with
        // 1.5 s so far.
        const std::string wait = Seconds(p.closableAt - p.openedAt);
        const std::string sofar = " (" + Seconds(now - p.openedAt) + " so far)";
        return IsRewarded(p.format)
                   ? "close: a rewarded advert can be closed when its " + wait + " countdown ends" + sofar
                   : "close: the close button appears " + wait + " after the advert opened" + sofar;
    }
    if (action == PlayerAction::Click) {
        // Copied, since the advert stays on screen and another thread could end it, destroying the
        // original, once the lock is released.
        const std::function<void()> clicked = p.clicked;
        lock.unlock();
        if (clicked) clicked();
        return {};
    }
    // Taken off the screen before its callback runs, so `ended` finds the place free and can open
    // the next advert.
    Presentation ending = std::move(*fullScreen_);
    fullScreen_.reset();
    lock.unlock();
    // Close counts as watched to the end because it is only allowed from closableAt on; Skip alone
    // reports false.
    if (ending.ended) ending.ended(action != PlayerAction::Skip);
    return {};
}

void AdScreen::AddBanner(std::shared_ptr<BannerView> view) {
    std::lock_guard lock(mutex_);
    banners_.push_back(std::move(view));
}

void AdScreen::RemoveBanner(const BannerView& view) {
    std::shared_ptr<BannerView> removed;  // released after the lock
    // Must stay below `removed`: locals are destroyed in reverse order, so the mutex is free again
    // before the banner's reference is dropped.
    std::lock_guard lock(mutex_);
    auto it = std::find_if(banners_.begin(), banners_.end(), [&](const auto& b) { return b.get() == &view; });
    if (it == banners_.end()) return;
    removed = std::move(*it);
    banners_.erase(it);
}

std::vector<BannerState> AdScreen::Banners() const {
    std::lock_guard lock(mutex_);
    std::vector<BannerState> out;
    out.reserve(banners_.size());
    for (const auto& b : banners_) out.push_back(b->state());
    return out;
}

void AdScreen::CopyBanners(std::vector<BannerState>& out) const {
    std::lock_guard lock(mutex_);
    out.resize(banners_.size());
    for (size_t i = 0; i < banners_.size(); ++i) banners_[i]->CopyStateTo(out[i]);
}

// The caller shares ownership, so the view stays alive even if it is removed from the screen
// meanwhile.
std::shared_ptr<BannerView> AdScreen::FindBanner(int slot) const {
    std::lock_guard lock(mutex_);
    for (const auto& b : banners_)
        if (b->slot() == slot) return b;
    return nullptr;
}

int AdScreen::NextBannerSlot() {
    std::lock_guard lock(mutex_);
    // Slots start at 1 and are not reused after a banner has gone, so an old number cannot reach a
    // newer banner.
    return nextSlot_++;
}

}  // namespace adsdk
