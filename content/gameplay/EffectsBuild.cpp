/*
 * Adds the finishing effects to a scene whose cars, cameras and HUD already exist. Each car gets a
 * siren flash, brake lamps and a ground shadow; then every camera gets its view distances, and the
 * HUD gets typed-out texts, a longer-lasting objective panel and a horn. Cars are passed in, but
 * cameras and HUD are looked up in the world, so ones created after the call are left as they are.
 * Parts are found by object name, and where a named lamp, title or light bar is absent that effect
 * is left out.
 */
#include "content/gameplay/EffectsBuild.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/gameplay/EffectsHornKey.h"
#include "content/ui/UiBuilders.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/effects/BrakeEmissionController.h"
#include "game/effects/CameraCulling.h"
#include "game/effects/CarShadow.h"
#include "game/effects/DeactivateByTime.h"
#include "game/effects/EmissionSwitch.h"
#include "game/effects/PoliceSiren.h"
#include "game/effects/TextType.h"
#include "game/effects/hornbtn.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/LevelProperties_KT.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "platform/character/ThirdPersonCharacter.h"
#include "platform/vehicle/CarBuilder.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

namespace content::gameplay {
namespace {

using engine::Color;
using engine::Vector3;

constexpr int kEffectsSampleRate = 22050;
constexpr Color kDimTailLight{0.32f, 0.03f, 0.03f, 1};

// --- Sounds ---------------------------------------------------------------------------------

std::shared_ptr<engine::AudioClip> TickClip() {
    namespace synth = engine::synth;
    std::vector<float> click = synth::Tone(2200, 0.025f, kEffectsSampleRate, synth::Waveform::Square, 0.12f);
    synth::ApplyEnvelope(click, kEffectsSampleRate, {0.001f, 0.02f, 0, 0.004f});
    return engine::AudioClip::Create("TypeTick", 1, kEffectsSampleRate, std::move(click));
}

// A two-note car horn, looped while the button is held.
std::shared_ptr<engine::AudioClip> HornClip() {
    namespace synth = engine::synth;
    // Both tones fit a whole number of cycles into half a second (392 Hz gives 196, 494 Hz gives
    // 247), so the clip loops without a click.
    std::vector<float> horn = synth::Tone(392, 0.5f, kEffectsSampleRate, synth::Waveform::Sawtooth, 0.16f);
    synth::MixInto(horn, synth::Tone(494, 0.5f, kEffectsSampleRate, synth::Waveform::Square, 0.09f), 0);
    return engine::AudioClip::Create("Horn", 1, kEffectsSampleRate, std::move(horn));
}

// --- Cars ------------------------------------------------------------------------------------

engine::GameObject* FindPart(engine::Transform& parent, std::string_view name) {
    // Searches depth first and returns the first match in hierarchy order; the parent's own name
    // is not tested. A match deep under the first child wins over a direct second child.
    for (engine::Transform* child : parent.children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
        if (engine::GameObject* found = FindPart(*child, name)) return found;
    }
    return nullptr;
}

void FindAllParts(engine::Transform& parent, std::string_view name, std::vector<engine::GameObject*>& out) {
    for (engine::Transform* child : parent.children()) {
        // The search goes on below a match, so nested parts of the same name are collected too.
        if (child->gameObject().name() == name) out.push_back(&child->gameObject());
        FindAllParts(*child, name, out);
    }
}

// A coloured point light on a light-bar lamp, dark until the siren flashes.
engine::Light* SirenLamp(engine::World& world, engine::GameObject* lamp, const char* name, const Color& colour) {
    // Accepts the null that FindPart gives for a car without this lamp and passes it on; the
    // caller then leaves it out of the siren's list.
    if (!lamp) return nullptr;
    engine::GameObject& go = world.CreateGameObject(name, &lamp->transform());
    go.transform().SetLocalPosition({0, 0.2f, 0});
    auto* light = go.AddComponent<engine::Light>();
    light->SetType(engine::LightType::Point);
    light->SetColor(colour);
    light->SetRange(9);
    light->SetIntensity(0);
    return light;
}

// The light bar's flashing follows the siren switch (SirenLights turns it on
// and off): its lamps light the road red and blue while the wail sounds.
void AddSirenFlash(engine::World& world, vehicle::VehicleController& car) {
    engine::Transform& root = car.transform();
    // Every car gets the component, even with no lamps to flash, so the switch exists on all of
    // them. It stays disabled until something enables it.
    auto* siren = root.gameObject().AddComponent<PoliceSiren>();
    for (engine::Light* light :
         {SirenLamp(world, FindPart(root, "LightBarRed"), "SirenLightRed", {1, 0.12f, 0.1f, 1}),
          SirenLamp(world, FindPart(root, "LightBarBlue"), "SirenLightBlue", {0.2f, 0.4f, 1, 1})})
        if (light) siren->lights.push_back(light);
    siren->lightIntensity = 2;
    siren->SetEnabled(false);
}

// The tail lamps share one material of their own, dim until the brake.
void AddBrakeLamps(vehicle::VehicleController& car) {
    std::vector<engine::GameObject*> tails;
    FindAllParts(car.transform(), "TailLight", tails);
    std::shared_ptr<engine::Material> glow;
    for (engine::GameObject* tail : tails) {
        auto* renderer = tail->GetComponent<engine::MeshRenderer>();
        if (!renderer || !renderer->sharedMaterial()) continue;
        // The first usable lamp's material is cloned once and given to all the lamps. Changing the
        // original instead would light up whatever else is painted with it, and separate clones
        // would leave the controller several materials to drive.
        if (!glow) glow = engine::Material::Instantiate(*renderer->sharedMaterial());
        renderer->SetSharedMaterial(glow);
    }
    // A car without usable tail lamps gets no brake controller at all.
    if (!glow) return;
    // Dim red while off, so the glow of the brake reads from behind.
    glow->SetColor(kDimTailLight);
    effects::SetMaterialEmission(glow, false);
    auto* lamps = car.gameObject().AddComponent<BrakeEmissionController>();
    lamps->carController = &car;
    lamps->emissionMaterial = glow;
}

// The wheels' span, with the overhangs.
Vector3 FootprintOf(const vehicle::VehicleController& car) {
    // Three wheels are enough, one pair for the width and one for the length; if one of them is
    // missing a typical car size is used.
    if (!car.frontLeftWheel || !car.frontRightWheel || !car.rearLeftWheel) return {1.9f, 1, 4.4f};
    const engine::Transform& root = car.transform();
    // Measured in the car's own space, so its heading in the world does not matter. Wheels 1.5 m
    // apart across and 2.7 m apart along give a plate of 1.95 by 4.2 m.
    const Vector3 fl = root.InverseTransformPoint(car.frontLeftWheel->transform().position());
    const Vector3 fr = root.InverseTransformPoint(car.frontRightWheel->transform().position());
    const Vector3 rl = root.InverseTransformPoint(car.rearLeftWheel->transform().position());
    return {std::abs(fr.x - fl.x) + 0.45f, 1, std::abs(fl.z - rl.z) + 1.5f};
}

// A soft dark plate under the car; CarShadow keeps it on the ground.
void AddGroundShadow(engine::World& world, vehicle::VehicleController& car,
                     const std::shared_ptr<engine::Mesh>& plate) {
    engine::GameObject& go = world.CreateGameObject("GroundShadow", &car.transform());
    go.SetLayer(car.gameObject().layer());
    go.AddComponent<engine::MeshFilter>()->SetSharedMesh(plate);
    // The shared plate is 1 by 0.01 by 1, so the scale is simply the footprint in metres, and a
    // height factor of 1 keeps it a centimetre thick.
    go.transform().SetLocalScale(FootprintOf(car));
    go.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Car shadow"));
    go.GetComponent<engine::MeshRenderer>()->sharedMaterial()->SetColor({0.02f, 0.02f, 0.03f, 0.8f});
    auto* shadow = car.gameObject().AddComponent<CarShadow>();
    shadow->ombrePlane = &go.transform();
    // Vehicles and characters are masked out, so the car's own body or a person beside it isn't
    // taken for the ground.
    shadow->layerMask =
        engine::kAllLayers & ~engine::LayerBit(vehicle::kVehicleLayer) & ~engine::LayerBit(character::kCharacterLayer);
}

// --- Cameras -----------------------------------------------------------------------------------

void AddViewDistances(engine::World& world) {
    // Passing true takes in inactive cameras as well, so one that is switched on later already has
    // its distances.
    for (engine::Camera* camera : world.FindObjectsOfType<engine::Camera>(true)) {
        auto* culling = camera->gameObject().AddComponent<CameraCulling>();
        culling->LargeDistance = 600, culling->MedDistance = 320, culling->SmallDistance = 160;
        culling->LowLargeDistance = 400, culling->LowMedDistance = 220, culling->LowSmallDistance = 110;
        // This can only shorten the view: a far plane of 1000 becomes 500, while one of 300 stays
        // at 300.
        culling->LowSmallCameraFar = std::min(camera->farClipPlane(), 500.0f);
    }
}

// --- HUD ------------------------------------------------------------------------------------------

// The element keeps its whole text (for whoever reads it) but is drawn
// clear; the letters appear in a copy laid over it.
void TypeStatementOut(engine::GameObject* textObject, const std::shared_ptr<engine::AudioClip>& tick) {
    // Null is allowed, because a panel may have no title and TitleOf then returns null.
    if (!textObject) return;
    auto* source = textObject->GetComponent<engine::Text>();
    if (!source) return;
    engine::World& world = textObject->world();
    // The copy must be made before the source is cleared below, since it takes its colour from it;
    // the other way round the typed letters would be invisible too.
    engine::Text& typed = ui::MakeText(world, "Typed", textObject->transform(), ui::Fill(), source->text(),
                                       source->fontSize(), source->color(), source->alignment());
    typed.SetRichText(source->richText());
    Color clear = source->color();
    clear.a = 0;
    source->SetColor(clear);
    auto* sound = textObject->AddComponent<engine::AudioSource>();
    sound->SetVolume(0.5f);
    auto* typing = textObject->AddComponent<TextType>();
    typing->objectiveText = &typed;
    typing->ticksound = tick;
}

engine::GameObject* TitleOf(const engine::Ref<engine::GameObject>& panel) {
    if (!panel) return nullptr;
    // The title is looked for only inside the window, so an object named "Title" elsewhere on the
    // panel is not picked up.
    engine::GameObject* window = FindPart(panel->transform(), "Window");
    return window ? FindPart(window->transform(), "Title") : nullptr;
}

// The objective panel steps aside on its own: it stays long enough to read the
// statement once it is typed.
void KeepStatementReadable(UiManagerObject_CV& hud) {
    // Without a level, an objective panel or its timer there is nothing to lengthen, and the panel
    // keeps its behaviour.
    const LevelManager_CV* manager = hud.world().FindObjectOfType<LevelManager_CV>(true);
    if (!manager || !manager->currentLevelPropertiesKT || !hud.ObjectivePannel) return;
    auto* hider = hud.ObjectivePannel->GetComponent<DeactivateByTime>();
    if (!hider) return;
    constexpr float kPushDelay = 0.5f, kStart = 0.2f, kLetter = 0.1f, kReading = 3;
    const auto letters = static_cast<float>(manager->currentLevelPropertiesKT->LevelStatment.size());
    // A statement of 40 letters needs 0.5 + 0.2 + 4 + 3 = 7.7 s. The larger value wins, so a
    // longer time already set is never cut short.
    hider->DeactivateTime = std::max(hider->DeactivateTime, kPushDelay + kStart + kLetter * letters + kReading);
}

void AddHorn(engine::World& world, UiManagerObject_CV& hud) {
    engine::Button& button = ui::MakeButton(world, "Horn", hud.transform(), ui::At({0, 0}, {30, 172}, {130, 56}),
                                            "HORN", ui::palette::kQuiet, 20);
    auto* source = button.gameObject().AddComponent<engine::AudioSource>();
    source->SetClip(HornClip());
    source->SetLoop(true);
    source->SetVolume(0.45f);
    auto* horn = button.gameObject().AddComponent<hornbtn>();
    horn->horn = source;
    // The key handler sits on the HUD object and drives the same hornbtn as the on-screen button,
    // so both sound one source.
    hud.gameObject().AddComponent<EffectsHornKey>()->horn = horn;
}

void BuildHudEffects(engine::World& world) {
    auto* hud = world.FindObjectOfType<UiManagerObject_CV>(true);
    if (!hud) return;
    // One tick clip serves all three typed texts.
    const auto tick = TickClip();
    if (hud->ObjectiveText) TypeStatementOut(&hud->ObjectiveText->gameObject(), tick);
    TypeStatementOut(TitleOf(hud->Complete), tick);
    TypeStatementOut(TitleOf(hud->Fail), tick);
    KeepStatementReadable(*hud);
    AddHorn(world, *hud);
}

}  // namespace

void BuildEffects(engine::World& world, const std::vector<vehicle::VehicleController*>& cars) {
    // One plate mesh is shared by all the cars; each shadow object carries its own scale and
    // material. The cars must not be null, as they are dereferenced unchecked.
    const auto plate = engine::shapes::RoundedBox({1, 0.01f, 1}, 0.005f);
    for (vehicle::VehicleController* car : cars) {
        AddSirenFlash(world, *car);
        AddBrakeLamps(*car);
        AddGroundShadow(world, *car, plate);
    }
    AddViewDistances(world);
    BuildHudEffects(world);
}

}  // namespace content::gameplay
