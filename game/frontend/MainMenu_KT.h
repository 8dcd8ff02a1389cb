#pragma once
// The main menu of "MenuScene_KT": the coin labels, the settings (graphics
// quality, control scheme, volume, mute), the settings, exit and mode panels,
// the hand-over to vehicle or level selection, the daily reward's grant, the
// store links, and the banners and next interstitial through the ads facade.
//
// Every panel, mark and label is set by the scene and may be left unset: the
// step that needs it is skipped. Buttons bind to the registered operations.
// Control schemes: 0 arrow buttons (`arrow`), 1 steering wheel (`steering`),
// 2 tilt (`tild`).

#include <string>

#include "engine/core/World.h"
#include "platform/services/Signal.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine
namespace services {
class DailyRewards;
}

class MainMenu_KT : public engine::Behaviour {
    PATROL_OBJECT(MainMenu_KT, engine::Behaviour);

    static inline engine::Ref<MainMenu_KT> instance;  // set on its first frame

    engine::Ref<engine::GameObject> soundOn;   // the unmute button
    engine::Ref<engine::GameObject> soundOff;  // the mute button
    engine::Ref<engine::GameObject> ExitDialog;
    engine::Ref<engine::GameObject> settingPannel;
    engine::Ref<engine::GameObject> Modes;          // the level sets
    engine::Ref<engine::GameObject> ModeSelection;  // free roaming or challenge
    engine::Ref<engine::GameObject> rewarded;       // its first child holds a Text
    engine::Ref<engine::GameObject> lMark, MMark, HMark;
    engine::Ref<engine::GameObject> arrow, steering, tild;
    engine::Ref<engine::Slider> volume_value;
    engine::Ref<engine::Text> CoinText;
    engine::Ref<engine::Text> CoinOnSpin;
    // The component whose claims Claim grants; the first one in the scenes when unset.
    engine::Ref<services::DailyRewards> dailyRewards;

    bool isStart = false;  // restoring the settings: no click sounds
    int currentNumberQuality = 0;
    int currentNumber = 0;

    // Store links: the store's address, the maker's developer name and this
    // game's application identifier.
    std::string storeAddress = "https://store.example.com";
    std::string developerName = "Patrol Games";
    std::string applicationId = "com.example.patrol";

    static constexpr int kRewardedCoins = 50;
    static constexpr float kRewardedSeconds = 2;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void PlayButtonClick();
    void ShowModeSelection();
    void FreeMode(int number);
    void ChallangeMode(int modselect);
    void ModeSelected(int modselect);

    void QualityClick(int number);
    void SetGraphicQuality(int value);
    void ControlClick(int number);
    void SetControlls(int value);
    void SettingVolume();
    void MuteEvent();
    void UnMuteEvent();

    void ShowSettingsPanel();
    void BackfromSettingPannel();
    void QuitBtnEvent();
    void Yes();
    void No();
    void CloseAds(engine::Ref<engine::GameObject> objectHide);

    void MoreGamesEvent();
    void Tremsandpolice();
    void RateUsButtonEvent();

    void RewardedToUser();
    void offitagain();
    void AcceptPolicy();
    void Event_Privacy();
    void Event_VisitWebsite();
    void ShowPrivacyDialog();
    void PlayOneShot();
    void ClickSound();
    void ButtonSound();

    void ShowInter();
    void showInterAd();
    void LoadInter();

    // The daily reward of `Day` (1..7).
    void Claim(int Day);

    // Hand-over to the garage's screens through PlayerSelection_KT::instance;
    // without one in the scene, one log line says so and nothing opens.
    // Level selection keeps the car already chosen.
    void OpenGarage();
    void OpenLevelSelection();

private:
    void ShowBalance();
    void ShowSoundButtons(bool muted);
    void SetSoundChannelsEnabled(bool enabled);
    void PlayMenuMusic();
    void OpenStoreLink(std::string_view path, std::string_view id);

    engine::Ref<services::DailyRewards> subscribedTo_;
    services::Signal<int>::Token claimToken_ = 0;
    int shownBalance_ = 0;
    bool balanceShown_ = false;
};
