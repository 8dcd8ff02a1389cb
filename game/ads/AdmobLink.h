#pragma once
// What the SDK threads' handlers of Corvane_Admob hold instead of the object:
// the thread-safe sinks for the steps they take at once, and a way to queue
// the rest onto the main thread, where the object is looked up again (it may
// be gone by then). Shared by every handler; outlives the object.

#include <atomic>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Object.h"
#include "game/ads/Corvane_AdmobEvents.h"

namespace adsdk {
class AdsSdk;
}
namespace analytics {
class AnalyticsClient;
}

namespace Corvane_Mediation {

class Corvane_Admob;

class AdmobLink : public std::enable_shared_from_this<AdmobLink> {
public:
    AdmobLink(Corvane_Admob& owner, adsdk::AdsSdk& sdk, analytics::AnalyticsClient& client);

    // Corvane_Logger::CV_LogEvent / CV_LogSender through the captured client.
    void LogEvent(std::string_view name) const;
    void LogSender(Corvane_AdmobEvents value) const;
    // Runs `step` on the main thread at the next frame, if the object still lives.
    void Queue(std::function<void(Corvane_Admob&)> step);
    // The object is going: later handlers send nothing and queue nothing.
    void Cut() { alive_.store(false); }
    bool alive() const { return alive_.load(); }

private:
    engine::Ref<Corvane_Admob> owner_;  // read on the main thread only
    adsdk::AdsSdk& sdk_;
    analytics::AnalyticsClient& client_;
    std::atomic<bool> alive_{true};
};

}  // namespace Corvane_Mediation
