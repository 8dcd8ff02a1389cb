/*
 * Stores the advert switch inverted: SetAdsStatus(1) makes GetAdsStatus return false, and a key
 * that was never written counts as 0, so adverts start enabled.
 */
#include "game/ads/PreferenceManager.h"

#include "engine/prefs/Prefs.h"

namespace Corvane_Mediation {

PATROL_REFLECT(PreferenceManager) {
    type.staticMethod("GetAdsStatus", &PreferenceManager::GetAdsStatus);
    type.staticMethod("SetAdsStatus", &PreferenceManager::SetAdsStatus);
}

bool PreferenceManager::GetAdsStatus() {
    return engine::Prefs::GetInt("RemoveAds", 0) == 0;
}

void PreferenceManager::SetAdsStatus(int value) {
    engine::Prefs::SetInt("RemoveAds", value);
}

}  // namespace Corvane_Mediation
