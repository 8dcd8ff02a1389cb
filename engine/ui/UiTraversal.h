#pragma once
// Walks the UI trees of the enabled root canvases with every object's screen
// rect and combined canvas-group state worked out on the way down: what the
// window draws from and what the event system hit-tests. Inactive objects,
// objects being destroyed, and subtrees under a disabled nested canvas are
// left out. The visitor must not change the hierarchy.

#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenRect.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;
class UiSystem;

struct UiNode {
    GameObject& object;
    Canvas& canvas;                // the root canvas
    RectTransform* rectTransform;  // null: the object takes its parent's rect
    Graphic* graphic;              // the object's first graphic (maybe disabled); null if none
    ScreenRect rect;
    float scale;       // reference pixels to screen pixels
    GroupState group;  // every enabled canvas group down to here
};

enum class UiOrder {
    BackToFront,  // drawing order: canvases back to front, parents before children
    FrontToBack,  // the reverse, for finding the topmost
};

namespace detail {
using UiVisitor = bool (*)(void* context, const UiNode& node);
void VisitUi(UiSystem& ui, UiOrder order, void* context, UiVisitor visit);
}  // namespace detail

// Calls `visit(const UiNode&)` for each node in `order`; a visitor returning
// true stops the walk. Allocates nothing.
template <class Fn>
void VisitUi(UiSystem& ui, UiOrder order, Fn&& visit) {
    using Visitor = std::remove_reference_t<Fn>;
    void* context = const_cast<void*>(static_cast<const void*>(&visit));
    detail::VisitUi(ui, order, context,
                    [](void* ctx, const UiNode& node) -> bool { return (*static_cast<Visitor*>(ctx))(node); });
}

}  // namespace engine
