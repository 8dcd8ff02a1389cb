#pragma once
// The rate-us panel's five stars. A star button passes its share of five
// (0.2 per star): the stars up to it light up, the answer is remembered
// ("RateUsStatus", "ProfileFill") and the panel closes; four or five stars also
// show `ReviewObject`, which starts the store's in-app review.

#include <string_view>
#include <vector>

#include "engine/core/World.h"

class RateUsHandler : public engine::Behaviour {
    PATROL_OBJECT(RateUsHandler, engine::Behaviour);

    std::vector<engine::Ref<engine::GameObject>> AllStars;  // five, first star first
    engine::Ref<engine::GameObject> RatePannel;
    engine::Ref<engine::GameObject> ReviewObject;  // starts the in-app review when shown

    static constexpr std::string_view kRatedKey = "RateUsStatus";
    static constexpr float kReviewFrom = 0.8f;  // four stars

    void FillImage(float fillAmount);
    // The rate button: the player has rated on the store.
    void RateUs();
    void LetterClick();

    // 1 once the player has used the stars or the rate button.
    static int RateUsStatus();
};
