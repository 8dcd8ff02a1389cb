#pragma once
// The analytics client: events by name, with optional parameters, as the
// analytics sink's lines {"t", "sdk": "analytics", "name"[, "params"]}. Names go
// out as given (spaces and punctuation included); only an empty name is refused.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "platform/analytics/EventLog.h"

namespace analytics {

struct Parameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;
};

class AnalyticsClient {
public:
    AnalyticsClient(EventLog& events, engine::LogSink& log) : events_(events), log_(log) {}

    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, const std::vector<Parameter>& parameters);

private:
    EventLog& events_;
    engine::LogSink& log_;
};

}  // namespace analytics
