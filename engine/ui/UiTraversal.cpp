#include "engine/ui/UiTraversal.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// The UI parts of one object, found in one pass over its components.
struct Parts {
    RectTransform* rectTransform = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
};

// The UI types, looked up once per walk.
struct UiTypes {
    const TypeInfo& rectTransform = TypeOf<RectTransform>();
    const TypeInfo& canvas = TypeOf<Canvas>();
    const TypeInfo& group = TypeOf<CanvasGroup>();
    const TypeInfo& graphic = TypeOf<Graphic>();
    const TypeInfo& transform = TypeOf<Transform>();
};

// Reflected types rather than dynamic_cast: a failed cross-cast costs far more
// than a walk up a short chain of bases, and most components are not UI ones.
Parts PartsOf(const GameObject& object, const UiTypes& types) {
    Parts parts;
    for (const auto& owned : object.components()) {
        Component* c = owned.get();
        if (c->IsDestroyPending()) continue;
        const TypeInfo& type = c->GetType();
        if (&type == &types.rectTransform) {
            if (!parts.rectTransform) parts.rectTransform = static_cast<RectTransform*>(c);
        } else if (&type == &types.group) {
            auto* group = static_cast<CanvasGroup*>(c);
            if (!parts.group && group->enabled()) parts.group = group;
        } else if (&type == &types.canvas) {
            if (!parts.canvas) parts.canvas = static_cast<Canvas*>(c);
        } else if (!parts.graphic && &type != &types.transform && type.IsA(types.graphic)) {
            parts.graphic = static_cast<Graphic*>(c);
        }
    }
    return parts;
}

struct Walk {
    UiOrder order;
    Vector2 screenSize;
    void* context;
    detail::UiVisitor visit;
    Canvas* root = nullptr;
    UiTypes types;

    // True when the visitor asked to stop.
    bool Visit(GameObject& object, const UiFrame* parentFrame, const GroupState& parentGroup) {
        if (!object.activeSelf() || object.IsDestroyPending()) return false;
        const Parts parts = PartsOf(object, types);
        if (parts.canvas && !parts.canvas->enabled()) return false;
        const UiFrame frame = StepFrame(parentFrame, parts.canvas, parts.rectTransform, screenSize);
        const GroupState group = parts.group ? parts.group->Apply(parentGroup) : parentGroup;
        const UiNode node{object, *root, parts.rectTransform, parts.graphic, frame.rect, frame.scale, group};
        const auto& children = object.transform().children();
        if (order == UiOrder::BackToFront) {
            if (visit(context, node)) return true;
            for (size_t i = 0; i < children.size(); ++i)
                if (Visit(children[i]->gameObject(), &frame, group)) return true;
            return false;
        }
        for (size_t i = children.size(); i-- > 0;)
            if (Visit(children[i]->gameObject(), &frame, group)) return true;
        return visit(context, node);
    }
};

}  // namespace

namespace detail {

void VisitUi(UiSystem& ui, UiOrder order, void* context, UiVisitor visit) {
    const auto canvases = ui.RootCanvasesBackToFront();
    Walk walk{order, ui.screenSize(), context, visit, nullptr, UiTypes{}};
    const size_t n = canvases.size();
    for (size_t k = 0; k < n; ++k) {
        Canvas* canvas = canvases[order == UiOrder::BackToFront ? k : n - 1 - k];
        if (!canvas->isActiveAndEnabled()) continue;
        walk.root = canvas;
        // Nothing above a root canvas is laid out, but groups above it still count.
        const Transform* above = canvas->transform().parent();
        const GroupState outer = above ? CanvasGroup::StateOf(above->gameObject()) : GroupState{};
        if (walk.Visit(canvas->gameObject(), nullptr, outer)) return;
    }
}

}  // namespace detail
}  // namespace engine
