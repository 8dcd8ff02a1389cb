/*
 * Combines the alpha, interactability and raycast blocking of nested canvas groups. Apply carries
 * a state one step down the tree, while StateOf climbs from an object and reaches its result
 * without a parent's state. In both, a group that ignores its parents cuts off everything above
 * it.
 */
#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

PATROL_REFLECT(CanvasGroup) {
    type.property("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha);
    type.property("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable);
    type.property("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
    type.property("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
}

void CanvasGroup::SetAlpha(float alpha) {
    if (std::isnan(alpha)) {
        Debug::LogError("CanvasGroup '" + gameObject().path() + "': alpha is not a number");
        return;
    }
    alpha_ = math::Clamp01(alpha);
}

// An alpha of 0.5 under another 0.5 gives 0.25. Apply does not look at whether the group is
// enabled, whereas StateOf skips disabled ones.
GroupState CanvasGroup::Apply(const GroupState& above) const {
    if (ignoreParentGroups_) return {alpha_, interactable_, blocksRaycasts_};
    return {above.alpha * alpha_, above.interactable && interactable_, above.blocksRaycasts && blocksRaycasts_};
}

namespace {

// Calls fn on each enabled group from `object` upwards, stopping after the
// first that ignores its parents or when fn returns true.
template <class Fn>
void ForEachGroupUpwards(const GameObject& object, Fn&& fn) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        for (const auto& component : t->gameObject().components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            if (!group || !group->enabled() || group->IsDestroyPending()) continue;
            // fn runs before the ignore check, so a group that ignores its parents still counts
            // itself. Returning leaves both loops.
            if (fn(*group) || group->ignoreParentGroups()) return;
        }
    }
}

}  // namespace

GroupState CanvasGroup::StateOf(const GameObject& object) {
    // Products and conjunctions do not depend on order, so bottom-up is fine.
    GroupState state;
    ForEachGroupUpwards(object, [&](const CanvasGroup& group) {
        state.alpha *= group.alpha();
        state.interactable = state.interactable && group.interactable();
        state.blocksRaycasts = state.blocksRaycasts && group.blocksRaycasts();
        // Never asks to stop, so the climb ends at the root or at a group that ignores its
        // parents.
        return false;
    });
    return state;
}

const CanvasGroup* CanvasGroup::FindBlockingInteraction(const GameObject& object) {
    const CanvasGroup* blocking = nullptr;
    ForEachGroupUpwards(object, [&](const CanvasGroup& group) {
        // Climbing from the object means the nearest group with interaction off is the one
        // returned, or null if none is met.
        if (!group.interactable()) blocking = &group;
        return blocking != nullptr;
    });
    return blocking;
}

}  // namespace engine
