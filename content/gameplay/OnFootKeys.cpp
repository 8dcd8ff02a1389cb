#include "content/gameplay/OnFootKeys.h"

#include "engine/input/Input.h"
#include "game/gameplay/GameControl.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/UiManagerObject_CV.h"
#include "platform/character/ThirdPersonCharacter.h"

namespace content::gameplay {

PATROL_REFLECT(OnFootKeys) {
    type.field("walker", &OnFootKeys::walker);
}

// The window presses the virtual button with E and the pad's Y; the driver
// and tests press the key itself.
bool OnFootKeys::Pressed() {
    return engine::Input::GetKeyDown(engine::KeyCode::E) || engine::Input::GetButtonDown("GetInOut");
}

void OnFootKeys::Update() {
    const UiManagerObject_CV* hud = UiManagerObject_CV::instance.get();
    // Behind a result panel the character stands still, as the car does.
    if (hud && hud->levelEnded() && walker && walker->readPlayerInput) {
        walker->readPlayerInput = false;
        walker->moveInput = engine::Vector2{0};
    }
    if (GameControl::jump) {
        GameControl::jump = false;
        if (walker && walker->isActiveAndEnabled()) walker->Jump();
    }
    if (!Pressed() || engine::Time::timeScale() == 0) return;
    GameManager* game = GameManager::Instance.get();
    if (!game || (hud && hud->levelEnded())) return;
    if (game->TpsStatus == PlayerStatus::CarDriving) {
        game->GetOutVehicle();
        return;
    }
    const GameControl* control = GameControl::manager.get();
    const bool atHandle = control && control->getInVehicle && control->getInVehicle->activeInHierarchy();
    if (atHandle) game->GetInVehicle();
}

}  // namespace content::gameplay
