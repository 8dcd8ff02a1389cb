/*
 * Turns advert steps and level progress into analytics events, and writes a matching log line
 * through Corvane_Logging. An enum value is first looked up by EventName; one without a name stops
 * there, while a named one passes to CV_LogEvent, which logs and then sends. The overloads that
 * take a client use it directly, and the others look up the current world's client on every call.
 * Level events bypass CV_LogEvent: they build two texts with LevelText, log one and send the other
 * through SendDirect.
 */
#include "game/ads/Corvane_Logger.h"

#include <array>

#include "game/ads/Corvane_Logging.h"
#include "platform/analytics/AnalyticsServices.h"

namespace Corvane_Mediation {

PATROL_REFLECT(Corvane_Logger) {
    // Both names are overloaded, so the casts pick the versions without a client; the client
    // versions are not registered.
    type.staticMethod("CV_LogEvent", static_cast<void (*)(std::string)>(&Corvane_Logger::CV_LogEvent));
    type.staticMethod("CV_LogSender", static_cast<void (*)(Corvane_AdmobEvents)>(&Corvane_Logger::CV_LogSender));
    type.staticMethod("CV_MissionOrLevelStartedEventLog", &Corvane_Logger::CV_MissionOrLevelStartedEventLog);
    type.staticMethod("CV_MissionOrLevelFailEventLog", &Corvane_Logger::CV_MissionOrLevelFailEventLog);
    type.staticMethod("CV_MissionOrLevelCompletedEventLog", &Corvane_Logger::CV_MissionOrLevelCompletedEventLog);
}

namespace {

// Names follow "CV_Admob_" + format + "_" + action + "_" + tier + "_Ecpm"; the
// table spells each out so a name can be found by searching for it.
constexpr int kNamedValues = 94;  // 0 .. 93; 94 is a reward value

// The position in this table is the enum's integer value, so value 5 gives
// CV_Admob_iAd_ShowCall_H_Ecpm, and adding or dropping a line shifts each later name onto another
// event. More than kNamedValues entries do not compile, but fewer do, and the tail then holds
// empty names that send nothing. NoInventery and NoInventory are both sent as spelled here, so
// correcting one renames the event.
constexpr std::array<std::string_view, kNamedValues> kNames = {
    "CV_AdmobInitializing",
    "CV_AdmobInitialized",
    "CV_Admob_iAd_LoadRequest_H_Ecpm",
    "CV_Admob_iAd_LoadRequest_M_Ecpm",
    "CV_Admob_iAd_LoadRequest_L_Ecpm",
    "CV_Admob_iAd_ShowCall_H_Ecpm",
    "CV_Admob_iAd_ShowCall_M_Ecpm",
    "CV_Admob_iAd_ShowCall_L_Ecpm",
    "CV_Admob_iAd_WillDisplay_H_Ecpm",
    "CV_Admob_iAd_WillDisplay_M_Ecpm",
    "CV_Admob_iAd_WillDisplay_L_Ecpm",
    "CV_Admob_iAd_Displayed_H_Ecpm",
    "CV_Admob_iAd_Displayed_M_Ecpm",
    "CV_Admob_iAd_Displayed_L_Ecpm",
    "CV_Admob_iAd_NoInventery_H_Ecpm",
    "CV_Admob_iAd_NoInventery_M_Ecpm",
    "CV_Admob_iAd_NoInventery_L_Ecpm",
    "CV_Admob_iAd_Closed_H_Ecpm",
    "CV_Admob_iAd_Closed_M_Ecpm",
    "CV_Admob_iAd_Closed_L_Ecpm",
    "CV_Admob_iAd_Loaded_H_Ecpm",
    "CV_Admob_iAd_Loaded_M_Ecpm",
    "CV_Admob_iAd_Loaded_L_Ecpm",
    "CV_Admob_AB_LoadRequest_H_Ecpm",
    "CV_Admob_AB_LoadRequest_M_Ecpm",
    "CV_Admob_AB_LoadRequest_L_Ecpm",
    "CV_Admob_AB_ShowCall_H_Ecpm",
    "CV_Admob_AB_ShowCall_M_Ecpm",
    "CV_Admob_AB_ShowCall_L_Ecpm",
    "CV_Admob_AB_Loaded_H_Ecpm",
    "CV_Admob_AB_Loaded_M_Ecpm",
    "CV_Admob_AB_Loaded_L_Ecpm",
    "CV_Admob_AB_Displayed_H_Ecpm",
    "CV_Admob_AB_Displayed_M_Ecpm",
    "CV_Admob_AB_Displayed_L_Ecpm",
    "CV_Admob_AB_NoInventory_H_Ecpm",
    "CV_Admob_AB_NoInventory_M_Ecpm",
    "CV_Admob_AB_NoInventory_L_Ecpm",
    "CV_Admob_MB_LoadRequest_H_Ecpm",
    "CV_Admob_MB_LoadRequest_M_Ecpm",
    "CV_Admob_MB_LoadRequest_L_Ecpm",
    "CV_Admob_MB_ShowCall_H_Ecpm",
    "CV_Admob_MB_ShowCall_M_Ecpm",
    "CV_Admob_MB_ShowCall_L_Ecpm",
    "CV_Admob_MB_Loaded_H_Ecpm",
    "CV_Admob_MB_Loaded_M_Ecpm",
    "CV_Admob_MB_Loaded_L_Ecpm",
    "CV_Admob_MB_Displayed_H_Ecpm",
    "CV_Admob_MB_Displayed_M_Ecpm",
    "CV_Admob_MB_Displayed_L_Ecpm",
    "CV_Admob_MB_NoInventory_H_Ecpm",
    "CV_Admob_MB_NoInventory_M_Ecpm",
    "CV_Admob_MB_NoInventory_L_Ecpm",
    "CV_Admob_rAd_LoadRequest_H_Ecpm",
    "CV_Admob_rAd_LoadRequest_M_Ecpm",
    "CV_Admob_rAd_LoadRequest_L_Ecpm",
    "CV_Admob_rAd_ShowCall_H_Ecpm",
    "CV_Admob_rAd_ShowCall_M_Ecpm",
    "CV_Admob_rAd_ShowCall_L_Ecpm",
    "CV_Admob_rAd_WillDisplay_H_Ecpm",
    "CV_Admob_rAd_WillDisplay_M_Ecpm",
    "CV_Admob_rAd_WillDisplay_L_Ecpm",
    "CV_Admob_rAd_Displayed_H_Ecpm",
    "CV_Admob_rAd_Displayed_M_Ecpm",
    "CV_Admob_rAd_Displayed_L_Ecpm",
    "CV_Admob_rAd_NoInventery_H_Ecpm",
    "CV_Admob_rAd_NoInventery_M_Ecpm",
    "CV_Admob_rAd_NoInventery_L_Ecpm",
    "CV_Admob_rAd_Closed_H_Ecpm",
    "CV_Admob_rAd_Closed_M_Ecpm",
    "CV_Admob_rAd_Closed_L_Ecpm",
    "CV_Admob_rAd_Loaded_H_Ecpm",
    "CV_Admob_rAd_Loaded_M_Ecpm",
    "CV_Admob_rAd_Loaded_L_Ecpm",
    "",
    "",
    "",  // 74 .. 76: rewards, no event
    "CV_Admob_riAd_LoadRequest_H_Ecpm",
    "CV_Admob_riAd_LoadRequest_M_Ecpm",
    "CV_Admob_riAd_LoadRequest_L_Ecpm",
    "CV_Admob_riAd_ShowCall_H_Ecpm",
    "CV_Admob_riAd_ShowCall_M_Ecpm",
    "CV_Admob_riAd_ShowCall_L_Ecpm",
    "CV_Admob_riAd_NoInventery_H_Ecpm",
    "CV_Admob_riAd_NoInventery_M_Ecpm",
    "CV_Admob_riAd_NoInventery_L_Ecpm",
    // 86 .. 93 run tier by tier: displayed, closed, (reward)
    "CV_Admob_riAd_Displayed_H_Ecpm",
    "CV_Admob_riAd_Closed_H_Ecpm",
    "",
    "CV_Admob_riAd_Displayed_M_Ecpm",
    "CV_Admob_riAd_Closed_M_Ecpm",
    "",
    "CV_Admob_riAd_Displayed_L_Ecpm",
    "CV_Admob_riAd_Closed_L_Ecpm",
};

// Null when there is no current world, so callers must check. The pointer is fetched afresh each
// time and not kept, because the current world can change.
analytics::AnalyticsClient* CurrentClient() {
    engine::World* world = engine::World::Current();
    return world ? &analytics::AnalyticsServices::Of(*world).client() : nullptr;
}

// "Career", 3 and "_Level_" give "Career_Level_3".
std::string LevelText(const std::string& gameMode, int levelNumber, const char* infix) {
    return gameMode + infix + std::to_string(levelNumber);
}

// Writes no log line, since the level methods log their own text first. With no current world the
// event is dropped, not queued.
void SendDirect(const std::string& name) {
    if (analytics::AnalyticsClient* client = CurrentClient()) client->LogEvent(name);
}

}  // namespace

std::optional<std::string_view> Corvane_Logger::EventName(Corvane_AdmobEvents value) {
    const auto index = static_cast<int>(value);
    // The range test must come before the lookup, because operator[] does not check its index and
    // a negative value would become a huge size_t. The returned view points at a string literal,
    // so it stays valid for the whole run.
    if (index < 0 || index >= kNamedValues || kNames[static_cast<size_t>(index)].empty()) return std::nullopt;
    return kNames[static_cast<size_t>(index)];
}

// The prefix is added to the log line only: CV_AdmobInitialized is logged as "CV_
// CV_AdmobInitialized" and sent unchanged.
void Corvane_Logger::CV_LogEvent(analytics::AnalyticsClient& client, std::string_view log) {
    Corvane_Logging::Log(std::string("CV_ ").append(log));
    client.LogEvent(log);
}

void Corvane_Logger::CV_LogSender(analytics::AnalyticsClient& client, Corvane_AdmobEvents Log) {
    if (auto name = EventName(Log)) CV_LogEvent(client, *name);
}

// Without a current world the text still goes to the log in the same form, but no event is sent.
void Corvane_Logger::CV_LogEvent(std::string log) {
    if (analytics::AnalyticsClient* client = CurrentClient())
        CV_LogEvent(*client, log);
    else
        Corvane_Logging::Log("CV_ " + log);
}

void Corvane_Logger::CV_LogSender(Corvane_AdmobEvents Log) {
    if (auto name = EventName(Log)) CV_LogEvent(std::string(*name));
}

void Corvane_Logger::CV_MissionOrLevelStartedEventLog(std::string GameMode, int LevelNumber) {
    Corvane_Logging::Log("CV_ LevelStarted_" + LevelText(GameMode, LevelNumber, "_Level_"));
    SendDirect("CV_LevelStarted_" + LevelText(GameMode, LevelNumber, "_Level_"));
}

// The two texts use different infixes: mode "Career" and level 3 log "CV_
// LevelFail_Career_Level_Number_3" but send "CV_LevelFail_Career_Level_3".
void Corvane_Logger::CV_MissionOrLevelFailEventLog(std::string GameMode, int LevelNumber) {
    Corvane_Logging::Log("CV_ LevelFail_" + LevelText(GameMode, LevelNumber, "_Level_Number_"));
    SendDirect("CV_LevelFail_" + LevelText(GameMode, LevelNumber, "_Level_"));
}

void Corvane_Logger::CV_MissionOrLevelCompletedEventLog(std::string GameMode, int LevelNumber) {
    Corvane_Logging::Log("CV_ LevelComplete_" + LevelText(GameMode, LevelNumber, "_Level_"));
    SendDirect("CV_LevelComplete_" + LevelText(GameMode, LevelNumber, "_Level_"));
}

}  // namespace Corvane_Mediation
