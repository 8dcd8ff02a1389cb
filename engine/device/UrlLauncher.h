#pragma once
// Hands a checked web address to the desktop's opener. The address goes to the
// program as one argument of a direct exec (posix_spawn), never through a
// shell, so nothing in it is interpreted. The child's standard input and
// output are /dev/null: standard output may be the driver's protocol channel.
// Children are reaped without blocking on later calls.

#include <sys/types.h>
#include <string>
#include <vector>

namespace engine {

class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    // Starts opening `address`; false (with the reason in `error`) when the
    // opener could not be started.
    virtual bool Launch(const std::string& address, std::string& error) = 0;
    // Collects finished children; called once per frame.
    virtual void Reap() {}
};

class ProcessUrlLauncher final : public UrlLauncher {
public:
    // `program` is looked up on PATH unless it contains a '/'.
    explicit ProcessUrlLauncher(std::string program = "xdg-open");
    ~ProcessUrlLauncher() override;

    bool Launch(const std::string& address, std::string& error) override;
    void Reap() override;
    // Blocks until every child has ended (tests, shutdown).
    void WaitAll();
    size_t running() const { return children_.size(); }

private:
    std::string program_;
    std::vector<pid_t> children_;
};

}  // namespace engine
