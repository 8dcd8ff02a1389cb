#pragma once
// The garage of the menu scene: browse the police cars one at a time with
// their price and stat bars, buy a locked car with coins or drive it once
// after a rewarded advert, then go on to level selection, where a level
// button stores the level and loads "GamePlay_KT" through the scene loader
// inside `LOADING` (an interstitial follows 7 s later behind the advert-break
// panel). Whatever car is shown is at once the chosen car ("SELECTEDPlayer").
//
// Every field is set by the scene and may be left unset: the step that needs
// it is skipped. Vehicle numbers index `selectedDogArray`, `Prices` and
// `SpecificationValue` alike; a number outside the car list is refused with
// an error naming it.

#include <vector>

#include "engine/core/Task.h"
#include "engine/core/World.h"
#include "engine/ui/UiEvent.h"
#include "game/boot/RewardReceivers.h"
#include "game/frontend/Specification.h"

namespace engine {
class AudioSource;
class Button;
class CanvasGroup;
class Text;
}  // namespace engine
class filled;

class PlayerSelection_KT : public engine::Behaviour, public boot::VehicleSelectionRewards {
    PATROL_OBJECT(PlayerSelection_KT, engine::Behaviour);

    static inline engine::Ref<PlayerSelection_KT> instance;  // set on its first frame

    std::vector<engine::Ref<engine::GameObject>> selectedDogArray;  // the cars, by vehicle number
    std::vector<int> Prices;                                        // in coins
    std::vector<Specification> SpecificationValue;                  // stat values per car
    std::vector<engine::Ref<filled>> sp_bar;                        // the stat bars

    int selectedPlayerValue = 0;  // browsing cursor
    int ActivePlayervalue = 1;    // the car shown
    int current = 0;              // the car shown, for the customisation screens
    engine::Ref<engine::GameObject> CurrentPlayer;
    bool iscarselled = false;  // the shown car is owned

    engine::Ref<engine::Button> nextBtn, backBtn, Play;
    engine::Ref<engine::GameObject> unlockPlayerButton;  // buy
    engine::Ref<engine::GameObject> TestDriveButton;
    engine::Ref<engine::GameObject> customizedButton;
    engine::Ref<engine::GameObject> lockSprite;
    engine::Ref<engine::Text> PriceText;  // its parent is the price tag
    engine::Ref<engine::GameObject> notCash;
    engine::Ref<engine::GameObject> successPannel;
    engine::Ref<engine::GameObject> menuCanvas;
    engine::Ref<engine::GameObject> levelSelectionCanvas;
    engine::Ref<engine::GameObject> LOADING;  // holds the scene loader
    engine::Ref<engine::GameObject> FakeLoading;
    engine::Ref<engine::GameObject> MainNextBack;  // the browse arrows
    engine::Ref<engine::CanvasGroup> panel;        // faded out under REmotepanel
    engine::Ref<engine::GameObject> REmotepanel;
    engine::Ref<engine::GameObject> AdBrakepanel;

    engine::Ref<engine::Text> coinText, coinText2, ls_cointext;
    bool ifCustomization = false;  // this layout has a customise button

    engine::Ref<engine::GameObject> mainCamera;
    engine::Ref<engine::Transform> cameraDefaultPosition;
    bool defaultPosition = false;  // the camera glides to cameraDefaultPosition

    engine::Ref<engine::AudioSource> startengein;  // engine start
    engine::Ref<engine::AudioSource> unlockcar;    // car unlocked

    engine::UiEvent<> onCustomization;        // raised by cutmizationActive()
    engine::UiEvent<> backtoPlayerSelection;  // raised when the customisation screen closes

    static constexpr float kInterstitialAfterSeconds = 7;
    static constexpr int kAdBreakMilliseconds = 1000;
    static constexpr float kCameraGlidePerFrame = 0.5f;  // at time scale 1

    void Start() override;
    void Update() override;

    void RedirectToDogSelection();
    void OnNextPressed();
    void OnBackPressed();
    void ShowPlayerNow(int val);
    void UnlockSelectedDog();
    void UnlockDog(int dogVal);
    void Success_purchase();
    void TestDrive() override;
    void OffNoCash() override;
    void Offsuccess();
    void Ps_PlayEvent();
    void GoToLevelSelect();
    void SelectDogPlay();
    void BackFromLevelScreen();
    void BackToMainCanvas();
    void SetLevelValue(int lValue);
    void LoadGamePlay();
    void showInterAd();
    void ForTutorialPlay();
    void ShowInter();
    void showInter();
    void LoadInter();
    void onremodepanel();
    void OFFremodepanel();
    void offromotepanel();
    void startengeinsound();
    void offengeinsound();
    void cutmizationActive();

    int carCount() const { return static_cast<int>(selectedDogArray.size()); }
    bool IsOwned(int val) const;

private:
    bool IsVehicle(int val) const { return val >= 0 && val < carCount(); }
    // The stored vehicle, or 0 when the store names none of the cars.
    int StoredVehicle(int stored, const char* key) const;
    void ShowBalance();
    void GlideCamera();
    engine::Task InterstitialAfterBreak();

    // The customisation screen above, through boot::CustomisationPanels.
    void ResetCustomisationPanels();
    void EnableCustomisationTabs(int val);  // `val` is a vehicle
    void EnableSpoilerTab(int val);
    void CloseCustomisationPanels();

    int shownBalance_ = 0;
    bool balanceShown_ = false;
};
