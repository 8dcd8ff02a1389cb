#pragma once
// What level play asks of the screens and services around it: the kept sound
// manager (reached by its registered names, since it belongs to the front
// end), the progression events, and null-safe activation of a list of scene
// references (boot::SetActive does one; the interstitial rule is in
// game/boot/Interstitials.h).

#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "platform/analytics/PlayerStats.h"

namespace engine {
class Collider;
}

namespace gameplay {

// The collider belongs to the player's car (tag "Player" on its object or on
// the body it is attached to).
bool IsPlayerCar(const engine::Collider& collider);

void SetAllActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active);

// The sound manager's clip named `clipField` ("click", "LevelComplete",
// "levelFail", "BgSound") played by its operation `operation`; nothing when
// there is no sound manager.
void PlayManagerClip(std::string_view clipField, std::string_view operation = "PlayOneShotSounds");
void PlayClick();
void StopTimerSound();
// The music channel (the manager's own source) on or off.
void SetMusicChannelEnabled(bool enabled);

// The progression event of the second analytics SDK, named by the game mode
// with the level number ("CURRENT_LEVEL") as its score.
void SendProgression(analytics::ProgressionStatus status);

}  // namespace gameplay
