/*
 * Builds a small drift scene by hand and plays it frame by frame. The constructor stores the
 * coins, initializes the player statistics, builds and links the objects, and only then calls
 * Awakewhenicall on the scorer. From there Slide pairs one status report with one world step, and
 * DriftAndBank chains such frames through filling, scoring and draining. The objects live in the
 * world held by tw, and the rig keeps plain pointers to them for tests to read and change.
 */
#include "DriftRig.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/gameplay/AutoDesactive.h"
#include "game/gameplay/DriftCanvasManager.h"
#include "game/gameplay/DriftPhysics.h"
#include "platform/analytics/AnalyticsServices.h"

namespace gameplay_test {
namespace {

// Gives the object a half-second tone that does not start by itself, so a test that finds the
// source playing knows that something played it.
engine::AudioSource& Sound(engine::GameObject& object) {
    auto* source = object.AddComponent<engine::AudioSource>();
    source->SetClip(engine::synth::ToClip("Beep", 8000, engine::synth::Tone(440, 0.5f, 8000)));
    source->SetPlayOnAwake(false);
    return *source;
}

engine::Text& TextObject(engine::World& world, const char* name, engine::Transform& parent) {
    return *world.CreateGameObject(name, &parent).AddComponent<engine::Text>();
}

}  // namespace

DriftRig::DriftRig(std::unique_ptr<engine::PrefsStore> prefs, int coins) : tw(std::move(prefs)) {
    // A negative count leaves the stored balance alone, which a test of a restart needs. The coins
    // go in before any object is built, so nothing in the scene can read an older balance.
    if (coins >= 0) PrefsManager::SetCoinsValue(coins);
    analytics::AnalyticsServices::Of(tw.world()).playerStats().Initialize();
    tw->Construct([&] { Build(); });
    scorer->Awakewhenicall();
}

void DriftRig::Build() {
    engine::World& world = tw.world();
    engine::GameObject& canvas = world.CreateGameObject("DriftCanvas");
    display = canvas.AddComponent<DriftCanvasManager>();
    // Sits on the same object as the display and, unlike the 4X and coin sounds, is not linked
    // through a field here.
    goodSound = &Sound(canvas);
    engine::GameObject& wheel = world.CreateGameObject("Wheel", &canvas.transform());
    display->canvasWheelAll = &wheel;
    gauge = world.CreateGameObject("Gauge", &wheel.transform()).AddComponent<engine::Image>();
    display->imgWheel = gauge;
    points = &TextObject(world, "Points", wheel.transform());
    display->textPoint = points;
    factor = &TextObject(world, "Factor", wheel.transform());
    display->textFactor = factor;
    fourSound = &Sound(factor->gameObject());
    display->audio4x = fourSound;
    effect = &world.CreateGameObject("Effect", &canvas.transform());
    display->Effect = effect;
    // The end text, like the effect and the total, hangs from the canvas and not from the wheel,
    // so it can still be seen once the wheel is hidden at the end of a drift.
    endText = &TextObject(world, "End", canvas.transform());
    endAnimation = endText->gameObject().AddComponent<engine::Animator>();
    endAnimation->AddState("Idle");
    endAnimation->AddState("PointGood");
    endAnimation->AddState("PointBad");
    endText->gameObject().AddComponent<AutoDesactive>()->effect = effect;
    display->textPointEnd = endText;
    total = &TextObject(world, "Total", canvas.transform());
    display->totalCoins = total;
    coinSound = &Sound(total->gameObject());
    display->audioCoin = coinSound;

    car = &world.CreateGameObject("Car");
    car->SetTag("Player");
    car->AddComponent<engine::BoxCollider>()->SetSize({1.8f, 1, 4});
    body = car->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);  // floats: the tests set its motion
    scorer = car->AddComponent<DriftPhysics>();
    scorer->driftCanvasManager = display;
}

void DriftRig::Slide(bool sliding, int frames) {
    for (int i = 0; i < frames; ++i) {
        // The status goes in before the step, so the frame that follows already works with it.
        scorer->UpdateDriftStatus(sliding);
        tw.Step();
    }
}

void DriftRig::DriftAndBank(int scoringFrames) {
    // Both waiting loops give up after 600 frames, ten seconds at 60 a second, so a scorer that
    // never starts or never ends cannot hang the test. Nothing is reported in that case, and the
    // caller has to check the result.
    for (int i = 0; i < 600 && !scorer->isDriftScoring; ++i) Slide(true);
    Slide(true, scoringFrames);
    for (int i = 0; i < 600 && scorer->isDrifting; ++i) Slide(false);
}

std::string DriftRig::events() {
    std::string out;
    // Taking the events empties the queue, so those of other kinds are dropped here as well and a
    // later call will not find them.
    for (const auto& event : analytics::AnalyticsServices::Of(tw.world()).TakeEvents())
        if (event.value("sdk", "") == "error")
            out += event.value("severity", "") + ": " + event.value("message", "") + "\n";
    return out;
}

}  // namespace gameplay_test
