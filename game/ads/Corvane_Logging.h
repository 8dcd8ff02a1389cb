#pragma once
// The debug log gate of the ad mediation: closed while Corvane_Admob::Logs is
// set. Safe from any thread (the flag is atomic, the log sink locks).

#include <string>

#include "engine/core/Reflection.h"

namespace Corvane_Mediation {

class Corvane_Logging {
    PATROL_STATIC_CLASS(Corvane_Logging);

    static void Log(const std::string& message);
};

}  // namespace Corvane_Mediation
