#pragma once
// The second ad network's SDK: initialise with a game id, load placements, show
// them with a listener. Its placements are the interstitial and rewarded ones of
// the identifiers in force (AdsConfig.h); any other placement is refused.
//
// Listeners are not owned and must outlive the calls made for them: a listener
// that goes away first calls RemoveListener. Every listener call arrives on the
// network's own thread.

#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "platform/adsdk/AdTypes.h"
#include "platform/adsdk/SecondNetworkListeners.h"

namespace adsdk::detail {
struct SdkCore;
}

namespace secondnet {

class SecondNetwork {
public:
    explicit SecondNetwork(std::shared_ptr<adsdk::detail::SdkCore> core);
    SecondNetwork(const SecondNetwork&) = delete;
    SecondNetwork& operator=(const SecondNetwork&) = delete;

    void Initialize(std::string gameId, bool testMode, InitializationListener* listener);
    bool isInitialized() const;
    bool testMode() const;

    // Without a listener the result only makes the placement ready (or not). A load
    // made while the network initialises answers once it has.
    void Load(std::string placementId);
    void Load(std::string placementId, LoadListener* listener);
    void Show(std::string placementId, ShowListener* listener);
    bool IsReady(const std::string& placementId) const;

    // Drops the calls not yet delivered to `listener`, with the requests they
    // answer, and waits for one running now (unless called from a listener call).
    // Any of the object's listener interfaces finds all of them.
    template <class Listener>
    void RemoveListener(const Listener* listener) {
        Forget(dynamic_cast<const void*>(listener));
    }

private:
    struct State {
        std::mutex mutex;
        bool initializeAccepted = false;  // an Initialize was accepted (done or in flight)
        bool initialized = false;
        double initializedAt = 0;  // clock seconds; loads made before wait for it
        bool testMode = false;
        std::set<std::string> ready;
    };

    std::optional<adsdk::AdFormat> FormatOf(const std::string& placementId) const;
    void Forget(const void* listenerObject);
    void ShowFailed(const std::string& placementId, ShowListener* listener, ShowError error, std::string message);

    std::shared_ptr<adsdk::detail::SdkCore> core_;
    std::shared_ptr<State> state_;
};

}  // namespace secondnet
