/*
 * Forwards messages to the engine log unless the flag mutes them; callers build the text either
 * way.
 */
#include "game/ads/Corvane_Logging.h"

#include "engine/core/Log.h"
#include "game/ads/Corvane_Admob.h"

namespace Corvane_Mediation {

PATROL_REFLECT(Corvane_Logging) {
    type.staticMethod("Log", &Corvane_Logging::Log);
}

void Corvane_Logging::Log(const std::string& message) {
    if (!Corvane_Admob::Logs.load(std::memory_order_relaxed)) engine::Debug::Log(message);
}

}  // namespace Corvane_Mediation
