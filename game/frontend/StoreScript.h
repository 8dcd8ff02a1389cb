#pragma once
// The coin store's video offers: offer n pays `reward`[n] coins once the player
// has watched `numberOfvideo`[n] rewarded videos for it, then starts again from
// zero. Progress per offer is kept under "GetWatchVideo" + n, and label n of
// `watchvideoCount` shows the progress of offer n (the same n its watch button
// passes to ShowRewardedAd). The three tab marks show one at a time.

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/boot/RewardReceivers.h"

namespace engine {
class Text;
}

class StoreScript : public engine::Behaviour, public boot::StoreRewards {
    PATROL_OBJECT(StoreScript, engine::Behaviour);

    static inline engine::Ref<StoreScript> instance;  // set on its first frame

    std::vector<int> numberOfvideo;                          // videos required, per offer
    std::vector<int> reward;                                 // coins paid, per offer
    std::vector<engine::Ref<engine::Text>> watchvideoCount;  // "watched / required", per offer
    std::vector<engine::Ref<engine::Text>> rewardText;       // the coin reward, per offer
    engine::Ref<engine::Text> money;
    engine::Ref<engine::Text> cashtext;
    int CurrentVideoNo = 0;  // the offer whose video is being watched
    int nextvideoNo = 0;
    engine::Ref<engine::GameObject> CashBtn, GoldBtn, BundleBtn;

    static constexpr std::string_view kWatchedKey = "GetWatchVideo";
    static constexpr int kRewardKind = 6;

    void Start() override;
    void Update() override;

    // Watches a rewarded video toward offer `no`.
    void ShowRewardedAd(int no);
    // One more video watched toward offer CurrentVideoNo.
    void WatchStatus() override;
    void StoreButtons(int value);
    void UpdateCashText(int newCoins);
    void ClickSound();

    // Videos watched toward offer `offer` ("GetWatchVideo" + offer).
    static int Watched(int offer);

private:
    void ShowProgress(size_t offer);
    void ShowBalance();
    int shownBalance_ = 0;
    bool balanceShown_ = false;
};
