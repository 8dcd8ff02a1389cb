#pragma once
// The ads-enabled flag over the preference store: adverts other than rewarded
// ones are requested and shown while "RemoveAds" holds 0.

#include "engine/core/Reflection.h"

namespace Corvane_Mediation {

class PreferenceManager {
    PATROL_STATIC_CLASS(PreferenceManager);

    static bool GetAdsStatus();
    static void SetAdsStatus(int value);
};

}  // namespace Corvane_Mediation
