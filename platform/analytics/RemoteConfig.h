#pragma once
// The remote-configuration client. Its "server" is remote_config.json in the
// data directory: a JSON object of key → true/false, number or text. Fetched
// values wait until ActivateAsync makes them the ones GetValue reads; keys the
// server does not have read from the defaults.
//
// A fetch: within `cacheExpiration` seconds of the last good fetch it answers
// from the cache; past the throttle limit (so many server fetches per window) it
// fails as throttled; otherwise it reads the file. A missing file fails with the
// reason error; an unreadable or invalid one too, with one log line naming the
// file and the problem. Completions arrive on the client's background thread, as
// a real client's continuations do: the caller moves to the main thread itself.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"
#include "platform/adsdk/CallbackThread.h"
#include "platform/adsdk/SdkClock.h"
#include "platform/analytics/ConfigValue.h"

namespace analytics {

inline constexpr const char* kRemoteConfigFileName = "remote_config.json";

enum class LastFetchStatus { Success, Failure, Pending };
// Invalid: the last fetch did not fail (or none was made).
enum class FetchFailureReason { Invalid, Throttled, Error };
// How a fetch task ended: faulted when the fetch failed.
enum class TaskState { Completed, Faulted, Canceled };

struct ConfigInfo {
    int64_t fetchTimeMs = 0;  // unix ms of the last good fetch; 0 before one
    LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    int64_t throttledEndTimeMs = 0;  // unix ms; meaningful after a throttled fetch
};

struct RemoteConfigSettings {
    int fetchLatencyMs = 100;
    int throttleFetches = 5;  // server fetches allowed per window
    double throttleWindowSeconds = 3600;
};

using DefaultValue = std::variant<bool, int64_t, double, std::string>;

class RemoteConfig {
public:
    // `serverFile` empty: no server (every fetch that reaches it fails, reason error).
    RemoteConfig(std::filesystem::path serverFile, RemoteConfigSettings settings, const adsdk::SdkClock& clock,
                 adsdk::Delivery delivery, engine::LogSink& log);
    ~RemoteConfig();
    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

    void SetDefaultsAsync(const std::map<std::string, DefaultValue>& defaults, std::function<void()> done);
    void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskState)> done);
    // `done` gets whether fetched values not yet active became active.
    void ActivateAsync(std::function<void(bool activated)> done);
    ConfigValue GetValue(const std::string& key) const;
    ConfigInfo Info() const;

    // Pumped: delivers the completions due now (see adsdk::CallbackThread).
    void Flush(double now) { thread_.Flush(now); }
    std::thread::id threadId() const { return thread_.id(); }

    using Values = std::map<std::string, std::string>;
    // The values of a server document as texts; throws engine::DataError naming
    // the field that is not true, false, a number or text.
    static Values ParseServerValues(const engine::DataNode& root);

private:
    enum class FetchPath { Cache, Throttled, Server };
    struct Fetch {
        FetchPath path;
        double at;  // clock seconds
        int64_t atMs;
        int64_t throttledEndMs;
    };

    Fetch Plan(double cacheExpirationSeconds);
    // Runs on the client's thread; returns how the task ended.
    TaskState Complete(const Fetch& fetch);
    // The server's values, or nothing (after a log line when the file is bad).
    std::optional<Values> ReadServer() const;

    const std::filesystem::path serverFile_;
    const RemoteConfigSettings settings_;
    const adsdk::SdkClock& clock_;
    engine::LogSink& log_;
    mutable std::mutex mutex_;
    Values defaults_;
    Values fetched_;
    Values active_;
    bool fetchedWaiting_ = false;  // fetched values not yet activated
    ConfigInfo info_;
    std::optional<double> lastGoodFetch_;  // clock seconds
    std::vector<double> serverFetches_;    // clock seconds, within the window
    adsdk::CallbackThread thread_;         // last: stopped first
};

}  // namespace analytics
