#pragma once
// The HUD of the gameplay scene: the objective statement, the driving and
// on-foot control sets, the pause, settings, rate-us, rewarded-offer and
// advert-break panels, the coin bar, fuel and nitro gauges, the drift
// handling switch, the multiplier rewards, and the end of a level with the
// complete or the fail panel (and from them the next level, a restart or the
// menu). It decides when interstitials are loaded and shown during play and
// sends the progression events.
//
// Sections: UiManagerObject_CV.cpp (lifecycle, every frame, registration),
// UiManagerPanels.cpp (objective, pause, settings, controls),
// UiManagerResults.cpp (complete, fail, leaving the level),
// UiManagerRewards.cpp (adverts, multipliers, fuel, speed-reward panel).
//
// Every panel and widget is set by the scene and may be left unset: the step
// that needs it is skipped. Control schemes: 0 arrows, 1 steering wheel, 2 tilt.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "engine/core/World.h"
#include "game/boot/RewardReceivers.h"
#include "platform/services/Signal.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine
class damgePart;

class UiManagerObject_CV : public engine::Behaviour, public boot::HudRewards {
    PATROL_OBJECT(UiManagerObject_CV, engine::Behaviour);

    using PanelAppear = std::function<void()>;
    static inline services::Signal<> OnPanelAppear;  // raised by OnAnyPannelAppear
    static inline engine::Ref<UiManagerObject_CV> instance;

    static constexpr int kFuelRefillPrice = 1000;

    engine::Ref<engine::GameObject> ObjectivePannel;
    engine::Ref<engine::GameObject> Pause;
    engine::Ref<engine::GameObject> Fail;
    engine::Ref<engine::GameObject> Complete;
    engine::Ref<engine::GameObject> controls;     // driving controls (with a canvas group)
    engine::Ref<engine::GameObject> TpsControle;  // on-foot controls (with a canvas group)
    engine::Ref<engine::GameObject> Loading;      // holds the scene loader
    engine::Ref<engine::GameObject> OutOfFuel;
    engine::Ref<engine::GameObject> error;  // not enough coins for fuel
    engine::Ref<engine::GameObject> RewadPanel;
    engine::Ref<engine::GameObject> ToslowPenel;
    engine::Ref<engine::GameObject> CoinEffect;
    engine::Ref<engine::Text> ObjectiveText;
    engine::Ref<engine::Text> SpeedText;
    engine::Ref<engine::Text> text;  // total after a multiplier reward
    engine::Ref<engine::Text> NosCountText;
    int TotalLevels = 10;  // Next from a level at or above it returns to the menu
    engine::Ref<engine::Image> fuelBar;
    engine::Ref<engine::GameObject> FadeImage2;
    engine::Ref<engine::Image> NosFiller;
    engine::Ref<engine::GameObject> NosButton;
    engine::Ref<engine::GameObject> RewardedPanel;
    engine::Ref<engine::GameObject> blankimage;
    engine::Ref<engine::GameObject> MibMap;  // minimap (with a canvas group)
    std::vector<engine::Ref<engine::GameObject>> randomButtons;
    engine::Ref<damgePart> Damgeui;
    engine::Ref<engine::GameObject> RateUsPanel;
    engine::Ref<engine::GameObject> lMark, MMark, HMark;
    engine::Ref<engine::Slider> volume_value;
    engine::Ref<engine::GameObject> arrow, tild, steering;
    engine::Ref<engine::GameObject> Settingpanel;
    int currentNumber = 0;
    bool isStart = false;
    bool isdrift = false;
    engine::Ref<engine::GameObject> AdBrakepanel;
    float fuelCapacity = 62;  // litres of a full tank, for the gauge

    // --- Lifecycle (UiManagerObject_CV.cpp) ---
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // --- Panels and settings (UiManagerPanels.cpp) ---
    void ShowObjective(std::string statment);
    void HideObjectivePannel();
    void ShowGamePlay();
    void HideGamePlay();
    void ShowPause();
    void ShowPauseNow();
    void Resume();
    void showsetting();
    void Offetting();
    void SettingVolume();
    void ControlClick(int number);
    void SetControlls(int value);
    void SetGraphicQuality(int value);
    void ClickSound();
    void SetTimeScale(float timescale);
    void ShowRateuspanel();
    void ShowRewardedPanel();
    void HideRewardedPanel();
    void ShowRandomButton();
    void offbuttons();
    void boxoff();
    void boxon();
    void changeConrole();
    void OnSliderSensivtychange();
    void Onuibautongravity();
    void UpdateValue();
    void UpdateValueText();

    // --- Results (UiManagerResults.cpp) ---
    void ShowComplete();
    void LevelCompleteNow();
    void ShowFail();
    void ShowLevelFailNow();
    void Next() override;
    void Restart();
    void Restartformegaranmp();
    void Home();

    // --- Adverts, rewards and fuel (UiManagerRewards.cpp) ---
    void FillFuelbar(float fillAmount);
    void FillFuelTank();
    void OffError();
    void FullTankWithVideo() override;
    void nocashpaneloff();
    void OnAnyPannelAppear() override;
    void showIntersisihal();
    void showinter();
    void showInterAd();
    void loadinter();
    void LoadInter();
    void Giveup();
    void DoubleReward() override;
    void trepleReward() override;
    void fourReward() override;
    void fiveReward() override;
    void sixReward() override;
    // Starts the rewarded advert of reward kind `kind` (the HUD's reward buttons).
    void RequestReward(int kind);

    // The level has been completed or failed; no second result follows.
    bool levelEnded() const { return levelEnded_; }

private:
    void StartAdverts();
    void ShowCoinBalance();
    void ShowDriversFuel();
    void SetGamePlayAlpha(float alpha);
    engine::GameObject* ActiveControlSet() const;
    void ShowControlIndicators(int value);
    void MultiplierReward(int coins, int shownTotal);
    void LoadSceneBehindLoading(const std::string& scene);
    void RefillDriversTank();
    engine::Task AdvertBreak();

    bool levelEnded_ = false;
    int shownBalance_ = -1;
};
