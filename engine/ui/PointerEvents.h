#pragma once
// Pointer events and the interfaces that receive them. A behaviour takes part by
// also deriving from the handler interfaces it wants; the event system sends
// each event to the nearest object, from the hit upwards, with an active and
// enabled component implementing that interface (to every such component on it).

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0};           // screen pixels, bottom-left origin
    Vector2 pressPosition{0};      // where the press began
    Vector2 delta{0};              // since the previous event of this pointer
    Ref<GameObject> hit;           // topmost raycast target under the pointer now
    Ref<GameObject> pointerPress;  // the object that took the press
    Ref<GameObject> pointerDrag;   // the object being dragged
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// Sent to the object that took the press, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// Pressed and released on the same handler, with no drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

// Marks an object as draggable: a press on it becomes a drag once the pointer
// has moved past the drag threshold (at once when the handler asks).
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual bool ignoresDragThreshold() const { return false; }
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

// The event system's selection (the object keyboard text goes to).
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};

class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace engine
