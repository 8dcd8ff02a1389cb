/*
 * Turns anchors, pivot, position and size into a rect. LayoutIn does one step, against a parent
 * rect it is given, while rect() and canvas() leave the walk up the hierarchy to FrameOf. The
 * offset setters work backwards: they change size and position together so that one corner moves
 * and the opposite one stays.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/UiFrame.h"

namespace engine {

// Vector2 has no reflected value form; scene builders set layout in C++.
PATROL_REFLECT(RectTransform) {}

void RectTransform::SetOffsetMin(Vector2 offset) {
    // With pivot 0.5, size 100 and position 0, offsetMin is -50. Setting -30 gives delta 20, size
    // 80 and position 10, so offsetMax is still 50.
    const Vector2 delta = offset - offsetMin();
    sizeDelta_ -= delta;
    anchoredPosition_ += delta * (Vector2(1) - pivot_);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 delta = offset - offsetMax();
    sizeDelta_ += delta;
    anchoredPosition_ += delta * pivot_;
}

ScreenRect RectTransform::LayoutIn(const ScreenRect& parent, float scale) const {
    const Vector2 boxMin = parent.min() + anchorMin_ * parent.size();
    const Vector2 boxMax = parent.min() + anchorMax_ * parent.size();
    const Vector2 size = (boxMax - boxMin) + sizeDelta_ * scale;
    const Vector2 pivotPoint = glm::mix(boxMin, boxMax, pivot_) + anchoredPosition_ * scale;
    const Vector2 corner = pivotPoint - pivot_ * size;
    return {corner.x, corner.y, size.x, size.y};
}

ScreenRect RectTransform::rect() const {
    return FrameOf(transform()).rect;
}

Canvas* RectTransform::canvas() const {
    return FrameOf(transform()).canvas;
}

RectTransform& CreateUiObject(World& world, std::string name, Transform* parent) {
    GameObject& object = world.CreateGameObject(std::move(name), parent);
    return *object.AddComponent<RectTransform>();
}

RectTransform& CreateUiObject(World& world, std::string name, Transform* parent, Vector2 position, Vector2 size) {
    RectTransform& rect = CreateUiObject(world, std::move(name), parent);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

}  // namespace engine
