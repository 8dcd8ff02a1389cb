/*
 * Builds the spin-and-win modal in one pass: a table of sectors becomes tiles and pegs, then come
 * the lamps, the side column and the win panel, and last the canvas button that opens it all. The
 * widgets are plain UI objects; the behaviour sits in FortuneWheel, which is handed references to
 * them, while WheelScreenView places the tiles, pegs and lamps each frame. Both components live on
 * the modal's window and share the sector order of the table. Buttons reach FortuneWheel by
 * component and method name, and two short sounds are synthesised here instead of being loaded.
 */
#include "content/menu/WheelScreen.h"

#include <string>

#include "content/menu/WheelScreenView.h"
#include "content/ui/UiBuilders.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSynth.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/wheel/DotForSound.h"
#include "game/wheel/DotLight.h"
#include "game/wheel/FortuneWheel.h"
#include "game/wheel/TimerForSpin.h"
#include "game/wheel/WheelPart.h"

namespace content::menu {

namespace {

using engine::Color;
using engine::Vector2;

// One slice of the wheel: prize is the key handed to FortuneWheel, while label, icon and color
// only affect how the tile looks.
struct Sector {
    const char* prize;
    const char* label;
    const char* icon;
    Color color;
};

// The order here is the order round the wheel, and an index into this table is also the index into
// wheel.prizes and the view's lists. Keys may repeat: "1000" stands at 0 and 9, "spin" at 1 and
// 11. Code that needs one exact slice must therefore use the index, not the key.
constexpr Sector kSectors[] = {
    {"1000", "1,000", "coin", {0.86f, 0.22f, 0.24f, 1}},     {"spin", "SPIN", "star", {0.16f, 0.5f, 0.92f, 1}},
    {"2000", "2,000", "coin", {0.95f, 0.6f, 0.12f, 1}},      {"lost", "LOST", "close", {0.3f, 0.32f, 0.38f, 1}},
    {"3000", "3,000", "coin", {0.18f, 0.66f, 0.34f, 1}},     {"pan", "2 PANS", "star", {0.56f, 0.3f, 0.8f, 1}},
    {"5000", "5,000", "coin", {0.86f, 0.22f, 0.24f, 1}},     {"skateboard", "2 BOARDS", "star", {0.1f, 0.62f, 0.7f, 1}},
    {"jackpot", "JACKPOT", "star", {0.95f, 0.75f, 0.1f, 1}}, {"1000", "1,000", "coin", {0.16f, 0.5f, 0.92f, 1}},
    {"2000", "2,000", "coin", {0.18f, 0.66f, 0.34f, 1}},     {"spin", "SPIN", "star", {0.56f, 0.3f, 0.8f, 1}},
};
// Two lamps for each of the twelve sectors.
constexpr int kLamps = 24;
// Measured from the middle of the window. The disc, the lamps, the hub and the pointer all use it,
// so the wheel moves as one when it changes.
constexpr Vector2 kWheelCentre{-190, -20};

// Makes a click of 0.04 s, about 1764 samples, whose volume falls in a straight line from 0.35 to
// almost nothing: halfway through it is 0.175. The fade lets the tone end without a jump in the
// waveform.
std::shared_ptr<engine::AudioClip> Tick() {
    constexpr int kRate = 44100;
    std::vector<float> samples = engine::synth::Tone(1800, 0.04f, kRate);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] *= 0.35f * (1 - static_cast<float>(i) / samples.size());
    return engine::synth::ToClip("wheel_tick", kRate, std::move(samples));
}

// A steady square wave of 1.5 s. It is scaled down to 0.08 because a square wave sounds far louder
// than a sine of the same height, and it has no fade, so its level is the same throughout.
std::shared_ptr<engine::AudioClip> CountSound() {
    constexpr int kRate = 44100;
    std::vector<float> samples = engine::synth::Tone(880, 1.5f, kRate, engine::synth::Waveform::Square);
    for (float& s : samples) s *= 0.08f;
    return engine::synth::ToClip("wheel_count", kRate, std::move(samples));
}

}  // namespace

// Creates everything up front and leaves showing and hiding to SetActive. The order of creation
// matters twice: siblings made later are drawn over earlier ones, and the references given to
// FortuneWheel near the end need the widgets to exist.
void BuildWheelScreen(const MenuBuild& build) {
    engine::World& world = build.world;
    engine::Transform& window = MakeModal(build, "FortuneWheel", {1120, 660}, "SPIN & WIN");
    // The window's parent is the object that the open and close buttons switch, so the window and
    // both components on it go on and off together with the shade.
    engine::GameObject& shade = window.parent()->gameObject();
    auto& wheel = *window.gameObject().AddComponent<FortuneWheel>();
    auto& view = *window.gameObject().AddComponent<WheelScreenView>();
    view.wheel = &wheel;

    // The wheel: the sector tiles with their pegs, the lamps, the hub and the pointer.
    wheel.prizes.clear();
    // A rect of no size, so that children anchored at its middle have the wheel's centre as their
    // origin. The circle positions computed by WheelScreenView depend on that.
    engine::RectTransform& disc = ui::MakeRect(world, "Disc", window, ui::At({0.5f, 0.5f}, kWheelCentre, {0, 0}));
    // The tiles get a parent of their own inside the disc. The pegs go straight under the disc,
    // which keeps the children of Parts to one tile for each sector, in table order.
    engine::RectTransform& parts = ui::MakeRect(world, "Parts", disc.transform(), ui::At({0.5f, 0.5f}, {0, 0}, {0, 0}));
    for (const Sector& s : kSectors) {
        // The list was emptied before the loop, so it ends up with just the keys of the table, at
        // the same indices as the tiles.
        wheel.prizes.emplace_back(s.prize);
        // Every tile starts at the centre of the wheel; WheelScreenView moves it to its place on
        // the circle.
        engine::Image& tile =
            ui::MakeIcon(world, "Sector", parts.transform(), ui::At({0.5f, 0.5f}, {0, 0}, {86, 62}), "", s.color);
        engine::Transform& t = tile.transform();
        auto& part = *tile.gameObject().AddComponent<WheelPart>();
        part.spRend = &tile;
        ui::MakeText(world, "Label", t, ui::At({0.5f, 0}, {0, 4}, {84, 28}), s.label, 15, ui::palette::kInk);
        // Three empty rects stand between the label and the icon. With the label as child 0 and
        // these as 1 to 3, the prize icon is child 4; adding or removing a child here shifts that
        // index.
        for (int i = 1; i < 4; ++i) ui::MakeRect(world, "Slot", t, ui::At({0, 0}, {0, 0}, {0, 0}));
        ui::MakeIcon(world, "Prize", t, ui::At({0.5f, 1}, {0, -4}, {26, 26}), s.icon, ui::palette::kInk);
        engine::Image& peg =
            ui::MakeIcon(world, "Peg", disc.transform(), ui::At({0.5f, 0.5f}, {0, 0}, {14, 14}), "", ui::palette::kInk);
        // The sector's part keeps the DotForSound of its own peg, which links a peg to a tile
        // although they have different parents.
        part.pointCollider.emplace_back(peg.gameObject().AddComponent<DotForSound>());
        // The three view lists grow by one entry in every round of the loop, so index i means the
        // same sector in each of them and in wheel.prizes. Skipping one entry would shift every
        // later sector.
        view.tiles.emplace_back(tile.gameObject().GetComponent<engine::RectTransform>());
        view.pegs.emplace_back(peg.gameObject().GetComponent<engine::RectTransform>());
        view.tileColors.push_back(s.color);
    }
    // The lamps hang from the window and not from the disc, so they are no part of what turns.
    engine::RectTransform& lights = ui::MakeRect(world, "Lights", window, ui::At({0.5f, 0.5f}, kWheelCentre, {0, 0}));
    for (int i = 0; i < kLamps; ++i) {
        // Position and colour are only starting values: WheelScreenView sets both again from the
        // lamp's own angle and sprite.
        engine::Image& lamp =
            ui::MakeIcon(world, "Lamp", lights.transform(), ui::At({0.5f, 0.5f}, {0, 0}, {18, 18}), "lamp_off", {});
        lamp.gameObject().AddComponent<DotLight>()->spRend = &lamp;
    }
    // Created after the disc, so that it covers the middle of the wheel.
    ui::MakeIcon(world, "Hub", window, ui::At({0.5f, 0.5f}, kWheelCentre, {96, 96}), "coin", Color::White());
    // The sector under the pointer shows where the timer text stands while the wheel turns.
    engine::Text& selected = ui::MakeText(world, "Selected", window, ui::At({0.5f, 0.5f}, {370, 110}, {260, 50}), "",
                                          30, ui::palette::kAccent, engine::TextAlignment::MiddleLeft);
    engine::Image& selectedImage = ui::MakeIcon(
        world, "SelectedImage", window, ui::At({0.5f, 0.5f}, {210, 110}, {36, 36}), "coin", ui::palette::kAccent);
    // Straight above the centre, which is where WheelScreenView puts angle 0.
    ui::MakeIcon(world, "Pointer", window, ui::At({0.5f, 0.5f}, kWheelCentre + Vector2(0, 238), {12, 60}), "",
                 ui::palette::kAccent);
    ui::MakeIcon(world, "PointerCap", window, ui::At({0.5f, 0.5f}, kWheelCentre + Vector2(0, 274), {30, 30}), "",
                 ui::palette::kAccent);

    // The side column: the coins, the timer, the spin button, and the way out.
    constexpr Vector2 kSide{330, 0};
    ui::MakeIcon(world, "CoinIcon", window, ui::At({0.5f, 0.5f}, kSide + Vector2(-110, 200), {44, 44}), "coin",
                 ui::palette::kAccent);
    engine::Text& coins =
        ui::MakeText(world, "Coins", window, ui::At({0.5f, 0.5f}, kSide + Vector2(20, 200), {220, 50}), "0", 36,
                     ui::palette::kAccent, engine::TextAlignment::MiddleLeft);
    // The source sits on the coin text and must not start by itself when the screen is switched
    // on.
    coins.gameObject().AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
    engine::Text& timerText =
        ui::MakeText(world, "TimerText", window, ui::At({0.5f, 0.5f}, kSide + Vector2(0, 110), {400, 50}), "", 28,
                     ui::palette::kInk);
    // The timer component has an empty object of its own, so hiding the timer text does not switch
    // the timer off.
    auto& timer =
        *ui::MakeRect(world, "Timer", window, ui::At({0, 0}, {0, 0}, {0, 0})).gameObject().AddComponent<TimerForSpin>();
    timer.timerText = &timerText;
    timer.time = {0, 30, 0};
    engine::Text& arrow = ui::MakeText(world, "Arrow", window, ui::At({0.5f, 0.5f}, kSide + Vector2(0, 56), {300, 40}),
                                       "Tap SPIN to turn the wheel", 20, ui::palette::kQuiet);
    engine::Button& spin = ui::MakeButton(
        world, "Spin", window, ui::At({0.5f, 0.5f}, kSide + Vector2(0, -20), {300, 96}), "SPIN", ui::palette::kGo, 40);
    // The component and the method are given as text, so the compiler does not notice when either
    // is renamed; the same goes for the other BindCall lines here.
    ui::BindCall(spin, window.gameObject(), "FortuneWheel", "onClickSpinNow");
    // A child of the spin button, so it moves and hides with it, and FortuneWheel can also switch
    // it alone through VideoIcon.
    engine::Image& video = ui::MakeIcon(world, "VideoIcon", spin.transform(), ui::At({0, 0.5f}, {24, 0}, {40, 40}),
                                        "play", ui::palette::kAccent);
    ui::MakeText(world, "Cost", window, ui::At({0.5f, 0.5f}, kSide + Vector2(0, -92), {400, 36}),
                 "A spin costs 300 coins when no spin is left", 18, ui::palette::kQuiet);
    engine::Button& getSpins =
        ui::MakeButton(world, "GetSpins", window, ui::At({0.5f, 0.5f}, kSide + Vector2(0, -150), {300, 56}),
                       "GET 2 SPINS (AD)", ui::palette::kButton, 22);
    ui::BindCall(getSpins, window.gameObject(), "FortuneWheel", "WatchVideoToSpin");
    engine::Button& close =
        ui::MakeButton(world, "Close", window, ui::At({0.5f, 0.5f}, kSide + Vector2(0, -240), {220, 60}), "CLOSE",
                       ui::palette::kQuiet);
    ui::BindSetActive(close, shade, false);
    SetModalCancel(window, close);
    SetFirstSelected(shade, spin);

    // The win panel, over the wheel.
    engine::GameObject& win =
        ui::MakePanel(world, "WinPanel", window, ui::At({0.5f, 0.5f}, {0, -10}, {640, 380}), ui::palette::kPanelRaised);
    engine::Transform& w = win.transform();
    // This image and the jackpot star below share one place, 70 under the panel's top edge, so
    // they overlap if both are on. FortuneWheel gets a reference to each.
    engine::Image& winImage =
        ui::MakeIcon(world, "Image", w, ui::At({0.5f, 1}, {0, -70}, {80, 80}), "coin", ui::palette::kAccent);
    engine::GameObject& jackpot =
        ui::MakeIcon(world, "JackPot", w, ui::At({0.5f, 1}, {0, -70}, {100, 100}), "star", ui::palette::kAccent)
            .gameObject();
    engine::Text& winText =
        ui::MakeText(world, "Text", w, ui::At({0.5f, 0.5f}, {0, 10}, {580, 110}), "", 28, ui::palette::kInk);
    engine::Button& claim =
        ui::MakeButton(world, "Claim", w, ui::At({0.5f, 0}, {-150, 40}, {250, 70}), "CLAIM", ui::palette::kGo);
    ui::BindCall(claim, window.gameObject(), "FortuneWheel", "GiveReward");
    // Double and TryAgain take up the same rectangle to the right of Claim, so only one of them
    // can be usable at a time. Both are handed to FortuneWheel below.
    engine::Button& twice = ui::MakeButton(world, "Double", w, ui::At({0.5f, 0}, {150, 40}, {250, 70}), "CLAIM x2 (AD)",
                                           ui::palette::kAccent);
    ui::BindCall(twice, window.gameObject(), "FortuneWheel", "WatchVideoSpinReward");
    engine::Button& again = ui::MakeButton(world, "TryAgain", w, ui::At({0.5f, 0}, {150, 40}, {250, 70}), "TRY AGAIN",
                                           ui::palette::kButton);
    // Trying again runs the same GiveReward as Claim, so that method also has to cope with a spin
    // that won nothing.
    ui::BindCall(again, window.gameObject(), "FortuneWheel", "GiveReward");
    // Hidden only after its children are built; from here on FortuneWheel shows it through
    // winPanel.
    win.SetActive(false);
    // Stars burst round the panel while a win is shown.
    const Vector2 kBursts[] = {{-360, 200}, {360, 200}, {-400, -40}, {400, -40}, {-300, -240}, {300, -240}};
    // The stars are children of the window, so hiding the win panel does not hide them; they are
    // switched through winParticles. The places lie outside the panel: it reaches 320 to each
    // side, while a star at 360 that is 56 wide starts at 332.
    for (const Vector2& at : kBursts) {
        engine::GameObject& star =
            ui::MakeIcon(world, "WinStar", window, ui::At({0.5f, 0.5f}, at, {56, 56}), "star", ui::palette::kAccent)
                .gameObject();
        star.SetActive(false);
        wheel.winParticles.emplace_back(&star);
    }

    wheel.speedMultiplier = 5;
    wheel.duration = 6;
    wheel.timedTurn = true;
    wheel.availableTurn = true;
    wheel.coinsTurn = true;
    // From here on the wheel gets its widgets. It turns the disc, finds the tiles under Parts and
    // the lamps under Lights, so a change to that nesting has to be matched here.
    wheel.wheelToRotate = &disc.transform();
    wheel.wheelPartsParent = &parts.transform();
    wheel.lightsParent = &lights.transform();
    wheel.spinButton = &spin;
    wheel.Arrow = &arrow.gameObject();
    wheel.VideoIcon = &video.gameObject();
    wheel.coinsText = &coins;
    wheel.CounterSound = CountSound();
    wheel.selectedText = &selected;
    wheel.selectedImage = &selectedImage;
    selectedImage.gameObject().SetActive(false);  // only while the wheel turns
    wheel.timer4Spin = &timer;
    wheel.winPanel = &win;
    wheel.winPanalText = &winText;
    wheel.winPanalImage = &winImage;
    wheel.winPanalJackPotImage = &jackpot;
    wheel.DoubleRewardButton = &twice.gameObject();
    wheel.TryAgainButton = &again.gameObject();
    wheel.tingSound = Tick();

    // It hangs from the canvas and not from the window, since it has to be reachable while the
    // shade is off. As the newest child it would lie over the panels made before it, so it is
    // moved to just after MainButtons; if there is no such object it stays last.
    engine::Button& open = ui::MakeButton(world, "Wheel", build.canvas, ui::At({0, 0}, {24, 76}, {240, 64}),
                                          "SPIN & WIN", ui::palette::kAccent);
    ui::BindSetActive(open, shade, true);
    // Beside the other main buttons, under every panel.
    if (engine::Transform* buttons = build.canvas.Find("MainButtons"))
        open.transform().SetSiblingIndex(buttons->GetSiblingIndex() + 1);
}

}  // namespace content::menu
