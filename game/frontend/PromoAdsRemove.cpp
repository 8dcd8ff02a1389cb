/*
 * Reads the flag that RateUsHandler stores at the moment of enabling, so a later rating counts
 * from the next enable.
 */
#include "game/frontend/PromoAdsRemove.h"

#include "game/frontend/RateUsHandler.h"

PATROL_REFLECT(PromoAdsRemove) {
    type.field("isRateUs", &PromoAdsRemove::isRateUs);
    type.field("RateUsPanel", &PromoAdsRemove::RateUsPanel);
}

void PromoAdsRemove::OnEnable() {
    if (isRateUs && RateUsHandler::RateUsStatus() == 0 && RateUsPanel) RateUsPanel->SetActive(true);
}
