/*
 * Flips one canvas's render mode with the component's enabling and disabling, skipping both when
 * no canvas is set; a later Awake replaces the shared reference.
 */
#include "game/effects/ChangeCanvas.h"

#include "engine/ui/Canvas.h"

PATROL_REFLECT(ChangeCanvas) {
    type.field("CanvasMode", &ChangeCanvas::CanvasMode);
    type.staticField("inctance", &ChangeCanvas::inctance);
}

void ChangeCanvas::Awake() {
    inctance = this;
}

void ChangeCanvas::OnEnable() {
    if (CanvasMode) CanvasMode->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
}

void ChangeCanvas::OnDisable() {
    if (CanvasMode) CanvasMode->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
}
