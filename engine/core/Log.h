#pragma once
// The one log sink of the engine. Lines go to an optional echo stream (stderr or a
// file in the window) and, when capture is on, into a buffer that tests and the
// driver read. Writing is thread-safe: SDK callback threads log too.

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* ToString(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogSink {
public:
    LogSink() = default;
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

    void Write(LogLevel level, std::string_view text);

    // Where lines are echoed; nullptr echoes nothing. The stream is not owned.
    void SetEcho(std::FILE* stream);
    void SetCapture(bool on);

    // Lines captured since the last Take.
    std::vector<LogLine> Take();
    // Lines captured since the last Take, left in place.
    std::vector<LogLine> Peek() const;
    // Whether a captured line is exactly `text`, and how many are: whole lines,
    // not parts of them, so "Day=1" does not match "Day=10".
    bool Contains(std::string_view text) const;
    size_t Count(std::string_view text) const;

    // The sink that Debug writes to: the installed one, or a process default that
    // echoes to stderr.
    static LogSink& Current();
    // Installs `sink` as Current until the returned scope ends.
    class Scope {
    public:
        explicit Scope(LogSink& sink);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        LogSink* previous_;
    };

private:
    mutable std::mutex mutex_;
    std::FILE* echo_ = stderr;
    bool capture_ = false;
    std::vector<LogLine> lines_;
};

// The game's logging calls. Texts are the system's own; nothing is added to them.
struct Debug {
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
};

}  // namespace engine
