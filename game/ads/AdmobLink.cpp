/*
 * Sends log calls straight to the logger and defers other steps to the main thread, until the link
 * is cut.
 */
#include "game/ads/AdmobLink.h"

#include "game/ads/Corvane_Admob.h"
#include "game/ads/Corvane_Logger.h"
#include "platform/adsdk/AdsSdk.h"

namespace Corvane_Mediation {

AdmobLink::AdmobLink(Corvane_Admob& owner, adsdk::AdsSdk& sdk, analytics::AnalyticsClient& client)
    : owner_(&owner), sdk_(sdk), client_(client) {}

void AdmobLink::LogEvent(std::string_view name) const {
    if (alive()) Corvane_Logger::CV_LogEvent(client_, name);
}

void AdmobLink::LogSender(Corvane_AdmobEvents value) const {
    if (alive()) Corvane_Logger::CV_LogSender(client_, value);
}

void AdmobLink::Queue(std::function<void(Corvane_Admob&)> step) {
    if (!alive()) return;
    // Capturing a shared pointer keeps the link itself valid until the step runs.
    sdk_.RunOnMainThread([self = shared_from_this(), step = std::move(step)] {
        // Checked again here because Cut may come after queueing.
        if (Corvane_Admob* owner = self->owner_.get(); owner && self->alive()) step(*owner);
    });
}

}  // namespace Corvane_Mediation
