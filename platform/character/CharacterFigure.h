#pragma once
// The walking player's body: a procedural police officer (cap, head, torso
// with badge and belt, arms, legs, shoes) whose limbs swing with the
// controller's ground speed. Arms and legs hang from pivots at the shoulders
// and hips; the stride advances with the distance walked, so feet keep pace
// at any speed, and the swing widens from walking to running. Standing
// still, the limbs settle back and the chest rises and falls a little.
//
// BuildCharacterFigure makes one under a character; the figure finds the
// controller on its parent.

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace character {

class ThirdPersonCharacter;

class CharacterFigure final : public engine::Behaviour {
    PATROL_OBJECT(CharacterFigure, engine::Behaviour);

    engine::Ref<engine::Transform> leftArm, rightArm, leftLeg, rightLeg, torso;
    float strideLength = 1.5f;  // metres per full cycle at walking pace
    float walkSwing = 28;       // degrees of leg swing at walking pace
    float runSwing = 50;        // at running pace
    float runLean = 8;          // degrees the torso leans forward at a run
    float settleRate = 8;       // 1/s, back to rest when still

    float groundSpeed() const { return groundSpeed_; }  // m/s
    float swing() const { return swing_; }              // degrees the legs swing now
    float phase() const { return phase_; }              // degrees through the stride

    void Awake() override;
    void Update() override;

private:
    engine::Ref<ThirdPersonCharacter> character_;
    float groundSpeed_ = 0;
    float swing_ = 0;
    float phase_ = 0;
    float breath_ = 0;
};

// The officer's body under `character` (its object's origin at the feet),
// `height` metres tall.
CharacterFigure& BuildCharacterFigure(engine::World& world, ThirdPersonCharacter& character, float height = 1.8f);

}  // namespace character
