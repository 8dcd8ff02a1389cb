#pragma once
// A garage stat bar: after SetEndpoint(v) the fill of `image` grows from empty
// by 0.6 of the bar per second of scaled time until `stratpoint` reaches the
// value, so a bar of v ends at about v / 100 after v / 60 seconds. The image
// is the first child's, taken each time the bar is enabled; a bar without one
// counts on but draws nothing. Disabling empties it.

#include "engine/core/World.h"

namespace engine {
class Image;
}

class filled : public engine::Behaviour {
    PATROL_OBJECT(filled, engine::Behaviour);

    engine::Ref<engine::Image> image;
    float stratpoint = 0;  // progress so far, in stat units
    float endpoint = 50;   // the value the bar grows to

    static constexpr float kUnitsPerSecond = 60;

    void SetEndpoint(int v);
    // The image's fill amount; 0 without an image.
    float fillAmount() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetFill(float amount);
};
