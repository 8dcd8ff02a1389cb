/*
 * Drives one level from the first marker to the finish. OnEnable shows the current marker, and
 * each call to Nextobjective either moves the index on, pays a free-mode delivery or ends the
 * level. Ending sets a flag that Update reads, so the selected car gains drag frame by frame from
 * then on. The cut-scene methods hand over to normal play, and the last two methods only turn a
 * number into a read-out.
 */
#include "game/gameplay/LevelProperties_KT.h"

#include <cmath>
#include <cstdio>
#include <random>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/boot/SceneRefs.h"
#include "game/gameplay/CheckpointController.h"
#include "game/gameplay/GameplayServices.h"
#include "game/gameplay/LevelManager_CV.h"
#include "game/gameplay/UiManagerObject_CV.h"

PATROL_REFLECT(LevelProperties_KT) {
    type.staticField("instance", &LevelProperties_KT::instance);
    type.field("PlayerPosition", &LevelProperties_KT::PlayerPosition);
    type.field("TpsPosition", &LevelProperties_KT::TpsPosition);
    type.field("LevelObjective", &LevelProperties_KT::LevelObjective);
    type.field("DropPosition", &LevelProperties_KT::DropPosition);
    type.field("LevelStatment", &LevelProperties_KT::LevelStatment);
    type.field("Times", &LevelProperties_KT::Times);
    type.field("currentobjective", &LevelProperties_KT::currentobjective);
    type.field("freemode", &LevelProperties_KT::freemode);
    type.field("isCutScene", &LevelProperties_KT::isCutScene);
    type.field("Timeline", &LevelProperties_KT::Timeline);
    type.field("Director", &LevelProperties_KT::Director);
    type.field("checkpointController", &LevelProperties_KT::checkpointController);
    type.field("TimeLeft", &LevelProperties_KT::TimeLeft);
    type.field("TimerOn", &LevelProperties_KT::TimerOn);
    type.field("isStaticCarLevel", &LevelProperties_KT::isStaticCarLevel);
    type.field("ChaseStaticCar", &LevelProperties_KT::ChaseStaticCar);
    type.field("EnemyCount", &LevelProperties_KT::EnemyCount);
    type.field("ispresidentlevel", &LevelProperties_KT::ispresidentlevel);
    type.field("PresientAI", &LevelProperties_KT::PresientAI);
    type.field("TimerImage", &LevelProperties_KT::TimerImage);
    type.field("TimerTxt", &LevelProperties_KT::TimerTxt);
    // Exposed as read-only because Nextobjective sets the flag when the objectives run out, and
    // Update starts braking on it.
    type.readonly("isRotateCamera", &LevelProperties_KT::rotatingCamera);
    type.method("Nextobjective", &LevelProperties_KT::Nextobjective);
    type.method("HideTimeline", &LevelProperties_KT::HideTimeline);
    type.method("SkipNow", &LevelProperties_KT::SkipNow);
    type.method("getFar", &LevelProperties_KT::getFar);
    type.method("updateTimer", &LevelProperties_KT::updateTimer);
}

namespace {

// Added per frame, not per second, so braking builds up faster at higher frame rates: 30 frames
// add 3 to the drag.
constexpr float kBrakeDragPerFrame = 0.1f;

}  // namespace

void LevelProperties_KT::Awake() {
    instance = this;
}

void LevelProperties_KT::OnEnable() {
    // Shuffling must come before the marker is picked, because currentobjective is an index into
    // the shuffled order. Free mode reshuffles on each enabling.
    if (freemode) reshuffle(LevelObjective);
    engine::Debug::Log("Come Here!");
    // A list with fewer than two entries is left as the scene set it, and an index outside the
    // list shows nothing.
    if (LevelObjective.size() >= 2 && currentobjective >= 0 &&
        currentobjective < static_cast<int>(LevelObjective.size()))
        boot::SetActive(LevelObjective[static_cast<size_t>(currentobjective)], true);
}

void LevelProperties_KT::Update() {
    if (isRotateCamera) BrakeSelectedCar();
    // Repeated each frame, so anything that shows this object during such a level is undone at the
    // next Update.
    if (ispresidentlevel) boot::SetActive(PresientAI, false);
}

void LevelProperties_KT::BrakeSelectedCar() {
    LevelManager_CV* manager = LevelManager_CV::instace.get();
    if (!manager || !manager->SelectedPlayer) return;
    if (auto* body = manager->SelectedPlayer->GetComponent<engine::Rigidbody>())
        body->SetDrag(body->drag() + kBrakeDragPerFrame);
}

// --- Objectives ----------------------------------------------------------------

void LevelProperties_KT::Nextobjective() {
    // With three markers and index 0, the first report shows marker 1, the second marker 2, and
    // the third makes the index 3, which ends the level.
    ++currentobjective;
    // This check comes before the free-mode branch, so free mode also needs a list longer than
    // currentobjective + 1 to reach its payout. Finishing returns before the hiding below, so the
    // markers stay as they are.
    if (currentobjective >= static_cast<int>(LevelObjective.size())) {
        isRotateCamera = true;
        if (UiManagerObject_CV* hud = UiManagerObject_CV::instance.get()) hud->ShowComplete();
        return;
    }
    gameplay::SetAllActive(DropPosition, false);
    gameplay::SetAllActive(LevelObjective, false);
    if (freemode) {
        PrefsManager::SetCoinsValue(PrefsManager::GetCoinsValue() + kDeliveryCoins);
        ShowRandomDropPosition();
        // Takes back the increment above, so the index stands still in free mode and the end check
        // gives the same answer next time.
        --currentobjective;
        return;
    }
    boot::SetActive(LevelObjective[static_cast<size_t>(currentobjective)], true);
}

void LevelProperties_KT::ShowRandomDropPosition() {
    // Without this return, size() - 1 would wrap around to a huge unsigned number. Both bounds of
    // the distribution are inclusive.
    if (DropPosition.empty()) return;
    std::uniform_int_distribution<size_t> pick(0, DropPosition.size() - 1);
    boot::SetActive(DropPosition[pick(world().random())], true);
}

void LevelProperties_KT::reshuffle(std::vector<engine::Ref<engine::GameObject>>& texts) {
    const size_t n = texts.size();
    for (size_t i = 0; i < n; ++i) {
        // Picks from the entries not yet placed, including i itself, so each order is equally
        // likely. An empty list never enters the loop, so n - 1 cannot wrap.
        std::uniform_int_distribution<size_t> pick(i, n - 1);
        std::swap(texts[i], texts[pick(world().random())]);
    }
}

// --- Cut-scene -------------------------------------------------------------------

void LevelProperties_KT::HideTimeline() {
    boot::SetActive(Timeline, false);
    if (UiManagerObject_CV* hud = UiManagerObject_CV::instance.get()) hud->ShowGamePlay();
    if (checkpointController) checkpointController->SetEnabled(true);
}

void LevelProperties_KT::SkipNow() {
    HideTimeline();
    // Drops the delayed call that would otherwise end the cut-scene a second time.
    CancelInvoke("HideTimeline");
}

// --- Read-outs -------------------------------------------------------------------

int LevelProperties_KT::getFar() {
    const int memory = engine::Device::Of(world()).systemMemorySize();
    // The limits are exclusive: exactly 3500 gives 200, and exactly 1200 gives 100.
    if (memory > 3500) return 250;
    if (memory > 2500) return 200;
    if (memory > 1200) return 150;
    return 100;
}

void LevelProperties_KT::updateTimer(float currentTime) {
    if (!TimerTxt) return;
    // The added second makes a countdown show the second it is still in: 89.2 becomes 90.2 and
    // reads 01:30, and 0 reads 00:01. Only the text changes; TimeLeft and TimerOn are not touched.
    const float t = currentTime + 1;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(std::floor(t / 60)),
                  static_cast<int>(std::floor(std::fmod(t, 60.0f))));
    TimerTxt->SetText(text);
}
