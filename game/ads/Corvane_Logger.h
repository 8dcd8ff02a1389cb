#pragma once
// Sends the mediation's steps as bare-named events to the analytics client,
// each also written through the log gate with the prefix "CV_ ".
//
// The operations without a client reach the current world's analytics; SDK
// threads pass the client they captured on the main thread instead, since the
// current world is the main thread's to change.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/World.h"
#include "game/ads/Corvane_AdmobEvents.h"

namespace analytics {
class AnalyticsClient;
}

namespace Corvane_Mediation {

class Corvane_Logger : public engine::Behaviour {
    PATROL_OBJECT(Corvane_Logger, engine::Behaviour);

    static void CV_LogEvent(std::string log);
    static void CV_LogSender(Corvane_AdmobEvents Log);
    static void CV_MissionOrLevelStartedEventLog(std::string GameMode, int LevelNumber);
    static void CV_MissionOrLevelFailEventLog(std::string GameMode, int LevelNumber);
    static void CV_MissionOrLevelCompletedEventLog(std::string GameMode, int LevelNumber);

    static void CV_LogEvent(analytics::AnalyticsClient& client, std::string_view log);
    static void CV_LogSender(analytics::AnalyticsClient& client, Corvane_AdmobEvents Log);

    // The fixed event name of `value`; none for the reward values and values out of range.
    static std::optional<std::string_view> EventName(Corvane_AdmobEvents value);
};

}  // namespace Corvane_Mediation
