#pragma once
// The lock of a mode button on the menu's mode panel. While the panel shows
// it, the button opens (its first child, the lock, hidden and its Button
// enabled) when the mode is unlocked, and is locked otherwise:
//
//   unlocked = (flagKey is empty or the store holds 1 under flagKey)
//              and "UNLOCKED_LEVEL" >= requiredLevel
//
// The stunt, drift and chase modes use their flags "FreeModeLocked",
// "DinoModeLocked" and "ChaseModeLocked" (1 = unlocked); the desert and snow
// sets open with progress in the first set (levels 11 and 21). A flag that
// progress also writes (stunt and drift at level 5, as level selection does)
// is written here too, so both mode panels agree from the first frame; and a
// flag written while the panel is up (a rewarded advert) opens the button at
// once.

#include <string>

#include "engine/core/World.h"

class ModeLock : public engine::Behaviour {
    PATROL_OBJECT(ModeLock, engine::Behaviour);

    std::string flagKey;
    int requiredLevel = 1;
    int flagWrittenAtLevel = 0;  // "UNLOCKED_LEVEL" that writes 1 under flagKey; 0: none

    bool IsUnlocked() const;
    // Shows the current state; also called when a reward unlocks a mode.
    void Refresh();

    void OnEnable() override;
    void Update() override;

private:
    bool shownUnlocked_ = false;
};
