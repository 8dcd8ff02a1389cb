/*
 * Routes text from Debug to the current sink, and from there to that sink's echo stream and
 * capture buffer. The current sink is one process-wide atomic pointer, which a Scope swaps on
 * entry and puts back on exit; each sink guards its own stream, flag and lines with its mutex. A
 * null pointer means that nothing is installed and the default sink takes the text.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {

LogSink& DefaultSink() {
    static LogSink sink;
    return sink;
}

// The installed sink. Atomic because SDK threads read it while logging.
std::atomic<LogSink*>& InstalledSink() {
    static std::atomic<LogSink*> sink{nullptr};
    return sink;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void LogSink::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    if (echo_) {
        const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        // A string_view need not end in a null character, so its length is passed as the
        // precision.
        std::fprintf(echo_, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
        std::fflush(echo_);
    }
    if (capture_) lines_.push_back({level, std::string(text)});
}

// Write holds the same lock while printing, so once this returns no line is still going to the old
// stream.
void LogSink::SetEcho(std::FILE* stream) {
    std::lock_guard lock(mutex_);
    echo_ = stream;
}

void LogSink::SetCapture(bool on) {
    std::lock_guard lock(mutex_);
    capture_ = on;
}

std::vector<LogLine> LogSink::Take() {
    std::lock_guard lock(mutex_);
    std::vector<LogLine> out;
    out.swap(lines_);
    return out;
}

std::vector<LogLine> LogSink::Peek() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

// Takes no lock itself: Count locks the mutex, which is not recursive.
bool LogSink::Contains(std::string_view text) const {
    return Count(text) > 0;
}

size_t LogSink::Count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; }));
}

LogSink& LogSink::Current() {
    LogSink* sink = InstalledSink().load(std::memory_order_acquire);
    return sink ? *sink : DefaultSink();
}

// Nested scopes must end in reverse order, since each restores the pointer it found.
LogSink::Scope::Scope(LogSink& sink) : previous_(InstalledSink().exchange(&sink, std::memory_order_acq_rel)) {}

LogSink::Scope::~Scope() {
    InstalledSink().store(previous_, std::memory_order_release);
}

void Debug::Log(std::string_view text) {
    LogSink::Current().Write(LogLevel::Info, text);
}
void Debug::LogWarning(std::string_view text) {
    LogSink::Current().Write(LogLevel::Warning, text);
}
void Debug::LogError(std::string_view text) {
    LogSink::Current().Write(LogLevel::Error, text);
}

}  // namespace engine
