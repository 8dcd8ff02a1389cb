#pragma once
// The one sink of analytics events: each event becomes one JSON line, stamped
// {"t": unix ms, ...}, appended and flushed to analytics.jsonl, and is kept in
// memory for the driver's `events` (read and cleared by Take). A write failure
// logs one error naming the file; events are then kept in memory only. Safe to
// use from any thread (the mediation layer logs from the SDK threads).

#include <nlohmann/json.hpp>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "platform/adsdk/SdkClock.h"

namespace analytics {

using EventJson = nlohmann::ordered_json;

inline constexpr const char* kEventFileName = "analytics.jsonl";

class EventLog {
public:
    // Events kept unread before the oldest are dropped (nobody reads in the window).
    static constexpr size_t kMemoryLimit = 10000;

    // An empty `file` keeps events in memory only.
    EventLog(std::filesystem::path file, engine::LogSink& log, const adsdk::SdkClock& clock);
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // `fields` follow the time stamp in their order.
    void Append(const EventJson& fields);
    // The events appended since the last Take, oldest first.
    std::vector<EventJson> Take();
    const std::filesystem::path& file() const { return file_; }

private:
    void WriteLocked(const std::string& line);
    void FailLocked(const char* what, int error);

    const std::filesystem::path file_;
    engine::LogSink& log_;
    const adsdk::SdkClock& clock_;
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };

    std::mutex mutex_;
    std::unique_ptr<std::FILE, Closer> out_;
    bool failed_ = false;
    std::deque<EventJson> unread_;
};

}  // namespace analytics
