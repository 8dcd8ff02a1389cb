/*
 * Works out where the goal lies relative to the view and drives the arrow, the distance text and
 * its plate from that. Refresh runs every LateUpdate and can also be called directly. It picks the
 * goal, sets visibility, then computes distance and angle, and stops after the visibility step
 * when there is no goal or no player.
 */
#include "platform/navigation/NavigationHud.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/navigation/MapMarker.h"

namespace navigation {

PATROL_REFLECT(NavigationHud) {
    type.field("playerController", &NavigationHud::playerController);
    type.field("playerCamera", &NavigationHud::playerCamera);
    type.field("target", &NavigationHud::target);
    type.field("arrow", &NavigationHud::arrow);
    type.field("distanceText", &NavigationHud::distanceText);
    type.field("distancePlate", &NavigationHud::distancePlate);
    type.field("arrowRadius", &NavigationHud::arrowRadius);
    type.readonly("hasTarget", &NavigationHud::hasTarget);
    type.readonly("arrowAngle", &NavigationHud::arrowAngle);
    type.readonly("distance", &NavigationHud::distance);
    type.method("Refresh", &NavigationHud::Refresh);
}

namespace {
// Heading in degrees on the ground plane: 0 along +z, 90 along +x. Height is ignored, so the
// camera's pitch does not turn the arrow.
float YawOf(const engine::Vector3& v) {
    return glm::degrees(std::atan2(v.x, v.z));
}
}  // namespace

void NavigationHud::Refresh() {
    // An explicitly set target wins. Otherwise the nearest marker is looked up on each refresh, so
    // the goal can change as the player moves.
    const engine::Transform* goal = target.get();
    if (!goal && playerController)
        if (MapMarker* marker = MarkerRegistry::Of(world()).NearestTarget(playerController->position()))
            goal = &marker->transform();
    hasTarget_ = playerController && goal;
    if (arrow && arrow->gameObject().activeSelf() != hasTarget_) arrow->gameObject().SetActive(hasTarget_);
    if (distanceText && distanceText->gameObject().activeSelf() != hasTarget_)
        distanceText->gameObject().SetActive(hasTarget_);
    if (distancePlate && distancePlate->activeSelf() != hasTarget_) distancePlate->SetActive(hasTarget_);
    // The angle and distance keep their last values from here on, so check hasTarget before using
    // them.
    if (!hasTarget_) return;

    engine::Vector3 toGoal = goal->position() - playerController->position();
    toGoal.y = 0;
    distance_ = glm::length(toGoal);
    const engine::Vector3 view = playerCamera ? playerCamera->transform().forward() : playerController->forward();
    // Standing on the goal gives no direction, so the arrow then points straight ahead.
    float angle = distance_ > 1e-3f ? YawOf(toGoal) - YawOf(view) : 0.0f;
    // Wraps the difference into -180 up to, but not including, 180. Goal yaw 170 and view yaw -170
    // give 340; 340 + 540 = 880, which leaves 160, and the result is -20, slightly left. Adding
    // 540 keeps the fmod argument positive, since the difference is never below -360.
    arrowAngle_ = std::fmod(angle + 540.0f, 360.0f) - 180.0f;

    if (arrow) {
        const float radians = glm::radians(arrowAngle_);
        arrow->SetAnchoredPosition(engine::Vector2{std::sin(radians), std::cos(radians)} * arrowRadius);
    }
    const int metres = static_cast<int>(std::lround(distance_));
    // The text is rebuilt only when the rounded distance changes. The initial -1 matches no
    // distance, so even 0 m is written the first time.
    if (distanceText && metres != shownMetres_) {
        shownMetres_ = metres;
        distanceText->SetText(std::to_string(metres) + " m");
    }
}

void NavigationHud::LateUpdate() {
    Refresh();
}

}  // namespace navigation
