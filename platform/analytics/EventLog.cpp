/*
 * Stamps each event with the clock's time, appends it to the file as one line and queues it in
 * memory until Take empties the queue. One mutex guards the file, the failure flag and the queue,
 * and the functions ending in Locked expect it to be held.
 */
#include "platform/analytics/EventLog.h"

#include <cerrno>
#include <cstring>

namespace analytics {

EventLog::EventLog(std::filesystem::path file, engine::LogSink& log, const adsdk::SdkClock& clock)
    : file_(std::move(file)), log_(log), clock_(clock) {}

void EventLog::Append(const EventJson& fields) {
    EventJson event;
    event["t"] = clock_.UnixMs();
    // A field itself named "t" would replace the stamp.
    for (const auto& item : fields.items()) event[item.key()] = item.value();
    const std::string line = event.dump();
    std::lock_guard lock(mutex_);
    WriteLocked(line);
    unread_.push_back(std::move(event));
    // Only the memory copy is dropped; a line already written stays in the file.
    if (unread_.size() > kMemoryLimit) unread_.pop_front();
}

std::vector<EventJson> EventLog::Take() {
    std::lock_guard lock(mutex_);
    std::vector<EventJson> out(std::make_move_iterator(unread_.begin()), std::make_move_iterator(unread_.end()));
    unread_.clear();
    return out;
}

void EventLog::WriteLocked(const std::string& line) {
    // A failure is final: the file is not tried again, which keeps the error to one line.
    if (file_.empty() || failed_) return;
    if (!out_) {
        out_.reset(std::fopen(file_.c_str(), "a"));
        if (!out_) return FailLocked("cannot be opened", errno);
    }
    std::FILE* out = out_.get();
    if (std::fputs(line.c_str(), out) == EOF || std::fputc('\n', out) == EOF || std::fflush(out) != 0) {
        FailLocked("cannot be written", errno);
    }
}

void EventLog::FailLocked(const char* what, int error) {
    failed_ = true;
    out_.reset();
    log_.Write(engine::LogLevel::Error, file_.string() + ": " + what + " (" + std::strerror(error) +
                                            "); analytics events are kept in memory only");
}

}  // namespace analytics
