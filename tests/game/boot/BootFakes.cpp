#include "BootFakes.h"

namespace boot_test {

PATROL_REFLECT(FakeAds) {}
PATROL_REFLECT(FakeScreen) {}

PATROL_REFLECT(UiManagerObject_CV) {
    type.method("FullTankWithVideo", &UiManagerObject_CV::FullTankWithVideo);
    type.method("Next", &UiManagerObject_CV::Next);
    type.method("trepleReward", &UiManagerObject_CV::trepleReward);
    type.method("fourReward", &UiManagerObject_CV::fourReward);
    type.method("fiveReward", &UiManagerObject_CV::fiveReward);
    type.method("sixReward", &UiManagerObject_CV::sixReward);
    type.method("DoubleReward", &UiManagerObject_CV::DoubleReward);
    type.method("OnAnyPannelAppear", &UiManagerObject_CV::OnAnyPannelAppear);
}

PATROL_REFLECT(StoreScript) {
    type.method("WatchStatus", &StoreScript::WatchStatus);
}

PATROL_REFLECT(Payercusmaizationui) {
    type.method("onpencusmIapPanel", &Payercusmaizationui::onpencusmIapPanel);
}

PATROL_REFLECT(FortuneWheel) {
    type.method("AddSpins", &FortuneWheel::AddSpins);
    type.method("GiveDoubleReward", &FortuneWheel::GiveDoubleReward);
}

PATROL_REFLECT(SpiningManager) {
    type.method("SpinNow", &SpiningManager::SpinNow);
}

PATROL_REFLECT(MobileControls) {
    type.method("RefillNitro", &MobileControls::RefillNitro);
}

PATROL_REFLECT(LevelManager_CV) {
    type.field("Reward", &LevelManager_CV::Reward);
    type.field("coinsCounter", &LevelManager_CV::coinsCounter);
    type.field("SelectedPlayer", &LevelManager_CV::SelectedPlayer);
    type.method("RepairNow", &LevelManager_CV::RepairNow);
}

}  // namespace boot_test
