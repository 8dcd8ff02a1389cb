#pragma once
// Per-layer view distances of the camera on its object. Layers 12, 13 and 14
// (large, medium and small scenery) get the normal distances, or the short
// ones and a nearer far plane on a weak device (less than 2561 MB of memory,
// or the low graphics quality). `updatevalue` asks for the normal distances
// again.

#include <vector>

#include "engine/core/World.h"

namespace engine {
class Camera;
}

class CameraCulling : public engine::Behaviour {
    PATROL_OBJECT(CameraCulling, engine::Behaviour);

    static constexpr int kLargeLayer = 12, kMediumLayer = 13, kSmallLayer = 14;
    static constexpr int kWeakDeviceMegabytes = 2561;
    static constexpr int kLowQuality = 2;

    engine::Ref<engine::Camera> camera;
    std::vector<float> distances = std::vector<float>(32, 0.0f);
    float LargeDistance = 0, MedDistance = 0, SmallDistance = 0;
    float LowLargeDistance = 0, LowMedDistance = 0, LowSmallDistance = 0;
    float LowSmallCameraFar = 0;
    bool updatevalue = false;

    void Start() override;
    void Update() override;

private:
    void SetSceneryDistances(float large, float medium, float small);
    void Apply();
};
