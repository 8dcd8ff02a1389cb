/*
 * Checks progression, advert and error events and forwards the good ones to the shared event log.
 * Each Add method looks for a problem in its own arguments and passes it to Refuse, which adds the
 * check for initialization and logs the drop. Only when Refuse returns false is the event
 * appended.
 */
#include "platform/analytics/PlayerStats.h"

#include <array>

namespace analytics {
namespace {

template <size_t N, class E>
const char* NameIn(const std::array<const char*, N>& names, E value) {
    // A value outside the table gives "undefined" instead of reading past its end; a negative one
    // turns into a huge index and ends the same way.
    const auto i = static_cast<size_t>(value);
    return i < N ? names[i] : "undefined";
}

// These tables are indexed by enumerator value, so their order must follow the enums in the
// header: FailedShow is 3 and finds "failed_show". A new enumerator needs its name at the same
// position.
constexpr std::array<const char*, 3> kStatuses = {"start", "complete", "fail"};
constexpr std::array<const char*, 7> kActions = {"undefined",       "clicked", "show",  "failed_show",
                                                 "reward_received", "request", "loaded"};
constexpr std::array<const char*, 7> kTypes = {"undefined",    "video",      "rewarded_video", "playable",
                                               "interstitial", "offer_wall", "banner"};
constexpr std::array<const char*, 6> kSeverities = {"undefined", "debug", "info", "warning", "error", "critical"};

}  // namespace

const char* ToString(ProgressionStatus status) {
    return NameIn(kStatuses, status);
}
const char* ToString(AdAction action) {
    return NameIn(kActions, action);
}
const char* ToString(AdType type) {
    return NameIn(kTypes, type);
}
const char* ToString(ErrorSeverity severity) {
    return NameIn(kSeverities, severity);
}

void PlayerStats::Initialize() {
    // When both keys are empty, only the game key is named.
    const char* missing = settings_.gameKey.empty() ? "game key" : settings_.secretKey.empty() ? "secret key" : nullptr;
    if (missing) {
        log_.Write(engine::LogLevel::Error,
                   std::string("PlayerStats: cannot initialise: the ") + missing + " is empty in its settings");
        return;
    }
    // exchange returns the previous value, so of several calls, even concurrent ones, just one
    // logs the initialization.
    if (initialized_.exchange(true)) return;
    log_.Write(engine::LogLevel::Info, "PlayerStats: initialised for game key " + settings_.gameKey);
}

bool PlayerStats::Refuse(const char* kind, std::optional<std::string> problem) {
    // A problem with the event itself is reported in preference to the missing Initialize.
    if (!problem && !initialized()) problem = "Initialize has not been called";
    if (!problem) return false;
    log_.Write(engine::LogLevel::Warning, std::string("PlayerStats: ") + kind + " event dropped: " + *problem);
    return true;
}

void PlayerStats::AddProgressionEvent(ProgressionStatus status, std::string_view progression, int score) {
    std::optional<std::string> problem;
    // The score is not checked, so zero and negative scores go out as given.
    if (progression.empty()) problem = "the progression name is empty";
    if (Refuse("progression", problem)) return;
    events_.Append(
        {{"sdk", "progression"}, {"status", ToString(status)}, {"progression", progression}, {"score", score}});
}

void PlayerStats::AddAdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement) {
    std::optional<std::string> problem;
    // The action is checked before the type, and one problem is reported. Network and placement
    // may be empty.
    if (action == AdAction::Undefined)
        problem = "the ad action is undefined";
    else if (type == AdType::Undefined)
        problem = "the ad type is undefined";
    if (Refuse("ad", problem)) return;
    events_.Append({{"sdk", "ad"},
                    {"action", ToString(action)},
                    {"type", ToString(type)},
                    {"network", network},
                    {"placement", placement}});
}

void PlayerStats::AddErrorEvent(ErrorSeverity severity, std::string_view message) {
    std::optional<std::string> problem;
    // An empty message is accepted.
    if (severity == ErrorSeverity::Undefined) problem = "the severity is undefined";
    if (Refuse("error", problem)) return;
    events_.Append({{"sdk", "error"}, {"severity", ToString(severity)}, {"message", message}});
}

}  // namespace analytics
