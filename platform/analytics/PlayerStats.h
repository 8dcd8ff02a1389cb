#pragma once
// The second analytics SDK: progression, advert and error events, as the sink's
// lines
//   {"sdk": "progression", "status", "progression", "score"}
//   {"sdk": "ad", "action", "type", "network", "placement"}
//   {"sdk": "error", "severity", "message"}
// It sends nothing until initialised with its settings' game key and secret key
// (the secret is never logged). Events before that, and events with an undefined
// value or an empty name, are dropped with a log line naming the problem.

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "platform/analytics/EventLog.h"

namespace analytics {

enum class ProgressionStatus { Start, Complete, Fail };
enum class AdAction { Undefined, Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Undefined, Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };
enum class ErrorSeverity { Undefined, Debug, Info, Warning, Error, Critical };

// Text forms as the events carry them: "start", "failed_show", "rewarded_video",
// "offer_wall", "critical", ...
const char* ToString(ProgressionStatus status);
const char* ToString(AdAction action);
const char* ToString(AdType type);
const char* ToString(ErrorSeverity severity);

struct PlayerStatsSettings {
    std::string gameKey = "test-game-key";
    std::string secretKey = "test-secret-key";
};

class PlayerStats {
public:
    PlayerStats(EventLog& events, engine::LogSink& log, PlayerStatsSettings settings)
        : events_(events), log_(log), settings_(std::move(settings)) {}

    // With the settings' keys; refuses (one error line) when one is empty.
    void Initialize();
    bool initialized() const { return initialized_.load(); }

    void AddProgressionEvent(ProgressionStatus status, std::string_view progression, int score);
    void AddAdEvent(AdAction action, AdType type, std::string_view network, std::string_view placement);
    void AddErrorEvent(ErrorSeverity severity, std::string_view message);

private:
    // True (after a log line naming the problem) when an event of `kind` must be dropped.
    bool Refuse(const char* kind, std::optional<std::string> problem);

    EventLog& events_;
    engine::LogSink& log_;
    const PlayerStatsSettings settings_;
    std::atomic<bool> initialized_{false};
};

}  // namespace analytics
