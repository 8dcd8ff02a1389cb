/*
 * Notes SIGINT and SIGTERM in one flag, which callers poll through requested(); the earlier
 * handlers are restored on destruction.
 */
#include "app/window/StopSignal.h"

namespace app::window {
namespace {

volatile std::sig_atomic_t g_stopRequested = 0;
constexpr int kSignals[2] = {SIGINT, SIGTERM};

void OnStopSignal(int) {
    g_stopRequested = 1;
}

}  // namespace

StopSignal::StopSignal() {
    // Cleared before the handlers go in, so a signal arriving right after is not lost.
    g_stopRequested = 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART, see the header
    for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &action, &previous_[i]);
}

StopSignal::~StopSignal() {
    for (int i = 0; i < 2; ++i) sigaction(kSignals[i], &previous_[i], nullptr);
}

bool StopSignal::requested() const {
    return g_stopRequested != 0;
}

}  // namespace app::window
