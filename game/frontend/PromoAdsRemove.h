#pragma once
// Opens the rate-us panel whenever it is enabled, as long as the player has not
// rated yet ("RateUsStatus" 0) and the scene asks for it (`isRateUs`).

#include "engine/core/World.h"

class PromoAdsRemove : public engine::Behaviour {
    PATROL_OBJECT(PromoAdsRemove, engine::Behaviour);

    bool isRateUs = false;
    engine::Ref<engine::GameObject> RateUsPanel;

    void OnEnable() override;
};
