#pragma once
// The five rate-us stars of the HUD's rate-us panel (UiManagerObject_CV's
// RateUsPanel, which the HUD opens 90 s into a level until it is answered).

#include "engine/core/World.h"

class UiManagerObject_CV;

namespace content::gameplay {

void BuildRateUsHud(engine::World& world, UiManagerObject_CV& hud);

}  // namespace content::gameplay
