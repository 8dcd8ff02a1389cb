#pragma once
// A light for the window's renderer: data only, registered while enabled.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light final : public Behaviour {
    PATROL_OBJECT(Light, Behaviour);

    LightType type() const { return type_; }
    void SetType(LightType type) { type_ = type; }
    Color color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    float intensity() const { return intensity_; }
    void SetIntensity(float intensity);  // not below 0
    float range() const { return range_; }
    void SetRange(float range);  // not below 0
    float spotAngle() const { return spotAngle_; }
    void SetSpotAngle(float degrees);  // clamped to [1, 179]

    void OnEnable() override;
    void OnDisable() override;

private:
    LightType type_ = LightType::Point;
    Color color_ = Color::White();
    float intensity_ = 1;
    float range_ = 10;
    float spotAngle_ = 30;
};

}  // namespace engine
