/*
 * Builds a complete fortune wheel scene in code for the wheel tests and drives it. Build creates
 * the objects, wires them to the FortuneWheel and TimerForSpin components and copies the settings
 * over. It is separate from the constructor so that a test can first store preferences or move
 * `now`. After it, AimAt fixes the next random draw and SpinToPanel clicks and runs frames until
 * the win panel opens.
 */
#include "WheelHarness.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "game/boot/Data_KT.h"
#include "game/wheel/DotForSound.h"
#include "game/wheel/DotLight.h"
#include "game/wheel/WheelPart.h"

namespace wheel_test {

// Both values are static and outlive a world, so each harness starts by overwriting what an
// earlier one may have left.
WheelHarness::WheelHarness(const WheelSetup& setup) : setup_(setup) {
    Data_KT::AdType = 0;
    TimerForSpin::nextFreeTurn = std::chrono::minutes(1);
}

WheelHarness::~WheelHarness() {
    Data_KT::AdType = 0;
}

void WheelHarness::Build() {
    FortuneWheel::_instance = nullptr;  // this harness's wheel, not one of an earlier world
    tw->Construct([&] {
        // With withAds off no ads object is created at all, and `ads` is not assigned here.
        if (setup_.withAds) {
            ads = &tw->Create<testing_support::RecordingAds>("Ads");
            ads->SetRewardedReady(true);
        }
        engine::World& world = tw.world();
        engine::GameObject& root = world.CreateGameObject("Wheel");
        wheel = root.AddComponent<FortuneWheel>();
        const auto child = [&](const char* name, engine::GameObject& parent) -> engine::GameObject& {
            return world.CreateGameObject(name, &parent.transform());
        };
        // The sectors hang under Parts, which hangs under Disc, the transform handed over as
        // wheelToRotate. Turning the disc therefore carries all sectors and their pegs along,
        // while lamps and buttons stay put under the root.
        engine::GameObject& disc = child("Disc", root);
        engine::GameObject& parts = child("Parts", disc);
        for (size_t i = 0; i < setup_.prizes.size(); ++i) {
            engine::GameObject& sector = child("Sector", parts);
            auto* part = sector.AddComponent<WheelPart>();
            part->valueText = sector.AddComponent<engine::Text>();
            // Five pictures per sector share one sprite named after its index, such as "prize3"
            // for the fourth sector.
            for (int c = 0; c < 5; ++c)
                child("Piece", sector).AddComponent<engine::Image>()->SetSprite("prize" + std::to_string(i));
            part->pointCollider.emplace_back(child("Peg", sector).AddComponent<DotForSound>());
        }
        engine::GameObject& lights = child("Lights", root);
        for (int i = 0; i < setup_.lamps; ++i) {
            engine::GameObject& lamp = child("Lamp", lights);
            lamp.AddComponent<engine::Image>();
            lamp.AddComponent<DotLight>();
        }
        spinButton = child("Spin", root).AddComponent<engine::Button>();
        videoIcon = &child("VideoIcon", root);
        coinsText = child("Coins", root).AddComponent<engine::Text>();
        engine::GameObject& timerObject = child("Timer", root);
        timer = timerObject.AddComponent<TimerForSpin>();
        timerText = child("TimerText", root).AddComponent<engine::Text>();
        timer->timerText = timerText;
        timer->time = setup_.cooldown;
        // The clock reads `now` on each call instead of copying it, so a test can move time after
        // Build. It holds a pointer to this harness, which must therefore stay where it is while
        // the timer runs.
        timer->SetClock([this] { return now; });
        winPanel = &child("WinPanel", root);
        // The panel has to start closed, because SpinToPanel takes an open panel as the end of the
        // spin.
        winPanel->SetActive(false);
        winText = child("Text", *winPanel).AddComponent<engine::Text>();
        doubleButton = &child("Double", *winPanel);
        tryAgainButton = &child("TryAgain", *winPanel);

        wheel->prizes = setup_.prizes;
        wheel->timedTurn = setup_.timedTurn;
        wheel->availableTurn = setup_.availableTurn;
        wheel->coinsTurn = setup_.coinsTurn;
        wheel->speedMultiplier = setup_.speedMultiplier;
        wheel->duration = setup_.duration;
        wheel->wheelToRotate = &disc.transform();
        wheel->wheelPartsParent = &parts.transform();
        wheel->lightsParent = &lights.transform();
        wheel->spinButton = spinButton;
        wheel->VideoIcon = videoIcon;
        wheel->coinsText = coinsText;
        wheel->timer4Spin = timer;
        wheel->winPanel = winPanel;
        wheel->winPanalText = winText;
        wheel->DoubleRewardButton = doubleButton;
        wheel->TryAgainButton = tryAgainButton;
        // 8,820 samples at 44,100 a second make a sound of 0.2 seconds.
        wheel->tingSound = engine::AudioClip::Create("ting", 1, 44100, std::vector<float>(8820, 0.1f));
    });
}

// Tries seeds from 1 upwards until the first draw gives `target`, then seeds again, because the
// trial used that draw up. The next draw in the game then repeats it, so nothing else may draw in
// between. `target` must be a value the draw can produce, otherwise the search never ends.
void WheelHarness::AimAt(int target) {
    for (uint32_t seed = 1;; ++seed) {
        engine::Random::InitState(seed);
        if (engine::Random::Range(0, FortuneWheel::kTargets) != target) continue;
        engine::Random::InitState(seed);
        return;
    }
}

bool WheelHarness::SpinToPanel() {
    wheel->onClickSpinNow();
    // Allows 60 frames for each second of the set duration plus six more seconds; a duration of 4
    // would give 600 frames. The panel is looked at before each step and once more after the last,
    // so one that opens on the final frame still counts.
    for (int frame = 0; frame < 60 * (setup_.duration + 6); ++frame) {
        if (winPanel->activeSelf()) return true;
        tw.Step();
    }
    return winPanel->activeSelf();
}

}  // namespace wheel_test
