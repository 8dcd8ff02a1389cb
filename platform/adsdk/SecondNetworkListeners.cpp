/*
 * Turns the second network's error and completion values into fixed upper-case text through one
 * overloaded name, so the argument's enum type picks the table. The results are string literals:
 * they stay valid for the whole run and are not freed.
 */
#include "platform/adsdk/SecondNetworkListeners.h"

namespace secondnet {

const char* ToString(InitializationError error) {
    switch (error) {
        case InitializationError::InternalError:
            return "INTERNAL_ERROR";
        case InitializationError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case InitializationError::AdBlockerDetected:
            return "AD_BLOCKER_DETECTED";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; without
    // it the function would end with no return value.
    return "UNKNOWN";
}

const char* ToString(LoadError error) {
    switch (error) {
        case LoadError::InitializeFailed:
            return "INITIALIZE_FAILED";
        case LoadError::InternalError:
            return "INTERNAL_ERROR";
        case LoadError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case LoadError::NoFill:
            return "NO_FILL";
        case LoadError::Timeout:
            return "TIMEOUT";
    }
    // Timeout is 4, so a cast 5 matches no case and ends here.
    return "UNKNOWN";
}

const char* ToString(ShowError error) {
    switch (error) {
        case ShowError::NotInitialized:
            return "NOT_INITIALIZED";
        case ShowError::NotReady:
            return "NOT_READY";
        case ShowError::VideoPlayerError:
            return "VIDEO_PLAYER_ERROR";
        case ShowError::InvalidArgument:
            return "INVALID_ARGUMENT";
        case ShowError::NoConnection:
            return "NO_CONNECTION";
        case ShowError::AlreadyShowing:
            return "ALREADY_SHOWING";
        // InternalError reads the same in all three error enums, so the text alone does not tell
        // which operation failed.
        case ShowError::InternalError:
            return "INTERNAL_ERROR";
    }
    return "UNKNOWN";
}

const char* ToString(ShowCompletionState state) {
    switch (state) {
        case ShowCompletionState::Skipped:
            return "SKIPPED";
        case ShowCompletionState::Completed:
            return "COMPLETED";
        // A real enumerator here, so its text cannot be told from the fallback below.
        case ShowCompletionState::Unknown:
            return "UNKNOWN";
    }
    return "UNKNOWN";
}

}  // namespace secondnet
