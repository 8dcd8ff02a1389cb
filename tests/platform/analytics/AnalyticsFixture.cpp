#include "AnalyticsFixture.h"

#include <unistd.h>

#include <atomic>
#include <fstream>

namespace analytics_test {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    path_ =
        std::filesystem::temp_directory_path() /
        ("patrol-analytics-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempDir::Write(const std::string& name, std::string_view text) const {
    std::ofstream(path_ / name, std::ios::binary) << text;
}

std::vector<std::string> TempDir::Lines(const std::string& name) const {
    std::ifstream in(path_ / name);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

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
    services().Flush();
}

std::vector<engine::LogLine> AnalyticsFixture::LinesAt(engine::LogLevel level) {
    std::vector<engine::LogLine> out;
    for (auto& line : tw->log().Peek())
        if (line.level == level) out.push_back(line);
    return out;
}

}  // namespace analytics_test
