#pragma once
// Walking and driving: the player's status, the on-foot character, the car at
// hand (`CurrentCar`), both cameras and the navigation HUD. Getting in hands
// the car to the player behind a short blank image, shows the driving
// controls and points the cameras, the minimap and the navigation arrow at
// the car; getting out puts the character upright at the car's exit point
// and points them back. The status follows each switch 50 ms later, and the
// traffic spawn centre follows whichever camera is live.
//
// `CurrentCar` keeps the car after getting out, so the player can get back in
// at once. A second press while a switch waits starts a second switch; the
// blank image covers it.

#include <vector>

#include "engine/core/Task.h"
#include "engine/core/World.h"
#include "game/gameplay/PlayerStatus.h"
#include "platform/services/Signal.h"

namespace navigation {
class Minimap;
class NavigationHud;
}  // namespace navigation

class GameManager : public engine::Behaviour {
    PATROL_OBJECT(GameManager, engine::Behaviour);

    using VehicleInteraction = services::Signal<PlayerStatus>;

    static constexpr int kStatusDelayMs = 50;
    static constexpr float kBlankSeconds = 0.5f;
    static constexpr float kCarAngularDrag = 0.05f;

    static inline engine::Ref<GameManager> Instance;
    static inline VehicleInteraction OnVehicleInteraction;  // the new status, on every switch

    PlayerStatus TpsStatus = PlayerStatus::ThirdPerson;
    engine::Ref<engine::GameObject> TPSPlayer;
    engine::Ref<engine::Transform> VehicleCamera;  // root of the follow camera
    engine::Ref<engine::Transform> TpsCamera;      // root of the on-foot camera
    engine::Ref<engine::GameObject> CurrentCar;
    engine::Ref<engine::Transform> TrafficSpawn;
    engine::Ref<navigation::Minimap> canvasController;
    engine::Ref<engine::GameObject> mapPath;  // kept for the scenes
    engine::Ref<engine::GameObject> Line;     // kept for the scenes
    engine::Ref<navigation::NavigationHud> _hud;
    std::vector<engine::Ref<engine::GameObject>> AllPoints;

    void Awake() override;
    void Start() override;
    void Update() override;

    void GetInVehicle();
    void GetOutVehicle();
    void offimage();
    void onPoints();
    void offPoints();
    void formapwork();

private:
    engine::Task GetInSequence();
    engine::Task GetOutSequence();
    void ShowBlankImage();
    void SwitchView(bool driving);
    void PointNavigationAt(engine::Transform& body, bool driving);
    void SetPoints(bool active);
};
