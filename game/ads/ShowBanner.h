#pragma once
// Carries the medium banner on a panel: shown at bottom-left while the panel is
// enabled, hidden when it is disabled.

#include "engine/core/World.h"

namespace Corvane_Mediation {

class ShowBanner : public engine::Behaviour {
    PATROL_OBJECT(ShowBanner, engine::Behaviour);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Corvane_Mediation
