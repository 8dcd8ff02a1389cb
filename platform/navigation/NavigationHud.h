#pragma once
// The navigation arrow: points from the player towards the current target
// marker as seen through the player camera (0° straight ahead, positive to
// the right) and shows the distance. The arrow image circles the HUD's centre
// at `arrowRadius` pixels in that direction; both hide without a target, and
// so does the plate behind the distance that keeps it readable on any sky.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace navigation {

class NavigationHud final : public engine::Behaviour {
    PATROL_OBJECT(NavigationHud, engine::Behaviour);

    engine::Ref<engine::Transform> playerController;  // the walking player or the driven car
    engine::Ref<engine::Camera> playerCamera;         // the view the arrow is relative to
    engine::Ref<engine::Transform> target;            // unset: the nearest target marker
    engine::Ref<engine::RectTransform> arrow;
    engine::Ref<engine::Text> distanceText;
    engine::Ref<engine::GameObject> distancePlate;
    float arrowRadius = 70;  // pixels

    bool hasTarget() const { return hasTarget_; }
    float arrowAngle() const { return arrowAngle_; }
    float distance() const { return distance_; }  // metres, on the ground plane

    void Refresh();
    void LateUpdate() override;

private:
    bool hasTarget_ = false;
    float arrowAngle_ = 0;
    float distance_ = 0;
    int shownMetres_ = -1;
};

}  // namespace navigation
