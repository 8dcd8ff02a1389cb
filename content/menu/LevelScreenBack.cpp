/*
 * Decides what a back press does from what is active at that moment, with no history kept. An open
 * level panel uses up the press; otherwise the garage panel's active flag picks the way out.
 */
#include "content/menu/LevelScreenBack.h"

#include <algorithm>

#include "game/frontend/LevelSelection_KT.h"
#include "game/frontend/PlayerSelection_KT.h"
#include "game/frontend/SoundManagerCV.h"

namespace content::menu {

PATROL_REFLECT(LevelScreenBack) {
    type.field("screen", &LevelScreenBack::screen);
    type.field("garage", &LevelScreenBack::garage);
    type.method("Back", &LevelScreenBack::Back);
}

void LevelScreenBack::Back() {
    if (!screen || !garage) return;
    const auto& panels = screen->Levels;
    // Empty references are skipped, and the first active panel wins, so one press closes one
    // panel.
    const auto open = std::find_if(panels.begin(), panels.end(), [](const engine::Ref<engine::GameObject>& panel) {
        return panel && panel->activeSelf();
    });
    if (open != panels.end()) {
        SoundManagerCV::PlayClickSound();
        (*open)->SetActive(false);
        if (screen->Modes) screen->Modes->SetActive(true);
        return;
    }
    // The garage stays open under this screen when it led here.
    if (garage->MainNextBack && garage->MainNextBack->activeSelf())
        garage->BackFromLevelScreen();
    else
        garage->BackToMainCanvas();
}

}  // namespace content::menu
