/*
 * Turns one star press into lit stars, a stored answer and a closed panel, all in FillImage, while
 * RateUs stores the answer alone. Both write the same preference, which RateUsStatus reads back
 * with 0 for a key not yet written, so PromoAdsRemove stops opening its panel after either.
 */
#include "game/frontend/RateUsHandler.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/SceneRefs.h"

PATROL_REFLECT(RateUsHandler) {
    type.field("AllStars", &RateUsHandler::AllStars);
    type.field("RatePannel", &RateUsHandler::RatePannel);
    type.field("ReviewObject", &RateUsHandler::ReviewObject);
    type.method("FillImage", &RateUsHandler::FillImage);
    type.method("RateUs", &RateUsHandler::RateUs);
    type.method("LetterClick", &RateUsHandler::LetterClick);
    type.staticMethod("RateUsStatus", &RateUsHandler::RateUsStatus);
}

int RateUsHandler::RateUsStatus() {
    return engine::Prefs::GetInt(kRatedKey, 0);
}

void RateUsHandler::FillImage(float fillAmount) {
    // One star per 0.2; the tolerance keeps 0.6f * 5 (a hair above 3) at three stars.
    const float lit = fillAmount * 5 - 1e-4f;
    for (size_t i = 0; i < AllStars.size(); ++i) boot::SetActive(AllStars[i], static_cast<float>(i) < lit);
    engine::Time::SetTimeScale(1);
    engine::Prefs::SetInt(kRatedKey, 1);
    // The threshold has the same tolerance: a share computed a hair under 0.8 still passes 0.7999,
    // while three stars at 0.6 do not.
    if (fillAmount >= kReviewFrom - 1e-4f && ReviewObject) {
        // Shown afresh, so a second good rating asks for a review again.
        ReviewObject->SetActive(false);
        ReviewObject->SetActive(true);
    }
    boot::SetActive(RatePannel, false);
    PrefsManager::SetProfileFill(1);
    engine::Time::SetTimeScale(1);
}

void RateUsHandler::RateUs() {
    engine::Prefs::SetInt(kRatedKey, 1);
}

void RateUsHandler::LetterClick() {}
