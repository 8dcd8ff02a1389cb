/*
 * Lets a repeating call switch the camera on and the render callback switch it off, so between the
 * two it draws nothing. The rate is read once, in Start.
 */
#include "game/effects/ReflectionCamLimiter.h"

#include "engine/render/Camera.h"

PATROL_REFLECT(ReflectionCamLimiter) {
    type.field("FPS", &ReflectionCamLimiter::FPS);
    type.field("renderCam", &ReflectionCamLimiter::renderCam);
    type.method("EnableCamera", &ReflectionCamLimiter::EnableCamera);
}

void ReflectionCamLimiter::Start() {
    renderCam = GetComponent<engine::Camera>();
    // A rate of 0 or less would repeat without pause: the view is then left off.
    if (FPS <= 0) {
        if (renderCam) renderCam->SetEnabled(false);
        return;
    }
    // The period is in seconds: the default 5 gives 0.2.
    InvokeRepeating("EnableCamera", 0, 1 / FPS);
}

void ReflectionCamLimiter::OnDestroy() {
    CancelInvoke("EnableCamera");
}

void ReflectionCamLimiter::EnableCamera() {
    if (renderCam) renderCam->SetEnabled(true);
}

void ReflectionCamLimiter::OnPostRender(engine::Camera& camera) {
    // Other cameras passed to this callback are left alone.
    if (&camera == renderCam.get()) camera.SetEnabled(false);
}
