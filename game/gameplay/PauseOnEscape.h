#pragma once
// Esc (or the pad's menu button) pauses a running level: the HUD's pause
// panel opens unless a panel is already up or the level has ended. The open
// pause panel closes through its own cancel button.

#include "engine/core/World.h"

class PauseOnEscape : public engine::Behaviour {
    PATROL_OBJECT(PauseOnEscape, engine::Behaviour);

    void Update() override;
    void LateUpdate() override;

private:
    // A panel was up at the end of the last frame: the Esc that closes it
    // must not open the pause panel again.
    bool PanelUp() const;
    bool panelUpLastFrame_ = false;
};
