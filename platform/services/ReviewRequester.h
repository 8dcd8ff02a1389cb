#pragma once
// Put on an object that starts the in-app review when it is activated (the
// rate-us panel's review object): each activation requests the review flow and
// launches it once the request has answered.

#include "engine/core/World.h"

namespace services {

class ReviewRequester : public engine::Behaviour {
    PATROL_OBJECT(ReviewRequester, engine::Behaviour);

    void OnEnable() override;
};

}  // namespace services
