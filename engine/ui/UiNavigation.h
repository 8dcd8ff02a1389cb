#pragma once
// Moving a focus through the UI without a pointer (keyboard, gamepad). The
// focus is the event system's selection; these helpers find where it may go.
//
// The scope is what a pointer could reach: walking the UI from the front, the
// widgets that accept input, up to and including the first modal UiPanel (its
// own widgets and whatever lies in front of it). The scope's panel is the
// front-most UiPanel met on the way, modal or not: its cancelButton answers
// Cancel, and the directional moves, Submit and Cancel need one, so a bare
// HUD keeps the arrow keys and the pad's buttons for driving. Next and
// Previous (Tab) work anywhere.

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Selectable;
class UiPanel;
class UiSystem;

enum class NavigationMove { Next, Previous, Up, Down, Left, Right, Submit, Cancel };

struct NavigationScope {
    std::vector<Selectable*> widgets;  // drawing order: back to front, parents first
    UiPanel* panel = nullptr;

    bool Contains(const GameObject* object) const;
    // The panel's firstSelected when it is in the scope, else the first widget; null when empty.
    GameObject* Entry() const;
};

// Fills `scope` (its storage is reused).
void FindNavigationScope(UiSystem& ui, NavigationScope& scope);

// Where `move` (Next, Previous or a direction) takes the focus from `from`,
// which must be in the scope: the next or previous widget, wrapping around, or
// the nearest widget in that direction on screen (none: `from`).
GameObject* NavigationTarget(const NavigationScope& scope, GameObject& from, NavigationMove move);

}  // namespace engine
