#pragma once
// Fades and locks a whole UI subtree. Groups nest: alphas multiply, and a
// subtree is interactable (or blocks raycasts) only if every group above it
// allows it, up to and including the first group that ignores its parents.
// A disabled group has no effect.

#include "engine/core/Component.h"

namespace engine {

class GameObject;

struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

class CanvasGroup final : public Behaviour {
    PATROL_OBJECT(CanvasGroup, Behaviour);

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to 0..1
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // The state below this group, given the state above it.
    GroupState Apply(const GroupState& above) const;

    // The combined state of every enabled group on `object` and above it.
    static GroupState StateOf(const GameObject& object);
    // The nearest enabled group on or above `object` that makes it
    // non-interactable; null when none does.
    static const CanvasGroup* FindBlockingInteraction(const GameObject& object);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
