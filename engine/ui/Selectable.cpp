/*
 * Combines the widget's own flag with the state its canvas groups report, and puts a refusal of
 * input into words.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

PATROL_REFLECT(Selectable) {
    type.property("interactable", &Selectable::interactable, &Selectable::SetInteractable);
    type.readonly("isInteractable", &Selectable::IsInteractable);
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::StateOf(gameObject()).interactable;
}

// The checks run in order and the first that applies is returned, so an inactive object that is
// also disabled is reported as inactive. Passing them all gives the empty string.
std::string Selectable::WhyNoInput() const {
    const std::string what = "the " + GetType().name() + " of '" + gameObject().path() + "'";
    if (IsDestroyPending()) return what + " is being destroyed";
    if (!gameObject().activeInHierarchy()) return "'" + gameObject().path() + "' is inactive";
    if (!enabled()) return what + " is disabled";
    if (!interactable_) return what + " is not interactable";
    if (const CanvasGroup* group = CanvasGroup::FindBlockingInteraction(gameObject()))
        return what + " is not interactable: the CanvasGroup of '" + group->gameObject().path() + "' blocks it";
    return {};
}

}  // namespace engine
