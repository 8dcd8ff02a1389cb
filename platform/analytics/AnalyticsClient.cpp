/*
 * Turns a named event and its typed parameters into one JSON object for the event log, which
 * stamps and stores it.
 */
#include "platform/analytics/AnalyticsClient.h"

namespace analytics {

void AnalyticsClient::LogEvent(std::string_view name) {
    LogEvent(name, {});
}

void AnalyticsClient::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    if (name.empty()) {
        log_.Write(engine::LogLevel::Error, "analytics: an event without a name was dropped");
        return;
    }
    EventJson event{{"sdk", "analytics"}, {"name", name}};
    if (!parameters.empty()) {
        EventJson params = EventJson::object();
        // Numbers stay JSON numbers; if a name repeats, its last value wins.
        for (const Parameter& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
        event["params"] = std::move(params);
    }
    events_.Append(event);
}

}  // namespace analytics
