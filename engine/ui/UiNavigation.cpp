/*
 * Collects the widgets a focus may reach, then picks the one a move leads to. FindNavigationScope
 * fills the scope from a front-to-back walk, and Entry and NavigationTarget read that list, so it
 * must be filled first. Directional moves compare the centres of screen rects, while Next and
 * Previous use only list order.
 */
#include "engine/ui/UiNavigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/EventDispatch.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTraversal.h"

namespace engine {
namespace {

Vector2 DirectionOf(NavigationMove move) {
    switch (move) {
        case NavigationMove::Up:
            return {0, 1};
        case NavigationMove::Down:
            return {0, -1};
        case NavigationMove::Left:
            return {-1, 0};
        case NavigationMove::Right:
            return {1, 0};
        default:
            return {0, 0};
    }
}

Vector2 CentreOf(const GameObject& object) {
    return FrameOf(object.transform()).rect.center();
}

}  // namespace

bool NavigationScope::Contains(const GameObject* object) const {
    return object &&
           std::any_of(widgets.begin(), widgets.end(), [&](const Selectable* w) { return &w->gameObject() == object; });
}

GameObject* NavigationScope::Entry() const {
    // A firstSelected that is null or not among the collected widgets falls through to the first
    // widget.
    if (panel && Contains(panel->firstSelected.get())) return panel->firstSelected.get();
    return widgets.empty() ? nullptr : &widgets.front()->gameObject();
}

void FindNavigationScope(UiSystem& ui, NavigationScope& scope) {
    scope.widgets.clear();
    scope.panel = nullptr;
    VisitUi(ui, UiOrder::FrontToBack, [&](const UiNode& node) {
        // Returning false continues the walk, so a panel whose group doesn't block raycasts is
        // passed over too, even a modal one.
        if (!node.group.blocksRaycasts) return false;
        if (auto* widget = FirstLive<Selectable>(node.object); widget && widget->AcceptsInput())
            if (node.rect.width > 0 && node.rect.height > 0) scope.widgets.push_back(widget);
        UiPanel* panel = FirstLive<UiPanel>(node.object);
        if (!panel) return false;
        if (!scope.panel) scope.panel = panel;
        // Children are visited before their parent, so a modal panel's own widgets are already
        // collected when it stops the walk.
        return panel->modal;
    });
    std::reverse(scope.widgets.begin(), scope.widgets.end());
}

GameObject* NavigationTarget(const NavigationScope& scope, GameObject& from, NavigationMove move) {
    const auto& widgets = scope.widgets;
    const auto at =
        std::find_if(widgets.begin(), widgets.end(), [&](const Selectable* w) { return &w->gameObject() == &from; });
    if (at == widgets.end()) return &from;
    const auto index = static_cast<size_t>(at - widgets.begin());
    const size_t n = widgets.size();
    if (move == NavigationMove::Next) return &widgets[(index + 1) % n]->gameObject();
    // Adding n first keeps the unsigned index from wrapping below zero: from 0 of 3, (0 + 3 - 1) %
    // 3 gives 2.
    if (move == NavigationMove::Previous) return &widgets[(index + n - 1) % n]->gameObject();

    // The nearest widget ahead, within about 56° of the direction, where a
    // sideways step counts double, so the focus keeps to its row or column
    // when there is a widget in it.
    const Vector2 direction = DirectionOf(move);
    // Submit and Cancel have no direction, so the focus stays put.
    if (direction == Vector2(0, 0)) return &from;
    const Vector2 origin = CentreOf(from);
    GameObject* best = &from;
    float bestScore = std::numeric_limits<float>::max();
    for (const Selectable* widget : widgets) {
        GameObject& candidate = widget->gameObject();
        if (&candidate == &from) continue;
        const Vector2 offset = CentreOf(candidate) - origin;
        const float ahead = glm::dot(offset, direction);
        // Skips widgets behind, level with or barely ahead of the focus.
        if (ahead <= 1) continue;
        const float sideways = std::abs(offset.x * direction.y - offset.y * direction.x);
        if (sideways > 1.5f * ahead) continue;
        // Moving Right, an offset of (100, 0) scores 100 and (60, 30) scores 120, so the aligned
        // widget wins. Ties keep the earlier widget.
        const float score = ahead + 2 * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = &candidate;
        }
    }
    return best;
}

}  // namespace engine
