#pragma once
// The lock of a mode button: its first child "Lock", covering the button,
// with the lock icon in the corner and a line saying how to open the mode.
// For the modes a rewarded advert opens, the overlay is itself a button that
// asks for that advert (IapPanel.ShowRewardedAd(kind) on `iapPanel`); the
// lock components hide the whole overlay once the mode opens.

#include <string>

#include "engine/core/World.h"

namespace content::menu {

inline constexpr int kNoReward = -1;

// Adds the overlay as `button`'s first child; `rewardKind` kNoReward for a
// lock that only tells (progress opens it).
engine::GameObject& BuildLockOverlay(engine::World& world, engine::GameObject& button, std::string hint, int rewardKind,
                                     engine::GameObject* iapPanel);

// "Finish 10 city levels" for a set that opens at "UNLOCKED_LEVEL" `level`.
std::string FinishCityLevels(int level);
inline constexpr const char* kWatchToUnlock = "Watch an advert to unlock";
// "Finish 4 levels or an advert" for a mode that progress or an advert opens.
std::string FinishLevelsOrAdvert(int level);

}  // namespace content::menu
