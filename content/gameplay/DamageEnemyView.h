#pragma once
// What the player sees of an enemy car's health: the bar over its roof turned
// towards the camera, its fill scaled and coloured from the health bar's
// amount (green, through yellow, to red), smoke from the bonnet below 60 %
// and flames below 25 %.

#include <memory>

#include "engine/core/World.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace content::gameplay {

class DamageEnemyView : public engine::Behaviour {
    PATROL_OBJECT(DamageEnemyView, engine::Behaviour);

    static constexpr float kSmokeShare = 0.6f;
    static constexpr float kFireShare = 0.25f;

    engine::Ref<engine::Image> healthBar;  // the amount shown
    engine::Ref<engine::Transform> board;  // turned to face the camera
    engine::Ref<engine::Transform> fill;   // scaled along X, left edge kept
    std::shared_ptr<engine::Material> fillPaint;
    engine::Ref<engine::GameObject> smoke;
    engine::Ref<engine::GameObject> fire;
    float width = 2;  // metres of the full bar

    void LateUpdate() override;

private:
    void ShowShare(float share);

    float shownShare_ = -1;
};

}  // namespace content::gameplay
