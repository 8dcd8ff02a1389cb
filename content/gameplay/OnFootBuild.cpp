/*
 * Sets a level up so that the player starts on foot and can get into its cars and out again.
 * BuildOnFoot fits the cars with a handle trigger, an exit point and a marker cone, and readies
 * the walking camera. It then creates the GameManager and GameControl objects and fills in their
 * references from the setup. HUD buttons call into those two, so both must exist before
 * BuildButtons runs. It ends in the walking state: the follow camera and driving controls are off,
 * the walking controls on.
 */
#include "content/gameplay/OnFootBuild.h"

#include "content/gameplay/OnFootCars.h"
#include "content/gameplay/OnFootFade.h"
#include "content/gameplay/OnFootKeys.h"
#include "content/garage/Solids.h"
#include "content/ui/UiBuilders.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshShapes.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/cameras/CV_PlayerCamera.h"
#include "game/gameplay/GameControl.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/TpsTriger.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "game/gameplay/VehicleProperties.h"
#include "game/gameplay/VehicleProperties_CV.h"
#include "platform/character/OnScreenControls.h"
#include "platform/character/ThirdPersonCharacter.h"
#include "platform/character/VirtualJoystick.h"
#include "platform/navigation/Minimap.h"
#include "platform/navigation/NavigationHud.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleCamera.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/VehicleDashboard.h"
#include "platform/vehicle/VehicleRecovery.h"

namespace content::gameplay {
namespace {

using engine::Color;
using engine::Vector3;
namespace palette = ui::palette;

// Handle triggers meet only the walking character: a car's coins and gates
// count its body, not the space round it.
constexpr int kHandleLayer = 15;
constexpr int kLayerCount = 32;
// Tone, noise, envelopes and clip must share this one rate, or the sound would change pitch and
// length.
constexpr int kSampleRate = 22050;
constexpr float kHandleMargin = 1.3f;  // metres round the body where the player can get in
constexpr float kExitSide = 0.9f;      // metres beside the driver's door
constexpr Color kCone{1.0f, 0.72f, 0.15f, 0.85f};
constexpr Color kStickBase{0.08f, 0.12f, 0.2f, 0.45f};
constexpr Color kStickKnob{0.94f, 0.96f, 0.98f, 0.7f};

// A short low thud with a click of noise on top.
std::shared_ptr<engine::AudioClip> DoorClip() {
    namespace synth = engine::synth;
    std::vector<float> samples = synth::Tone(68, 0.16f, kSampleRate, synth::Waveform::Square, 0.45f);
    synth::ApplyEnvelope(samples, kSampleRate, {0.002f, 0.05f, 0.35f, 0.09f});
    std::vector<float> click = synth::Noise(0.03f, kSampleRate, 0.35f, 7);
    synth::ApplyEnvelope(click, kSampleRate, {0.001f, 0, 1, 0.02f});
    // Both parts start at offset 0; the 0.03 s click is over long before the 0.16 s thud, so it is
    // heard only at the front.
    synth::MixInto(samples, click, 0);
    return synth::ToClip("CarDoor", kSampleRate, std::move(samples));
}

void KeepHandlesApart() {
    // The last argument says whether to ignore the pair, so it is true for all 32 layers but the
    // character's, handles against handles included.
    for (int layer = 0; layer < kLayerCount; ++layer)
        engine::Physics::IgnoreLayerCollision(kHandleLayer, layer, layer != character::kCharacterLayer);
}

// --- Cars ------------------------------------------------------------------------------

void AddHandle(engine::World& world, engine::GameObject& car, const Vector3& body, const Vector3& centre) {
    engine::GameObject& handle = world.CreateGameObject("HandleTrigger", &car.transform());
    // The tag constant belongs to TpsTriger, the component BuildOnFoot puts on the walker, so both
    // sides use the same string.
    handle.SetTag(TpsTriger::kHandleTag);
    handle.SetLayer(kHandleLayer);
    auto* zone = handle.AddComponent<engine::BoxCollider>();
    zone->SetIsTrigger(true);
    // The margin counts on both sides: a body of 1.9 x 1.3 x 4.4 gives a zone of 4.5 x 2.3 x 7.0,
    // with the extra metre of height split above and below.
    zone->SetSize(body + Vector3{2 * kHandleMargin, 1, 2 * kHandleMargin});
    zone->SetCenter(centre);
}

// A slowly spinning marker over the parked car, so the player finds it.
engine::GameObject& AddCone(engine::World& world, engine::GameObject& car, float roof) {
    auto paint = garage::Paint("ParkedCone " + car.name(), kCone, true);
    paint->SetRenderQueue(3000);
    engine::GameObject& cone = garage::Solid(world, "ConeEffect", engine::shapes::Cone(0.35f, 0.8f, 20), paint,
                                             {{0, roof + 1.1f, 0}, {180, 0, 0}, {1, 1, 1}}, &car.transform());
    cone.SetActive(false);
    return cone;
}

void FitCar(engine::World& world, vehicle::VehicleController& car, int number, float fallHeight) {
    engine::GameObject& root = car.gameObject();
    auto* box = root.GetComponent<engine::BoxCollider>();
    // A car without a box gets these sizes, so the exit, cone and handle can still be placed.
    const Vector3 body = box ? box->size() : Vector3{1.9f, 1.3f, 4.4f};
    const Vector3 centre = box ? box->center() : Vector3{0, 0.9f, 0};

    auto* properties = root.AddComponent<VehicleProperties_CV>();
    // A car's place in setup.cars is taken as its CarNames value, so the order of that list
    // matters.
    properties->CurrentcarName = static_cast<CarNames>(number);
    properties->LayerMask = ~(engine::LayerBit(vehicle::kVehicleLayer) | engine::LayerBit(character::kCharacterLayer) |
                              engine::LayerBit(kHandleLayer));
    engine::GameObject& exit = world.CreateGameObject("TpsPosition", &root.transform());
    // The door is on the -x side. Half the body plus the gap puts the player 1.85 m from the
    // centre line of a car 1.9 m wide, clear of the body.
    exit.transform().SetLocalPosition({-(body.x / 2 + kExitSide), 0.05f, centre.z + 0.3f});
    exit.transform().SetLocalRotation(engine::math::Euler(Vector3{0, -90, 0}));  // facing away from the door
    properties->TpsPosition = &exit.transform();
    // Roof height is the centre plus half the body: 0.9 + 0.65 = 1.55 with the default sizes,
    // which puts the cone at 2.65.
    properties->ConeEffect = &AddCone(world, root, centre.y + body.y / 2);
    // The second component shares the same exit point and cone objects, so code using either one
    // sees the same car set-up.
    auto* older = root.AddComponent<VehicleProperties>();
    older->TpsPosition = &exit.transform();
    older->ConeEffect = properties->ConeEffect;
    root.AddComponent<vehicle::VehicleRecovery>()->fallHeight = fallHeight;
    AddHandle(world, root, body, centre);
}

// --- Cameras ----------------------------------------------------------------------------

void UseOnFootCamera(CV_PlayerCamera& follow, character::ThirdPersonCharacter& walker) {
    follow.SetEnabled(true);
    follow.lineOfSightMask = static_cast<int>(engine::LayerBit(0));
    follow.cameraDistance = 4.6f;
    follow.targetOffset = {0, 1.6f, 0};
    if (auto* lens = follow.GetComponent<engine::Camera>()) {
        lens->SetEnabled(true);
        lens->gameObject().SetTag(std::string(engine::Camera::kMainCameraTag));
        lens->SetFarClipPlane(600);
    }
    walker.cameraTransform = &follow.transform();
}

// --- HUD --------------------------------------------------------------------------------

void BuildStick(engine::World& world, engine::Transform& onFoot) {
    engine::GameObject& base =
        ui::MakePanel(world, "WalkStick", onFoot, ui::At({0, 0}, {180, 24}, {190, 190}), kStickBase);
    base.GetComponent<engine::Image>()->SetSprite("button");
    auto* stick = base.AddComponent<character::VirtualJoystick>();
    stick->radius = 75;
    engine::Image& knob =
        ui::MakeIcon(world, "Knob", base.transform(), ui::At({0.5f, 0.5f}, {0, 0}, {84, 84}), "button", kStickKnob);
    stick->knob = knob.gameObject().GetComponent<engine::RectTransform>();
}

struct OnFootButtons {
    engine::GameObject* getIn = nullptr;
};

OnFootButtons BuildButtons(engine::World& world, UiManagerObject_CV& hud, engine::GameObject& game,
                           engine::GameObject& control) {
    OnFootButtons built;
    // Walking buttons hang under TpsControle and GET OUT under controls, so each set appears and
    // goes with its panel; both panels must exist here.
    engine::Transform& onFoot = hud.TpsControle->transform();
    // Dragging over the lower middle and right of the screen turns the
    // camera; it stays clear of the side buttons, and the jump button lies
    // above it.
    engine::GameObject& look =
        ui::MakePanel(world, "LookPad", onFoot, ui::At({1, 0}, {-140, 0}, {760, 430}), Color{0, 0, 0, 0});
    // With the pivot in the bottom right corner, the pad runs from 140 to 900 units left of the
    // screen's right edge and 430 up.
    look.GetComponent<engine::RectTransform>()->SetPivot({1, 0});
    look.AddComponent<character::OnScreenControls>();
    BuildStick(world, onFoot);

    engine::Button& jump =
        ui::MakeButton(world, "Jump", onFoot, ui::At({1, 0}, {-40, 40}, {130, 130}), "JUMP", palette::kQuiet, 24);
    // Bound by class and method name as text, so renaming either in the game code means changing
    // it here too.
    ui::BindCall(jump, control, "GameControl", "Jumping");

    engine::Button& getIn = ui::MakeButton(world, "GetInButton", onFoot, ui::At({1, 0}, {-40, 200}, {300, 92}),
                                           "GET IN  (E)", palette::kAccent, 34);
    if (auto* label = getIn.transform().Find("Label"))
        if (auto* text = label->gameObject().GetComponent<engine::Text>()) text->SetColor({0.06f, 0.08f, 0.12f, 1});
    ui::BindCall(getIn, game, "GameManager", "GetInVehicle");
    // Hidden at first; BuildOnFoot passes it to GameControl as getInVehicle.
    getIn.gameObject().SetActive(false);
    built.getIn = &getIn.gameObject();

    // With the driving buttons, above the handbrake: beside the nitro button, not on it.
    engine::Button& getOut = ui::MakeButton(world, "GetOutButton", hud.controls->transform(),
                                            ui::At({1, 0}, {-160, 230}, {120, 60}), "GET OUT", palette::kAccent, 20);
    if (auto* label = getOut.transform().Find("Label"))
        if (auto* text = label->gameObject().GetComponent<engine::Text>()) text->SetColor({0.06f, 0.08f, 0.12f, 1});
    ui::BindCall(getOut, game, "GameManager", "GetOutVehicle");
    return built;
}

void ShowOnFootControls(UiManagerObject_CV& hud) {
    if (hud.blankimage) hud.blankimage->AddComponent<OnFootFade>();
    if (hud.TpsControle) {
        hud.TpsControle->SetActive(true);
        // An active panel whose group has alpha 0 would still be invisible, so both are set.
        if (auto* group = hud.TpsControle->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
    }
    if (hud.controls) hud.controls->SetActive(false);
}

}  // namespace

// Needs the walker, the manager with its Tpscamera, the follow camera and the HUD in setup; the
// navigation and dashboard canvases may be absent, and the references taken from them are then
// left unset.
GameManager& BuildOnFoot(engine::World& world, const OnFootSetup& setup) {
    KeepHandlesApart();
    for (size_t i = 0; i < setup.cars.size(); ++i) FitCar(world, *setup.cars[i], static_cast<int>(i), setup.fallHeight);

    character::ThirdPersonCharacter& walker = *setup.walker;
    walker.readPlayerInput = true;
    walker.gameObject().AddComponent<TpsTriger>();
    CV_PlayerCamera& onFootCamera = *setup.manager->Tpscamera;
    UseOnFootCamera(onFootCamera, walker);
    vehicle::VehicleCamera& follow = *setup.follow;
    follow.gameObject().SetActive(false);
    // The spawn centre is moved to the live camera each frame: off the follow
    // camera, so it does not vanish with it.
    engine::Transform* spawn = follow.transform().Find("TrafficSpawn");
    // There is nothing to detach if the follow camera has no such child; TrafficSpawn is then
    // null.
    if (spawn) spawn->SetParent(nullptr);

    engine::GameObject& object = world.CreateGameObject("GameManager");
    auto* game = object.AddComponent<GameManager>();
    game->TPSPlayer = &walker.gameObject();
    game->VehicleCamera = &follow.transform();
    game->TpsCamera = &onFootCamera.transform();
    game->TrafficSpawn = spawn;
    if (setup.manager->navigationCanvas) {
        engine::GameObject& nav = *setup.manager->navigationCanvas;
        game->canvasController = nav.GetComponentInChildren<navigation::Minimap>(true);
        game->_hud = nav.GetComponentInChildren<navigation::NavigationHud>(true);
    }
    auto* keys = object.AddComponent<OnFootKeys>();
    keys->walker = &walker;
    auto* cars = object.AddComponent<OnFootCars>();
    auto* door = object.AddComponent<engine::AudioSource>();
    door->SetVolume(0.6f);
    cars->doorSound = door;
    cars->doorClip = DoorClip();
    // Same order as setup.cars, so an index here matches the number given by FitCar.
    for (auto* car : setup.cars) cars->cars.emplace_back(car);
    cars->onFootCamera = &onFootCamera;
    cars->walker = &walker;
    if (setup.manager->dashboardCanvas)
        cars->dashboard = setup.manager->dashboardCanvas->GetComponent<vehicle::VehicleDashboard>();

    // Made before the buttons, because Jump is bound to this object's GameControl, which in turn
    // needs the get-in button that BuildButtons returns.
    engine::GameObject& controlObject = world.CreateGameObject("GameControl");
    auto* control = controlObject.AddComponent<GameControl>();
    UiManagerObject_CV& hud = *setup.hud;
    control->getInVehicle = BuildButtons(world, hud, object, controlObject).getIn;
    // Run once the buttons are in place: it hides the driving controls, GET OUT with them, and
    // shows the walking ones.
    ShowOnFootControls(hud);
    return *game;
}

}  // namespace content::gameplay
