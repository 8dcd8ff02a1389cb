/*
 * Builds one drift display on its own canvas and gives each car a scorer that points to it. The
 * display is assembled first, in three groups (running gauge, end result, coin total), each
 * filling in the DriftCanvasManager fields for the widgets it makes. The canvas object is switched
 * off before its contents are added. Only then are the scorers attached, and at most one of them
 * is enabled: that of the driven car, when the level starts with driving.
 */
#include "content/gameplay/DriftHud.h"

#include <string>

#include "content/gameplay/DriftResultPulse.h"
#include "content/gameplay/HudCard.h"
#include "content/gameplay/SynthRate.h"
#include "content/ui/UiBuilders.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/AutoDesactive.h"
#include "game/gameplay/DriftCanvasManager.h"
#include "game/gameplay/DriftPhysics.h"
#include "platform/vehicle/VehicleController.h"

namespace content::gameplay {
namespace {

using engine::Color;
namespace palette = ui::palette;
namespace synth = engine::synth;

constexpr int kSortingOrder = 3;  // above the HUD, below its panels
constexpr Color kGauge{1.0f, 0.45f, 0.1f, 1};
constexpr float kResultSeconds = 0.6f;  // length of the end text's animation states
constexpr int kResultFontSize = 50;

std::shared_ptr<engine::AudioClip> Jingle(const char* name, std::initializer_list<int> semitones, float step,
                                          synth::Waveform waveform, float amplitude) {
    std::vector<synth::Note> notes;
    float start = 0;
    for (int semitone : semitones) {
        // Notes last 1.6 steps, so each one overlaps the next: with a step of 0.08 s they start at
        // 0, 0.08, 0.16 and so on, and each sounds for 0.128 s.
        notes.push_back({start, step * 1.6f, synth::NoteFrequency(semitone), amplitude, waveform});
        start += step;
    }
    return synth::ToClip(name, kSynthSampleRate,
                         synth::Sequence(notes, kSynthSampleRate, {0.005f, 0.05f, 0.6f, 0.05f}));
}

engine::AudioSource& Source(engine::GameObject& object, std::shared_ptr<engine::AudioClip> clip, float volume) {
    auto* source = object.AddComponent<engine::AudioSource>();
    source->SetClip(std::move(clip));
    source->SetVolume(volume);
    // These sources sit on display objects that are shown and hidden, so they must not sound just
    // because their object wakes.
    source->SetPlayOnAwake(false);
    return *source;
}

void BuildGauge(engine::World& world, engine::Transform& canvas, DriftCanvasManager& display) {
    engine::GameObject& gauge = HudCard(world, "DriftGauge", canvas, ui::At({0.5f, 0}, {0, 136}, {400, 96}));
    display.canvasWheelAll = &gauge;
    ui::MakeText(world, "Label", gauge.transform(), ui::At({0.5f, 1}, {0, -4}, {200, 20}), "DRIFT", 16,
                 palette::kAccent);
    display.textPoint = &ui::MakeText(world, "Points", gauge.transform(), ui::At({0, 1}, {16, -14}, {220, 50}), "", 40,
                                      palette::kInk, engine::TextAlignment::MiddleLeft);
    display.textFactor = &ui::MakeText(world, "Multiplier", gauge.transform(), ui::At({1, 1}, {-16, -14}, {150, 50}),
                                       "", 40, palette::kAccent, engine::TextAlignment::MiddleRight);
    // The bar starts empty; the display manager holds it as imgWheel to set its amount.
    display.imgWheel =
        &ui::MakeFillBar(world, "Gauge", gauge.transform(), ui::At({0.5f, 0}, {0, 12}, {368, 18}), kGauge, 0);
    display.audio4x = &Source(gauge, Jingle("Drift4x", {7, 12}, 0.07f, synth::Waveform::Square, 0.12f), 0.5f);
}

void BuildResult(engine::World& world, engine::Transform& canvas, DriftCanvasManager& display) {
    // Between the objective line and the car, clear of both.
    const ui::Place place = ui::At({0.5f, 0.5f}, {0, 78}, {420, 70});
    // The glow is a sibling of the text, not its child, so hiding the text would not hide it. Both
    // the display and AutoDesactive therefore get a reference to it.
    engine::GameObject& glow = HudCard(world, "DriftResultGlow", canvas, place);
    display.Effect = &glow;
    engine::Text& text = ui::MakeText(world, "DriftResult", canvas, place, "", kResultFontSize, palette::kAccent);
    auto* animator = text.gameObject().AddComponent<engine::Animator>();
    // DriftResultPulse compares against the name "PointGood" and treats any other state as a bad
    // result, so a renamed state would shake in red. The states only supply a name and a progress
    // over 0.6 s; the movement itself is done by the pulse.
    animator->AddState("PointGood", kResultSeconds);
    animator->AddState("PointBad", kResultSeconds);
    text.gameObject().AddComponent<AutoDesactive>()->effect = &glow;
    // The pulse sets the font size on every update, so it needs the same resting size as the text
    // was made with.
    text.gameObject().AddComponent<DriftResultPulse>()->fontSize = kResultFontSize;
    display.textPointEnd = &text;
}

void BuildCoinTotal(engine::World& world, engine::Transform& canvas, DriftCanvasManager& display) {
    engine::GameObject& coins = HudCard(world, "DriftCoins", canvas, ui::At({1, 1}, {-210, -20}, {230, 52}));
    ui::MakeIcon(world, "Coin", coins.transform(), ui::At({0, 0.5f}, {10, 0}, {36, 36}), "coin", palette::kAccent);
    engine::Text& total = ui::MakeText(world, "Total", coins.transform(), ui::At({0, 0.5f}, {54, 0}, {170, 46}), "0",
                                       28, palette::kInk, engine::TextAlignment::MiddleLeft);
    total.SetRichText(true);
    display.totalCoins = &total;
    display.audioCoin =
        &Source(coins, Jingle("DriftCoins", {12, 16, 19, 24}, 0.06f, synth::Waveform::Triangle, 0.2f), 0.6f);
}

DriftCanvasManager& BuildDisplay(engine::World& world) {
    engine::Canvas& canvas = ui::MakeCanvas(world, "DriftCanvas", kSortingOrder);
    engine::GameObject& object = canvas.gameObject();
    object.SetActive(false);  // until the player drives
    auto* display = object.AddComponent<DriftCanvasManager>();
    // The returned source is not stored in a field; it can be reached only as the AudioSource on
    // the canvas object itself, unlike the gauge and coin sounds, which sit on their own cards.
    Source(object, Jingle("DriftGood", {0, 4, 7, 12}, 0.08f, synth::Waveform::Triangle, 0.25f), 0.7f);
    BuildGauge(world, canvas.transform(), *display);
    BuildResult(world, canvas.transform(), *display);
    BuildCoinTotal(world, canvas.transform(), *display);
    return *display;
}

}  // namespace

DriftCanvasManager& BuildDriftScoring(engine::World& world, const std::vector<vehicle::VehicleController*>& cars,
                                      int drivenCar, bool startsDriving) {
    DriftCanvasManager& display = BuildDisplay(world);
    for (size_t i = 0; i < cars.size(); ++i) {
        // Every entry of cars must be a real car, as it is used without a null check.
        auto* scorer = cars[i]->gameObject().AddComponent<DriftPhysics>();
        scorer->driftCanvasManager = &display;
        // If the level does not start with driving, drivenCar is ignored and every scorer stays
        // disabled. With startsDriving set and drivenCar 1, only the second car's scorer runs.
        const bool driven = startsDriving && static_cast<int>(i) == drivenCar;
        scorer->SetEnabled(driven);
        // Called by hand only after the display is linked and the scorer enabled, so the start-up
        // finds both in place.
        if (driven) scorer->Awakewhenicall();
    }
    return display;
}

}  // namespace content::gameplay
