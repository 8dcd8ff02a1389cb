#pragma once
// Builds the game's one ads object for the first scene: Corvane_Admob (kept
// alive across scene loads when it wakes), the consent flow GDPR and the
// app-open handler wired to the facade.

#include "engine/core/World.h"

namespace Corvane_Mediation {

// Returns the new object; its components are reachable with GetComponent.
engine::GameObject& BuildAdsObject(engine::World& world);

}  // namespace Corvane_Mediation
