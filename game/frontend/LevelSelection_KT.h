#pragma once
// The level-selection screen: the mode panel with the stunt, drift and chase
// buttons that open by their stored flags, one level panel per level mode, and
// free roaming started straight from here (loading "GamePlay_KT" through the
// scene loader inside `loading`, with an interstitial 7 s later behind the
// advert-break panel).
//
// Every field is set by the scene and may be left unset: the step that needs
// it is skipped. The mode buttons carry their lock icon as first child and a
// Button that starts disabled.

#include <vector>

#include "engine/core/Task.h"
#include "engine/core/World.h"
#include "game/boot/RewardReceivers.h"

class LevelSelection_KT : public engine::Behaviour, public boot::LevelSelectionRewards {
    PATROL_OBJECT(LevelSelection_KT, engine::Behaviour);

    std::vector<engine::Ref<engine::GameObject>> Levels;  // by level mode
    engine::Ref<engine::GameObject> Modes;                // the mode panel
    engine::Ref<engine::GameObject> stuntmode, Driftmode, ChaseMode;
    engine::Ref<engine::GameObject> Desertmode, snowmode;
    engine::Ref<engine::GameObject> loading;       // holds the scene loader
    engine::Ref<engine::GameObject> AdBrakepanel;  // up while the interstitial comes

    static constexpr float kInterstitialAfterSeconds = 7;
    static constexpr int kAdBreakMilliseconds = 1000;

    void OnEnable() override;

    // Opens the stunt, drift and chase buttons whose flags are 1; also called
    // when a rewarded advert unlocks one of them.
    void unlockMode() override;
    void ChallangeMode(int modselect);  // 0, 1 or 2; anything else does nothing
    void ModeSelected(int modselect);
    void FreeMode();
    void LoadGameNow();
    void showInterAd();
    // Opens the desert set at "UNLOCKED_LEVEL" 11 and the snow set at 21.
    void UnlockModes();

private:
    engine::Task InterstitialAfterBreak();
};
