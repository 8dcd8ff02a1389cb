/*
 * Counts rewarded videos per offer and pays coins once an offer's count reaches its requirement.
 * ShowRewardedAd notes the offer in CurrentVideoNo and requests the advert; WatchStatus later
 * credits whichever offer that field holds by then, so the request has to come first. The counts
 * live in Prefs and the balance in PrefsManager, and the labels merely mirror them. ShowBalance
 * runs every frame, which is how a balance changed elsewhere reaches the screen.
 */
#include "game/frontend/StoreScript.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/RewardedAdRequest.h"
#include "game/boot/SceneRefs.h"
#include "game/frontend/SoundManagerCV.h"

PATROL_REFLECT(StoreScript) {
    type.staticField("instance", &StoreScript::instance);
    type.field("numberOfvideo", &StoreScript::numberOfvideo);
    type.field("reward", &StoreScript::reward);
    type.field("watchvideoCount", &StoreScript::watchvideoCount);
    type.field("rewardText", &StoreScript::rewardText);
    type.field("money", &StoreScript::money);
    type.field("cashtext", &StoreScript::cashtext);
    type.field("CurrentVideoNo", &StoreScript::CurrentVideoNo);
    type.field("nextvideoNo", &StoreScript::nextvideoNo);
    type.field("CashBtn", &StoreScript::CashBtn);
    type.field("GoldBtn", &StoreScript::GoldBtn);
    type.field("BundleBtn", &StoreScript::BundleBtn);
    type.method("ShowRewardedAd", &StoreScript::ShowRewardedAd);
    type.method("WatchStatus", &StoreScript::WatchStatus);
    type.method("StoreButtons", &StoreScript::StoreButtons);
    type.method("UpdateCashText", &StoreScript::UpdateCashText);
    type.method("ClickSound", &StoreScript::ClickSound);
    type.staticMethod("Watched", &StoreScript::Watched);
}

namespace {

// The offer's index is the only thing that tells stored counts apart, so reordering the offers
// would hand a saved count to a different offer.
std::string WatchedKey(int offer) {
    return std::string(StoreScript::kWatchedKey) + std::to_string(offer);
}

void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

int StoreScript::Watched(int offer) {
    return engine::Prefs::GetInt(WatchedKey(offer), 0);
}

void StoreScript::Start() {
    ShowBalance();
    nextvideoNo = 1;
    instance = this;
    for (size_t i = 0; i < watchvideoCount.size(); ++i) ShowProgress(i);
    // Stops at the shorter list, so a label without a matching reward keeps its text.
    for (size_t i = 0; i < rewardText.size() && i < reward.size(); ++i) Show(rewardText[i], std::to_string(reward[i]));
}

void StoreScript::Update() {
    ShowBalance();
}

// `no` is stored unchecked; WatchStatus does the range check before it counts. A later call
// replaces the offer to be credited.
void StoreScript::ShowRewardedAd(int no) {
    CurrentVideoNo = no;
    boot::RequestRewardedAd(kRewardKind);
}

void StoreScript::WatchStatus() {
    const int n = CurrentVideoNo;
    if (n < 0 || n >= static_cast<int>(numberOfvideo.size())) {
        engine::Debug::LogError("StoreScript: no offer " + std::to_string(n) + " (" +
                                std::to_string(numberOfvideo.size()) + " offers); the video is not counted");
        return;
    }
    const size_t offer = static_cast<size_t>(n);
    // The new count is stored before the payout test, and a payout then overwrites it with 0. With
    // 3 videos required and 2 stored, this one makes 3, pays and starts over.
    int watched = Watched(n) + 1;
    engine::Prefs::SetInt(WatchedKey(n), watched);
    engine::Debug::Log("Watch Status Called");
    // At or past the requirement: a count stored before the offer asked for
    // fewer videos still pays instead of climbing for ever.
    if (watched >= numberOfvideo[offer]) {
        // An offer without an entry in `reward` pays 0 coins, yet its count is still reset.
        const int coins = offer < reward.size() ? reward[offer] : 0;
        PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + coins);
        engine::Prefs::SetInt(WatchedKey(n), 0);
    }
    // Has to follow the reset, because ShowProgress reads the count back from Prefs: a paid offer
    // shows "0 / 3", not "3 / 3".
    ShowProgress(offer);
    // Read afresh because the payout may have changed it. `cashtext` is written here, while
    // ShowBalance writes `money` alone.
    const std::string balance = std::to_string(PrefsManager::GetCoinsValue());
    Show(money, balance);
    Show(cashtext, balance);
}

void StoreScript::StoreButtons(int value) {
    // Any other value leaves the tabs as they are but still plays the click.
    if (value >= 0 && value <= 2) {
        boot::SetActive(GoldBtn, value == 0);
        boot::SetActive(CashBtn, value == 1);
        boot::SetActive(BundleBtn, value == 2);
    }
    ClickSound();
}

// `newCoins` is an amount to add, not a new balance: 200 on top of 500 stores 700.
void StoreScript::UpdateCashText(int newCoins) {
    PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + newCoins);
    ShowBalance();
}

void StoreScript::ClickSound() {
    SoundManagerCV::PlayClickSound();
}

void StoreScript::ShowProgress(size_t offer) {
    // WatchStatus may pass an offer that has no label; its count is kept but not drawn.
    if (offer >= watchvideoCount.size()) return;
    const std::string required = offer < numberOfvideo.size() ? std::to_string(numberOfvideo[offer]) : "?";
    Show(watchvideoCount[offer], std::to_string(Watched(static_cast<int>(offer))) + " / " + required);
}

void StoreScript::ShowBalance() {
    const int balance = PrefsManager::GetCoinsValue();
    // The flag is needed because shownBalance_ starts at 0: without it a first balance of 0 would
    // count as already drawn and the label would keep its old text.
    if (balanceShown_ && balance == shownBalance_) return;  // no text built in a quiet frame
    Show(money, std::to_string(balance));
    shownBalance_ = balance;
    balanceShown_ = true;
}
