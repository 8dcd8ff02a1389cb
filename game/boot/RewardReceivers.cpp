/*
 * Builds the one warning line that Deliver writes before it returns false; being no template, one
 * body serves the different receiver types.
 */
#include "game/boot/RewardReceivers.h"

#include <string>

namespace boot {

void ReportMissingReceiver(std::string_view who, std::string_view receiver, std::string_view operation) {
    engine::Debug::LogWarning(std::string(who) + ": no " + std::string(receiver) + " in the scene, " +
                              std::string(operation) + " skipped");
}

}  // namespace boot
