#pragma once
// How the simulated ad networks behave: fill, failures and latency per network
// and format, the adapters the SDK reports at start-up, the consent flow, the
// player's timing on full-screen adverts, and the identifiers.
//
// Read from `ads.json` in the data directory (AdsConfigFile.h); every section and
// field is optional and falls back to the defaults below:
//
//   {
//     "ids": {"app_id": "test-app-0000", "interstitial": "test/interstitial", ...},
//     "networks": {
//       "main":   {"interstitial": {"fill": true, "open_fails": false, "latency_ms": 300},
//                  "rewarded": {...}, "rewarded_interstitial": {...}, "banner": {...},
//                  "app_open": {...}},
//       "second": {"interstitial": {...}, "rewarded": {...}}
//     },
//     "initialization": {"latency_ms": 300, "second_network_fails": false,
//                        "adapters": [{"class": "adsdk.ExampleClass", "ready": true,
//                                      "description": "Ready"}]},
//     "consent": {"region": "eea" | "other", "form_available": true,
//                 "answer": "obtained" | "required", "answer_delay_ms": 2000,
//                 "latency_ms": 300, "update_fails": false},
//     "full_screen": {"close_after_ms": 3000, "reward_after_ms": 5000}
//   }
//
// "fill" is true (an advert), false (a no-fill error) or "neither" (the load
// callback gets neither advert nor error; the second network never answers).

#include <array>
#include <string>
#include <vector>

#include "platform/adsdk/AdTypes.h"

namespace adsdk {

enum class FillMode { Fill, NoFill, Neither };

struct FormatBehaviour {
    FillMode fill = FillMode::Fill;
    bool openFails = false;  // a show reports failed-to-open instead of opening
    int latencyMs = 300;     // from a load request to its result
    bool operator==(const FormatBehaviour&) const = default;
};

struct AdapterConfig {
    std::string className;
    bool ready = true;
    std::string description;
    bool operator==(const AdapterConfig&) const = default;
};

struct ConsentBehaviour {
    bool inEea = false;          // the region when the request sets no debug geography
    bool formAvailable = true;   // a form exists where consent is required
    bool answerObtained = true;  // the player's answer: obtained, or left required
    int answerDelayMs = 2000;    // from showing the form to the player's answer
    int latencyMs = 300;         // of an update and of a form load
    bool updateFails = false;
    bool operator==(const ConsentBehaviour&) const = default;
};

// The player's side of a full-screen advert: when the close button appears, and
// (rewarded formats) when the countdown to the reward ends, which is also when
// they can be closed.
struct FullScreenTiming {
    int closeAfterMs = 3000;
    int rewardAfterMs = 5000;
    bool operator==(const FullScreenTiming&) const = default;
};

// Identifiers of the test set. They are fake on purpose: no request leaves the
// machine, and no real account's identifiers belong in the game.
struct AdIds {
    std::string appId = "test-app-0000";
    std::string interstitial = "test/interstitial";
    std::string rewarded = "test/rewarded";
    std::string rewardedInterstitial = "test/rewarded-interstitial";
    std::string banner = "test/banner";
    std::string appOpen = "test/app-open";
    std::string secondGameId = "test-game-0000";
    std::string secondInterstitial = "test-interstitial";  // second network placements
    std::string secondRewarded = "test-rewarded";
    bool operator==(const AdIds&) const = default;
};

struct AdsConfig {
    AdIds ids;
    int initializationLatencyMs = 300;
    std::vector<AdapterConfig> adapters = {
        {"adsdk.ExampleClass", true, "Ready"},
        {"secondnet.MediationAdapter", true, "Ready"},
    };
    bool secondNetworkInitializationFails = false;
    ConsentBehaviour consent;
    FullScreenTiming fullScreen;

    const FormatBehaviour& For(Network network, AdFormat format) const {
        return behaviour[static_cast<size_t>(network)][static_cast<size_t>(format)];
    }
    FormatBehaviour& For(Network network, AdFormat format) {
        return behaviour[static_cast<size_t>(network)][static_cast<size_t>(format)];
    }
    bool operator==(const AdsConfig&) const = default;

private:
    std::array<std::array<FormatBehaviour, kFormatCount>, 2> behaviour{};
};

// The second network serves interstitials and rewarded videos only.
bool Serves(Network network, AdFormat format);

}  // namespace adsdk
