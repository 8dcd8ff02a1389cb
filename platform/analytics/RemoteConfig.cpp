/*
 * Fetches remote values in two halves: Plan chooses cache, throttling or the server on the
 * caller's thread, and Complete carries that out on the client's own thread after the latency.
 * Server values wait in fetched_ until ActivateAsync copies them to active_, where GetValue looks
 * before the defaults. One mutex guards the value maps, the fetch times and the info.
 */
#include "platform/analytics/RemoteConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/core/DataFile.h"

namespace analytics {
namespace {

std::string AsText(const DefaultValue& value) {
    struct {
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        // The JSON form is short and reads back exactly: 0.5 becomes "0.5", where std::to_string
        // gives "0.500000".
        std::string operator()(double d) const { return nlohmann::json(d).dump(); }
        std::string operator()(const std::string& s) const { return s; }
    } text;
    return std::visit(text, value);
}

}  // namespace

RemoteConfig::RemoteConfig(std::filesystem::path serverFile, RemoteConfigSettings settings,
                           const adsdk::SdkClock& clock, adsdk::Delivery delivery, engine::LogSink& log)
    : serverFile_(std::move(serverFile)),
      settings_(settings),
      clock_(clock),
      log_(log),
      thread_(clock.Resolve(delivery), clock.SteadyOffset()) {}

RemoteConfig::~RemoteConfig() {
    // Queued tasks use `this`, so the thread stops before any member is destroyed.
    thread_.Stop();
}

void RemoteConfig::SetDefaultsAsync(const std::map<std::string, DefaultValue>& defaults, std::function<void()> done) {
    {
        std::lock_guard lock(mutex_);
        // The new defaults replace the old set instead of merging with it, and count at once; only
        // `done` is posted.
        defaults_.clear();
        for (const auto& [key, value] : defaults) defaults_[key] = AsText(value);
    }
    thread_.Post(clock_.Now(), [done = std::move(done)] {
        if (done) done();
    });
}

RemoteConfig::Fetch RemoteConfig::Plan(double cacheExpirationSeconds) {
    Fetch f{FetchPath::Server, clock_.Now(), clock_.UnixMs(), 0};
    std::lock_guard lock(mutex_);
    info_.lastFetchStatus = LastFetchStatus::Pending;
    // With an expiration of 3600 s, a good fetch at 100 s still serves a call at 2000 s. Cached
    // answers do not count towards throttling.
    if (lastGoodFetch_ && f.at - *lastGoodFetch_ < cacheExpirationSeconds) {
        f.path = FetchPath::Cache;
        return f;
    }
    const double windowStart = f.at - settings_.throttleWindowSeconds;
    // Forgets fetches that have left the sliding window: with a 3600 s window at 4000 s, one made
    // at 400 s goes and one at 401 s still counts.
    std::erase_if(serverFetches_, [&](double t) { return t <= windowStart; });
    if (static_cast<int>(serverFetches_.size()) >= settings_.throttleFetches) {
        f.path = FetchPath::Throttled;
        // Times are appended as fetches are made, so the front is the oldest and the first to
        // leave. Made at 1000 s with a 3600 s window, it frees a place 600 s after 4000 s, so
        // 600000 ms are added.
        const double endsIn = serverFetches_.front() + settings_.throttleWindowSeconds - f.at;
        f.throttledEndMs = f.atMs + static_cast<int64_t>(std::llround(endsIn * 1000.0));
        return f;
    }
    // Counted when planned, so a server fetch that later fails uses up its place too.
    serverFetches_.push_back(f.at);
    return f;
}

void RemoteConfig::FetchAsync(double cacheExpirationSeconds, std::function<void(TaskState)> done) {
    const Fetch fetch = Plan(cacheExpirationSeconds);
    thread_.Post(fetch.at + settings_.fetchLatencyMs / 1000.0, [this, fetch, done = std::move(done)] {
        const TaskState state = Complete(fetch);
        if (done) done(state);
    });
}

TaskState RemoteConfig::Complete(const Fetch& fetch) {
    std::optional<Values> values;
    // The file is read before the lock is taken, so a slow read does not block GetValue.
    if (fetch.path == FetchPath::Server) values = ReadServer();
    std::lock_guard lock(mutex_);
    const bool good = fetch.path == FetchPath::Cache || values.has_value();
    info_.lastFetchStatus = good ? LastFetchStatus::Success : LastFetchStatus::Failure;
    info_.lastFetchFailureReason = good                                 ? FetchFailureReason::Invalid
                                   : fetch.path == FetchPath::Throttled ? FetchFailureReason::Throttled
                                                                        : FetchFailureReason::Error;
    if (fetch.path == FetchPath::Throttled) info_.throttledEndTimeMs = fetch.throttledEndMs;
    // A failed fetch leaves earlier values, and their waiting flag, untouched. The cache age runs
    // from the time of the request, not from its completion.
    if (values) {
        fetched_ = std::move(*values);
        fetchedWaiting_ = true;
        lastGoodFetch_ = fetch.at;
        info_.fetchTimeMs = fetch.atMs;
    }
    return good ? TaskState::Completed : TaskState::Faulted;
}

std::optional<RemoteConfig::Values> RemoteConfig::ReadServer() const {
    std::error_code ec;
    // A missing file fails the fetch without a log line, unlike one that cannot be loaded.
    if (serverFile_.empty() || !std::filesystem::exists(serverFile_, ec)) return std::nullopt;
    try {
        const engine::DataFile data = engine::DataFile::Load(serverFile_);
        return ParseServerValues(data.root());
    } catch (const engine::DataError& e) {
        log_.Write(engine::LogLevel::Error, std::string(e.what()) + "; the remote configuration fetch failed");
        return std::nullopt;
    }
}

RemoteConfig::Values RemoteConfig::ParseServerValues(const engine::DataNode& root) {
    Values out;
    for (const auto& item : root.json().items()) {
        const auto& v = item.value();
        if (v.is_boolean())
            out[item.key()] = v.get<bool>() ? "true" : "false";
        else if (v.is_number())
            out[item.key()] = v.dump();
        else if (v.is_string())
            out[item.key()] = v.get<std::string>();
        else
            root.Fail(item.key(), "expected true, false, a number or text, got " + engine::DescribeJson(v));
    }
    return out;
}

void RemoteConfig::ActivateAsync(std::function<void(bool activated)> done) {
    thread_.Post(clock_.Now(), [this, done = std::move(done)] {
        bool activated = false;
        {
            std::lock_guard lock(mutex_);
            if (fetchedWaiting_) {
                // Replaces the whole active set, so a key the server no longer sends falls back to
                // its default. Activating again without a new server fetch reports false.
                active_ = fetched_;
                fetchedWaiting_ = false;
                activated = true;
            }
        }
        if (done) done(activated);
    });
}

ConfigValue RemoteConfig::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    // A remote value wins over the default even when its text is empty.
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::Remote};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::Default};
    return {};
}

ConfigInfo RemoteConfig::Info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

}  // namespace analytics
