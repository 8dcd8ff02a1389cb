#pragma once
// The configuration of one level of the gameplay scene: start poses of the
// car and the character, the objective markers in play order (exactly one
// shown while the level runs), free mode's drop markers, the statement shown
// at the start, and an optional checkpoint chain after the opening cut-scene.
//
// Each reported objective shows the next marker; after the last one the car
// is braked to a stop and the HUD shows the complete panel. In free mode the
// objectives never run out: each report pays a delivery and shows one of the
// drop markers at random.

#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {
class Text;
}
class CheckpointController;

class LevelProperties_KT : public engine::Behaviour {
    PATROL_OBJECT(LevelProperties_KT, engine::Behaviour);

    static inline engine::Ref<LevelProperties_KT> instance;  // the configuration that woke last
    static constexpr int kDeliveryCoins = 500;               // paid per free-mode delivery

    engine::Ref<engine::Transform> PlayerPosition;  // the car's start pose
    engine::Ref<engine::Transform> TpsPosition;     // the character's and its camera's start pose
    std::vector<engine::Ref<engine::GameObject>> LevelObjective;
    std::vector<engine::Ref<engine::GameObject>> DropPosition;
    std::string LevelStatment;
    float Times = 0;
    int currentobjective = 0;
    bool freemode = false;
    bool isCutScene = false;
    engine::Ref<engine::GameObject> Timeline;
    engine::Ref<engine::GameObject> Director;
    engine::Ref<CheckpointController> checkpointController;
    float TimeLeft = 0;
    bool TimerOn = false;
    bool isStaticCarLevel = false;
    engine::Ref<engine::GameObject> ChaseStaticCar;
    int EnemyCount = 0;
    bool ispresidentlevel = false;
    engine::Ref<engine::GameObject> PresientAI;
    engine::Ref<engine::GameObject> TimerImage;
    engine::Ref<engine::Text> TimerTxt;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Nextobjective();
    void HideTimeline();
    void SkipNow();
    int getFar();
    void reshuffle(std::vector<engine::Ref<engine::GameObject>>& texts);
    void updateTimer(float currentTime);

    bool rotatingCamera() const { return isRotateCamera; }

private:
    void ShowRandomDropPosition();
    void BrakeSelectedCar();

    bool isRotateCamera = false;
};
