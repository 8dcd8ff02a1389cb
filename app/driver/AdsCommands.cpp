// ads, adscreen, ad, events: the ad networks and analytics as the driver sees them.

#include "app/driver/CommandTable.h"
#include "platform/adsdk/AdsPlatform.h"
#include "platform/analytics/AnalyticsServices.h"

namespace app::driver {
namespace {

adsdk::AdsPlatform& Ads(Session& s) {
    return adsdk::AdsPlatform::Of(s.world());
}

// Gives JSON null when no full-screen advert shows, so the reply keeps its field and a script can
// test it.
Json FullScreenJson(const std::optional<adsdk::FullScreenView>& view) {
    if (!view) return nullptr;
    return {{"network", view->network == adsdk::Network::Main ? "main" : "second"},
            {"format", adsdk::ToString(view->format)},
            {"placement", view->placement}};
}

}  // namespace

void AddAdsCommands(CommandTable& table) {
    // Changes how one format of one network behaves. The network and the format are both required,
    // and a bad argument throws before Configure is reached, so a refused command changes nothing.
    table.Add("ads", [](Session& s, const Json& c) {
        const std::string networkText = TextArg(c, "network");
        const auto network = adsdk::ParseNetwork(networkText);
        if (!network) throw DriverError("network must be main or second, not " + networkText);
        const std::string formatText = TextArg(c, "format");
        const auto format = adsdk::ParseAdFormat(formatText);
        if (!format)
            throw DriverError("format must be interstitial, rewarded, rewarded_interstitial, banner or app_open, not " +
                              formatText);
        // Only the arguments present in the command are set; the other fields keep the defaults of
        // BehaviourChange.
        adsdk::BehaviourChange change;
        if (c.contains("fill")) change.fill = BoolArg(c, "fill") ? adsdk::FillMode::Fill : adsdk::FillMode::NoFill;
        if (c.contains("open_fails")) change.openFails = BoolArg(c, "open_fails");
        if (c.contains("latency_ms")) {
            const int64_t ms = IntegerArg(c, "latency_ms");
            // The range is checked on the 64-bit value, so the cast to int below cannot lose
            // anything: 600000 passes, 600001 is an error.
            if (ms < 0 || ms > 600000) throw DriverError("latency_ms must be between 0 and 600000");
            change.latencyMs = static_cast<int>(ms);
        }
        // Configure reports a refusal as text, and an empty text means success; the text becomes
        // the error reply.
        const std::string error = Ads(s).Configure(*network, *format, change);
        if (!error.empty()) throw DriverError(error);
        return Json::object();
    });
    // A snapshot of what is on screen: the full-screen advert, or null, and a list of banners that
    // may be empty. Hidden banners are listed too, with `visible` false, and the anchor is the
    // number of the position's enum value.
    table.Add("adscreen", [](Session& s, const Json&) {
        Json banners = Json::array();
        for (const adsdk::BannerState& b : Ads(s).Banners())
            banners.push_back({{"slot", b.slot}, {"anchor", static_cast<int>(b.position)}, {"visible", b.visible}});
        return Json{{"fullscreen", FullScreenJson(Ads(s).FullScreen())}, {"banners", banners}};
    });
    // Does to the full-screen advert what a player would. An unknown action is refused here, while
    // one the platform cannot carry out comes back as its error text.
    table.Add("ad", [](Session& s, const Json& c) {
        const std::string actionText = TextArg(c, "action");
        const auto action = adsdk::ParsePlayerAction(actionText);
        if (!action) throw DriverError("action must be close, complete, skip or click, not " + actionText);
        const std::string error = Ads(s).ActOnFullScreen(*action);
        if (!error.empty()) throw DriverError(error);
        return Json::object();
    });
    table.Add("events", [](Session& s, const Json&) {
        Json events = Json::array();
        for (const auto& e : analytics::AnalyticsServices::Of(s.world()).TakeEvents()) {
            // The trip through text makes a separate Json value, so the erase below leaves the
            // event itself untouched.
            Json event = Json::parse(e.dump());
            event.erase("t");  // the wall-clock stamp is for the file, not for scripts
            events.push_back(std::move(event));
        }
        return Json{{"events", events}};
    });
}

}  // namespace app::driver
