/*
 * Checks for open panels twice, at the key press and at the end of the previous frame, and opens
 * the pause panel only if both found none.
 */
#include "game/gameplay/PauseOnEscape.h"

#include "engine/input/Input.h"
#include "game/gameplay/UiManagerObject_CV.h"

PATROL_REFLECT(PauseOnEscape) {}

namespace {

bool Shown(const engine::Ref<engine::GameObject>& panel) {
    return panel && panel->activeInHierarchy();
}

}  // namespace

void PauseOnEscape::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || panelUpLastFrame_ || PanelUp()) return;
    if (UiManagerObject_CV* hud = UiManagerObject_CV::instance.get()) hud->ShowPause();
}

void PauseOnEscape::LateUpdate() {
    panelUpLastFrame_ = PanelUp();
}

bool PauseOnEscape::PanelUp() const {
    UiManagerObject_CV* hud = UiManagerObject_CV::instance.get();
    // A missing HUD or stopped time counts as a panel, so Escape then does nothing.
    if (!hud || hud->levelEnded() || engine::Time::timeScale() <= 0) return true;
    // A new HUD panel must be added here, or Escape will open the pause panel over it.
    for (const auto* panel : {&hud->ObjectivePannel, &hud->Pause, &hud->Settingpanel, &hud->OutOfFuel,
                              &hud->RewardedPanel, &hud->RateUsPanel, &hud->Loading, &hud->RewadPanel})
        if (Shown(*panel)) return true;
    return false;
}
