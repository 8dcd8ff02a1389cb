#pragma once
// What the ad networks put on the phone's screen: at most one full-screen advert
// and any number of banners. The driver and the window read it and act on the
// full-screen advert as the player would.
//
// The player on a full-screen advert:
//   click     any time (the advert reports a click; it stays on screen)
//   complete  any time: watched to the end (the wait is skipped), then closed;
//             a rewarded advert pays its reward first
//   close     once the close button is there: closableAt, which for the rewarded
//             formats is the end of the reward countdown (so the reward is paid)
//   skip      the second network's adverts only: closed before the end, no reward

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/adsdk/AdTypes.h"

namespace adsdk {

class BannerView;

enum class PlayerAction { Close, Complete, Skip, Click };
const char* ToString(PlayerAction action);
std::optional<PlayerAction> ParsePlayerAction(std::string_view text);

struct FullScreenView {
    Network network = Network::Main;
    AdFormat format = AdFormat::Interstitial;
    std::string placement;  // the ad unit, or the second network's placement
    double openedAt = 0;    // seconds of the engine clock
    double closableAt = 0;
    std::vector<PlayerAction> allowed;  // at the time of the query
};

struct BannerState {
    int slot = 0;  // one per banner view, in creation order
    std::string adUnitId;
    AdSize size;
    AdPosition position = AdPosition::Top;
    int x = 0, y = 0;  // for AdPosition::Custom
    bool visible = true;
    bool loaded = false;
};

class AdScreen {
public:
    // The advert's side of the player's actions. Both run on the acting thread.
    struct Presentation {
        Network network = Network::Main;
        AdFormat format = AdFormat::Interstitial;
        std::string placement;
        double openedAt = 0;
        double closableAt = 0;
        std::function<void()> clicked;
        std::function<void(bool finished)> ended;  // off screen; watched to the end or not
    };

    // False (nothing changes) when a full-screen advert is already on screen.
    bool Open(Presentation presentation);
    std::optional<FullScreenView> FullScreen(double now) const;
    // Empty text when done, else why the action is not possible now.
    std::string Act(PlayerAction action, double now);

    void AddBanner(std::shared_ptr<BannerView> view);
    void RemoveBanner(const BannerView& view);
    std::vector<BannerState> Banners() const;
    // The same into `out`, reusing its storage, for a caller that asks every frame.
    void CopyBanners(std::vector<BannerState>& out) const;
    std::shared_ptr<BannerView> FindBanner(int slot) const;
    int NextBannerSlot();

private:
    static std::vector<PlayerAction> Allowed(const Presentation& p, double now);

    mutable std::mutex mutex_;
    std::optional<Presentation> fullScreen_;
    std::vector<std::shared_ptr<BannerView>> banners_;  // on screen until destroyed
    int nextSlot_ = 1;
};

}  // namespace adsdk
