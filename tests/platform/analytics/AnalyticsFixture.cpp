/*
 * Installs the analytics services on first use over the test world's virtual clock, so options and
 * files prepared before that call take effect, and moves time and delivery together.
 */
#include "AnalyticsFixture.h"

namespace analytics_test {

analytics::AnalyticsServices& AnalyticsFixture::services() {
    if (!services_) {
        if (options.dataDirectory.empty()) options.dataDirectory = dir.path();
        options.delivery = adsdk::Delivery::Pumped;
        options.startUnixMs = kStartUnixMs;
        services_ = &analytics::AnalyticsServices::Install(tw.world(), options);
    }
    return *services_;
}

void AnalyticsFixture::Advance(double seconds) {
    tw.clock().Advance(seconds);
    // If this is the first use, the services are installed after the clock has moved.
    services().Flush();
}

std::vector<engine::LogLine> AnalyticsFixture::LinesAt(engine::LogLevel level) {
    std::vector<engine::LogLine> out;
    for (auto& line : tw->log().Peek())
        if (line.level == level) out.push_back(line);
    return out;
}

}  // namespace analytics_test
