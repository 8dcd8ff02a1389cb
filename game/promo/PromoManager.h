#pragma once
// The cross-promotion manager: one per run, kept across scene loads. It shows
// at once what the last run downloaded (kept in the data folder) or, failing
// that, the built-in catalogue; then fetches the catalogue from the addresses
// of its settings, in order until one answers with a good one, and the
// pictures it names. Nothing waits for the network: results arrive on the main
// thread at a frame start. A failure (no answer, a slow or huge response, a
// malformed catalogue, a picture that does not decode) writes one log line
// naming the address and the problem, and what is shown stays as it was.
//
// Settings: `catalogueAddresses`, or when none are set the list "catalogue" of
// promo.json in the data folder ({"catalogue": ["https://..."]}).

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/promo/PromoCache.h"
#include "game/promo/PromoCatalogue.h"
#include "game/promo/PromoImage.h"

namespace net {
struct HttpResponse;
}

class PromoManager : public engine::Behaviour {
    PATROL_OBJECT(PromoManager, engine::Behaviour);

    static inline engine::Ref<PromoManager> instance;
    static constexpr const char* kSettingsFile = "promo.json";
    static constexpr const char* kCacheFolder = "promo";

    std::vector<std::string> catalogueAddresses;
    int connectTimeoutMs = 4000;
    int totalTimeoutMs = 10000;
    int maxCatalogueBytes = 256 * 1024;
    int maxImageBytes = 2 * 1024 * 1024;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Fetches the catalogue again (the strip calls it when it shows).
    void Refresh();
    // Opens the store link of game `index` with the device's web opener.
    void OpenStoreLink(int index);

    const promo::PromoCatalogue& catalogue() const { return catalogue_; }
    // Raised whenever the catalogue or a picture changes, for the tiles.
    int version() const { return version_; }
    // The picture of game `index`, when it has arrived.
    const promo::PromoImage* ImageFor(int index) const;
    bool fetching() const { return fetching_; }
    int gameCount() const { return static_cast<int>(catalogue_.games.size()); }
    std::string headline() const { return catalogue_.headline; }
    std::string tagline() const { return catalogue_.tagline; }

private:
    void ShowKept();
    void ReadSettings();
    void FetchCatalogue(size_t address);
    void CatalogueArrived(size_t address, net::HttpResponse response);
    void Adopt(promo::PromoCatalogue catalogue, bool fromNetwork);
    void FetchImages();
    void ImageArrived(net::HttpResponse response);
    bool KeepImage(const std::string& address, std::string_view bytes, bool log);

    promo::PromoCatalogue catalogue_ = promo::BuiltInCatalogue();
    std::map<std::string, promo::PromoImage> images_;  // by address
    std::set<std::string> fetchedImages_;              // downloaded this run: not fetched again
    promo::PromoCache cache_;
    int version_ = 1;
    bool fetching_ = false;
    bool requested_ = false;  // a catalogue fetch has been started since waking
};
