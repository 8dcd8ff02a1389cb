/*
 * Plays one of two bar states and flips which button object is active. The buttons swap even when
 * no animator was found.
 */
#include "game/effects/AnimationController.h"

#include "engine/render/Animator.h"
#include "game/boot/SceneRefs.h"

PATROL_REFLECT(AnimationController) {
    type.field("animator", &AnimationController::animator);
    type.field("onbarbutton", &AnimationController::onbarbutton);
    type.field("offbarbutton", &AnimationController::offbarbutton);
    type.method("PlayOnBarAnimation", &AnimationController::PlayOnBarAnimation);
    type.method("PlayOffBarAnimation", &AnimationController::PlayOffBarAnimation);
}

void AnimationController::Start() {
    animator = GetComponent<engine::Animator>();
    // Keeps the animator from playing anything until PlayOnBarAnimation enables it.
    if (animator) animator->SetEnabled(false);
}

void AnimationController::PlayOnBarAnimation() {
    if (animator) {
        animator->Play("ONbar");
        animator->SetEnabled(true);
    }
    boot::SetActive(offbarbutton, true);
    boot::SetActive(onbarbutton, false);
}

void AnimationController::PlayOffBarAnimation() {
    // Does not enable the animator, so before the first ON press only the buttons change.
    if (animator) animator->Play("Offbar");
    boot::SetActive(offbarbutton, false);
    boot::SetActive(onbarbutton, true);
}

void AnimationController::OnDisable() {
    // Covers an object without an animator and a disable that comes before Start.
    if (!animator) return;
    animator->Play("Offbar");
    animator->SetEnabled(false);
}
