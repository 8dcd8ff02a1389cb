#pragma once
// A timed loading overlay in front of a scene change: its bar fills at 0.18
// per second of scaled time (about 5.6 s) and, half-way, it puts up the
// advert notice, waits one real second and shows an interstitial. Once full it
// hides its own object; enabling it again starts over from an empty bar.

#include "engine/core/Task.h"
#include "engine/core/World.h"

namespace engine {
class Slider;
}

class LoadingScreen : public engine::Behaviour {
    PATROL_OBJECT(LoadingScreen, engine::Behaviour);

    engine::Ref<engine::Slider> loadingSlider;         // the bar, 0 to 1
    engine::Ref<engine::GameObject> LoadingAdAcsreen;  // "advert coming" notice
    bool oneTime = false;                              // the mid-way interstitial has started for this enabling
    bool Single = false;                               // the overlay has hidden itself for this enabling

    void OnEnable() override;
    void Update() override;

    // The bar's value (kept here as well, so an overlay without a slider still runs).
    float bar() const { return bar_; }

private:
    void SetBar(float value);
    engine::Task MidwayInterstitial();
    float bar_ = 0;
};
