#pragma once
// The spin-and-win screen: a wheel of 12 prize sectors (WheelPart) with pegs
// (DotForSound) and ring lamps (DotLight). A spin comes from a stored spin, is
// paid with coins, or is the timed free spin (TimerForSpin); with none of them
// the spin button asks for spins from a rewarded advert (reward kind 18). The
// wheel eases to a random sector, ticking as each peg passes the pointer, shows
// the prize on the win panel and grants it on claim, or doubled after a
// rewarded advert (kind 19).
//
// The stored coin total is never overwritten with the wheel's own count: a paid
// spin takes its cost from the stored total at once and a coin prize adds its
// amount when its count-up ends, so coins earned elsewhere meanwhile stay.
//
// The pointer sits at angle 0. The sector under it is read from the disc's
// angle as it turns (sector i is laid at -anglePerReward * i), and each change
// of sector is a peg striking the pointer.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/boot/RewardReceivers.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Image;
class Text;
}  // namespace engine

class DotLight;
class TimerForSpin;
class WheelPart;

class FortuneWheel : public engine::Behaviour, public boot::WheelRewards {
    PATROL_OBJECT(FortuneWheel, engine::Behaviour);

    static constexpr int kSpinsAdType = 18;
    static constexpr int kDoubleAdType = 19;
    static constexpr int kTargets = 12;  // the stop target is drawn from 0..11
    static constexpr float kCountUpSeconds = 1.5f;

    // Scene.
    std::vector<std::string> prizes = std::vector<std::string>(8);
    int speedMultiplier = 5;
    int duration = 6;
    std::vector<float> animationCurve;  // samples of turned over elapsed fraction
    bool timedTurn = false;
    bool availableTurn = true;
    bool coinsTurn = true;
    int spinAvailable = 2;
    int cost = 300;
    std::vector<std::string> illuminatiDots = {"lamp_off", "lamp_on"};
    engine::Ref<engine::Transform> wheelToRotate;
    engine::Ref<engine::Transform> wheelPartsParent;
    engine::Ref<engine::Transform> lightsParent;
    engine::Ref<engine::Button> spinButton;
    engine::Ref<engine::GameObject> Arrow;
    engine::Ref<engine::GameObject> VideoIcon;
    engine::Ref<engine::Text> coinsText;
    engine::Ref<engine::GameObject> CoinsAnim;
    std::shared_ptr<engine::AudioClip> CounterSound;
    engine::Ref<engine::Text> selectedText;
    engine::Ref<engine::Image> selectedImage;
    engine::Ref<TimerForSpin> timer4Spin;
    engine::Ref<engine::GameObject> winPanel;
    engine::Ref<engine::Text> winPanalText;
    engine::Ref<engine::Image> winPanalImage;
    engine::Ref<engine::GameObject> winPanalJackPotImage;
    engine::Ref<engine::GameObject> DoubleRewardButton;
    engine::Ref<engine::GameObject> TryAgainButton;
    std::vector<engine::Ref<engine::GameObject>> winParticles;
    std::shared_ptr<engine::AudioClip> tingSound;

    // Run time.
    int _coins = 0;
    int _selectReward = 0;
    std::string selectedSprite;
    bool spinning = false;
    int spinType = 0;  // 1 timed free spin, 2 stored spin, 3 paid spin
    int count = 0;     // blink steps
    std::vector<std::string> dots;
    std::vector<engine::Ref<WheelPart>> wheelParts;
    std::vector<engine::Ref<DotLight>> lightObjs;
    std::vector<engine::Ref<engine::AudioSource>> audSource;
    int anglePerReward = 30;
    int anglePerLight = 0;
    static inline engine::Ref<FortuneWheel> _instance;

    // The first wheel in the scene, looked up on first use.
    static FortuneWheel* Instance();

    int Coins() const { return _coins; }
    void SetCoins(int value);
    int SelectedReward() const { return _selectReward; }
    void SetSelectedReward(int value);
    // The prize name of the selected sector, or empty.
    std::string SelectedPrize() const;
    // The disc's angle about its axis, in degrees.
    float WheelAngle() const { return wheelAngle_; }

    void CheckSpinAvailable();
    void onClickSpinNow();
    void StartSpin();
    void ShowWinPanal();
    void GiveReward();
    void GiveDoubleReward() override;
    void AddCoins();
    void AddSpins() override;
    void AddSpin();
    void WatchVideoToSpin();
    void WatchVideoSpinReward();
    void GiverewaredNow();
    void AnimateWheel(bool playAnim);
    void HitStart();
    void PlayHitClip();
    bool CountingUp() const { return pendingCoins_ != 0; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RotateWheel(float time, float maxAngle);
    engine::Routine WinDisplay();
    engine::Routine CountUp(int from, int to);
    engine::Routine Blink();
    engine::Routine Chaser(int start);
    void SetWheelAngle(float degrees);
    void TrackPointer();
    void Claim(bool doubled);
    void SetSpinButtonUsable(bool usable);
    void SetTimerText(const std::string& text);
    void SetSpins(int spins);
    void ShowWinParticles(bool shown);
    void LayOut();

    float wheelAngle_ = 0;
    int sectorUnderPointer_ = 0;
    std::vector<engine::RoutineId> lampRoutines_;
    int pendingCoins_ = 0;       // won, counting up, not yet in the stored total
    bool prizePending_ = false;  // the win panel holds a prize not yet claimed
};
