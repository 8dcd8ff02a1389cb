#pragma once
// One SDL subsystem held for as long as this lives (SDL counts the holders).

#include <SDL.h>

#include <string>

namespace app::window {

class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flags) : flags_(flags), started_(SDL_InitSubSystem(flags) == 0) {
        if (!started_) error_ = SDL_GetError();
    }
    ~SdlSubsystem() {
        if (started_) SDL_QuitSubSystem(flags_);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool started() const { return started_; }
    // SDL's reason when it did not start.
    const std::string& error() const { return error_; }

private:
    Uint32 flags_;
    bool started_;
    std::string error_;
};

// Ends SDL as a whole when it goes, after every window and device: quitting
// the subsystems one by one leaves SDL's own state behind.
class SdlShutdown {
public:
    SdlShutdown() = default;
    ~SdlShutdown() { SDL_Quit(); }
    SdlShutdown(const SdlShutdown&) = delete;
    SdlShutdown& operator=(const SdlShutdown&) = delete;
};

}  // namespace app::window
