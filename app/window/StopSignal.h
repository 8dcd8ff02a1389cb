#pragma once
// Ctrl+C and SIGTERM as a request to stop, so every way out commits the store.
//
// The handlers are installed without SA_RESTART: a read blocked on standard
// input (the driver) returns, and its loop ends as at end of input. The one
// process-wide flag lives in the .cpp: a signal handler can reach nothing else.

#include <csignal>

namespace app::window {

class StopSignal {
public:
    // Installs the handlers; the previous ones come back when it goes.
    StopSignal();
    ~StopSignal();
    StopSignal(const StopSignal&) = delete;
    StopSignal& operator=(const StopSignal&) = delete;

    bool requested() const;

private:
    struct sigaction previous_[2];
};

}  // namespace app::window
