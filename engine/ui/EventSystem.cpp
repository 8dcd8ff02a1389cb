/*
 * Turns queued pointer, text and navigation input into handler calls on game objects. At each
 * frame start the queue is swapped out and delivered in order, then a shown focus is pulled back
 * into the current navigation scope. A press raycasts, moves the selection and stores a slot in
 * pointers_; later moves and the release look that slot up by id, and the release frees it. Text,
 * presses and navigation share one selection, while focusVisible_ tells whether it is displayed as
 * focus. Handlers can re-enter this code, so slots are copied or looked up again around calls to
 * them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/ui/EventDispatch.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTraversal.h"

namespace engine {

EventSystem& EventSystem::Of(World& world) {
    if (auto* existing = world.GetSystem<EventSystem>()) return *existing;
    return world.AddSystem(std::make_unique<EventSystem>(world));
}

EventSystem::EventSystem(World& world) : ui_(UiSystem::Of(world)) {}

// --- Queueing -------------------------------------------------------------------

void EventSystem::Queue(QueuedInput input) {
    queue_.push_back(std::move(input));
}

void EventSystem::PointerDown(Vector2 position, int pointerId) {
    Queue({InputKind::Down, position, pointerId, {}});
}
void EventSystem::PointerMove(Vector2 position, int pointerId) {
    Queue({InputKind::Move, position, pointerId, {}});
}
void EventSystem::PointerUp(Vector2 position, int pointerId) {
    Queue({InputKind::Up, position, pointerId, {}});
}
void EventSystem::TypeText(std::string_view text) {
    // The text is copied because the caller's view may be gone by the time the queue is delivered.
    Queue({InputKind::Text, {}, 0, std::string(text)});
}
void EventSystem::DeleteBackward() {
    Queue({InputKind::Backspace, {}, 0, {}});
}
void EventSystem::Submit() {
    Queue({InputKind::Submit, {}, 0, {}});
}
void EventSystem::Navigate(NavigationMove move) {
    Queue({InputKind::Navigate, {}, 0, {}, move});
}

void EventSystem::OnFrameStart(World&) {
    // Input goes first, so a panel opened or closed by one of its handlers is already taken into
    // account when the focus is checked.
    ProcessInput();
    KeepFocusInScope();
}

void EventSystem::ProcessInput() {
    if (queue_.empty()) return;
    // Input fed by a handler waits for the next delivery.
    delivering_.swap(queue_);
    for (const QueuedInput& input : delivering_) Deliver(input);
    delivering_.clear();
}

void EventSystem::Deliver(const QueuedInput& input) {
    switch (input.kind) {
        case InputKind::Down:
            return HandleDown(input.position, input.pointerId);
        case InputKind::Move:
            return HandleMove(input.position, input.pointerId);
        case InputKind::Up:
            return HandleUp(input.position, input.pointerId);
        case InputKind::Text:
        case InputKind::Backspace:
        case InputKind::Submit:
            return TypeIntoSelection(input.kind, input.text);
        case InputKind::Navigate:
            return HandleNavigate(input.move);
    }
}

// --- Hit testing ----------------------------------------------------------------

GameObject* EventSystem::Raycast(Vector2 position) const {
    GameObject* hit = nullptr;
    VisitUi(ui_, UiOrder::FrontToBack, [&](const UiNode& node) {
        // The group test precedes the modal test below, so a modal panel whose group lets raycasts
        // through stops nothing.
        if (!node.group.blocksRaycasts) return false;
        const Graphic* graphic = node.graphic;
        if (graphic && graphic->enabled() && graphic->raycastTarget() && node.rect.Contains(position)) {
            hit = &node.object;
            return true;
        }
        // Children come first: reaching a modal panel means nothing of it was hit.
        if (const UiPanel* panel = FirstLive<UiPanel>(node.object); panel && panel->modal) {
            // No rectangle is tested here: a modal panel is the hit for any position that nothing
            // in front of it took, which also makes IsPointerOverUi true there.
            hit = &node.object;
            return true;
        }
        return false;
    });
    return hit;
}

// --- Pointer --------------------------------------------------------------------

EventSystem::Pointer* EventSystem::FindPointer(int pointerId) {
    // The result points into the vector, so a press or release made by a handler can leave it
    // dangling; look it up again after running handlers.
    for (Pointer& p : pointers_)
        if (p.data.pointerId == pointerId) return &p;
    return nullptr;
}

bool EventSystem::IsPointerPressed(int pointerId) const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [&](const Pointer& p) { return p.data.pointerId == pointerId; });
}

void EventSystem::HandleDown(Vector2 position, int pointerId) {
    // A second down without an up: the first press ends where it is, unclicked.
    if (Pointer* stale = FindPointer(pointerId)) {
        stale->eligibleForClick = false;
        // With a null hit no click handler can match, but the press handler still gets its pointer
        // up, and a running drag its end-drag.
        Release(*stale, nullptr);
    }
    focusVisible_ = false;
    GameObject* hit = Raycast(position);
    Pointer pointer;
    pointer.data.pointerId = pointerId;
    pointer.data.position = pointer.data.pressPosition = position;
    pointer.data.hit = hit;

    GameObject* selectable = FindHandlerObject<Selectable>(hit);
    // Only the nearest Selectable counts: if it refuses input the selection is cleared rather than
    // offered to one further up. This runs before the pointer-down handlers, so an input field
    // being left ends its edit before the new press acts.
    SetSelected(selectable && FirstLive<Selectable>(*selectable)->AcceptsInput() ? selectable : nullptr);

    GameObject* pressHandler = FindHandlerObject<IPointerDownHandler>(hit);
    GameObject* clickHandler = FindHandlerObject<IPointerClickHandler>(hit);
    // An object that handles only clicks still becomes pointerPress, so the release looks for
    // pointer-up handlers on it.
    pointer.data.pointerPress = pressHandler ? pressHandler : clickHandler;
    pointer.clickHandler = clickHandler;
    pointer.eligibleForClick = true;
    pointer.data.pointerDrag = FindHandlerObject<IDragHandler>(hit);
    // Stored before any handler runs, so IsPointerPressed is already true inside OnPointerDown and
    // a handler can release this press.
    pointers_.push_back(pointer);

    if (pressHandler)
        ExecuteOn<IPointerDownHandler>(*pressHandler, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer.data); });
    // The slot is searched for by id because the pointer-down handlers may have freed or moved it;
    // if it is gone, no drag starts.
    if (IgnoresDragThreshold(pointer.data.pointerDrag.get()))
        if (Pointer* p = FindPointer(pointerId)) BeginDrag(*p);
}

bool EventSystem::IgnoresDragThreshold(GameObject* drag) {
    bool atOnce = false;
    // One live drag handler asking for an immediate start is enough for the whole object.
    if (drag) ExecuteOn<IDragHandler>(*drag, [&](IDragHandler& h) { atOnce = atOnce || h.ignoresDragThreshold(); });
    return atOnce;
}

void EventSystem::BeginDrag(Pointer& pointer) {
    // Both flags change before the copy below, so handlers see dragging as true, and the click is
    // lost even when nothing handles begin-drag.
    pointer.data.dragging = true;
    pointer.eligibleForClick = false;
    // Handlers may press or release pointers, moving the slot: they get a copy.
    const PointerEventData data = pointer.data;
    if (GameObject* drag = data.pointerDrag.get())
        ExecuteOn<IBeginDragHandler>(*drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
}

void EventSystem::HandleMove(Vector2 position, int pointerId) {
    Pointer* pointer = FindPointer(pointerId);
    if (!pointer) return;  // hovering: nothing listens for it
    // The delta needs the old position, so it is taken before the position is overwritten.
    pointer->data.delta = position - pointer->data.position;
    pointer->data.position = position;
    pointer->data.hit = Raycast(position);
    if (!pointer->data.pointerDrag) return;
    if (!pointer->data.dragging) {
        // Reaching the threshold exactly starts the drag: with a threshold of 10, a press at (100,
        // 100) moved to (106, 108) is 10 away and begins it. The same move then goes on to OnDrag,
        // unless a begin-drag handler released the pointer.
        if (glm::distance(position, pointer->data.pressPosition) < dragThreshold) return;
        BeginDrag(*pointer);
        pointer = FindPointer(pointerId);
        if (!pointer) return;
    }
    const PointerEventData data = pointer->data;
    if (GameObject* drag = data.pointerDrag.get())
        ExecuteOn<IDragHandler>(*drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::HandleUp(Vector2 position, int pointerId) {
    Pointer* pointer = FindPointer(pointerId);
    if (!pointer) return;
    pointer->data.delta = position - pointer->data.position;
    pointer->data.position = position;
    GameObject* hit = Raycast(position);
    pointer->data.hit = hit;
    Release(*pointer, hit);
}

void EventSystem::Release(Pointer& slot, GameObject* hitNow) {
    // Free the slot first: handlers may press this pointer again.
    const Pointer pointer = slot;
    std::erase_if(pointers_, [&](const Pointer& p) { return p.data.pointerId == pointer.data.pointerId; });
    const PointerEventData& data = pointer.data;
    if (GameObject* press = data.pointerPress.get())
        ExecuteOn<IPointerUpHandler>(*press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = pointer.clickHandler.get();
    // The release is resolved upwards again, so letting go over a different child of the same
    // click handler still counts, while letting go over another handler does not.
    if (pointer.eligibleForClick && clickHandler && FindHandlerObject<IPointerClickHandler>(hitNow) == clickHandler)
        ExecuteOn<IPointerClickHandler>(*clickHandler, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (GameObject* drag = data.pointerDrag.get(); drag && data.dragging)
        ExecuteOn<IEndDragHandler>(*drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

// --- Selection and typing -------------------------------------------------------

void EventSystem::SetSelected(GameObject* object) {
    GameObject* previous = selected_.get();
    // Selecting the current object again does nothing, so clicking a field that is being edited
    // does not end its edit.
    if (previous == object) return;
    // Set before the callbacks, so a deselect handler that asks for the selection sees the new
    // one.
    selected_ = object;
    // Deselection reaches an object that has just been deactivated, too: an
    // input field ends its edit when it is hidden.
    if (previous) {
        const auto& components = previous->components();
        for (size_t i = 0; i < components.size(); ++i)
            if (auto* handler = dynamic_cast<IDeselectHandler*>(components[i].get())) handler->OnDeselect();
    }
    // A deselect handler may have selected something else; that nested call has done its own
    // notifying, so this object must not be told it is selected.
    if (object && selected_.get() == object)
        ExecuteOn<ISelectHandler>(*object, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::TypeIntoSelection(InputKind kind, const std::string& text) {
    GameObject* target = selected_.get();
    InputField* field = target ? FirstLive<InputField>(*target) : nullptr;
    if (!field) return;
    switch (kind) {
        case InputKind::Text:
            return field->AppendText(text);
        case InputKind::Backspace:
            return field->DeleteBackward();
        case InputKind::Submit:
            // Clearing the selection is what ends the edit, through the field's OnDeselect.
            return SetSelected(nullptr);
        default:
            return;
    }
}

// --- Keyboard and gamepad focus ------------------------------------------------

void EventSystem::ShowFocus(GameObject* object) {
    SetSelected(object);
    focusVisible_ = object != nullptr;
}

void EventSystem::HandleNavigate(NavigationMove move) {
    // Enter ends typing wherever the field is.
    if (move == NavigationMove::Submit && selected_ && FirstLive<InputField>(*selected_)) return SetSelected(nullptr);
    FindNavigationScope(ui_, scope_);
    const bool tab = move == NavigationMove::Next || move == NavigationMove::Previous;
    // Without a panel in scope only Next and Previous work; arrows, Submit and Cancel are ignored.
    if (!tab && !scope_.panel) return;
    if (move == NavigationMove::Cancel) {
        GameObject* cancel = scope_.panel->cancelButton.get();
        if (cancel && scope_.Contains(cancel)) Click(*cancel);
        return;
    }
    // A selection outside the scope counts as none, so navigation starts over from the scope's
    // entry.
    GameObject* current = scope_.Contains(selected_.get()) ? selected_.get() : nullptr;
    // After a pointer press has hidden the focus, an arrow or Submit only reveals it on the
    // selected widget, while Next and Previous move on at once.
    if (!current || (!focusVisible_ && !tab)) {
        // The first press only shows where the focus is.
        ShowFocus(current ? current : scope_.Entry());
        return;
    }
    if (move == NavigationMove::Submit) {
        Click(*current);
        focusVisible_ = true;
        return;
    }
    if (auto* slider = FirstLive<Slider>(*current);
        slider && (move == NavigationMove::Left || move == NavigationMove::Right)) {
        // Left and Right change a focused slider by a tenth of its range instead of moving the
        // focus: for 0 to 50 the step is 5, so 20 becomes 25 or 15. Other moves fall through to
        // the navigation below.
        const float step = (slider->maxValue() - slider->minValue()) / 10;
        slider->SetValue(slider->value() + (move == NavigationMove::Right ? step : -step));
        return;
    }
    ShowFocus(NavigationTarget(scope_, *current, move));
}

void EventSystem::KeepFocusInScope() {
    // A selection made by pointer has no shown focus and is left alone, even outside the scope.
    if (!focusVisible_) return;
    FindNavigationScope(ui_, scope_);
    if (scope_.Contains(selected_.get())) return;
    ShowFocus(scope_.Entry());
}

// --- Click by object ------------------------------------------------------------

std::string EventSystem::Click(GameObject& target) {
    const Selectable* selectable = target.GetComponent<Selectable>();
    if (!selectable) return "'" + target.path() + "' has nothing to click (no Button, Toggle, Slider or InputField)";
    // Checked before anything changes, so a refused click leaves the selection as it was and calls
    // no handler.
    if (std::string why = selectable->WhyNoInput(); !why.empty()) return why;
    SetSelected(&target);
    PointerEventData data;
    // This click takes no slot in pointers_, so real presses are unaffected. Handlers run
    // immediately rather than through the queue, and only those on the target itself, with no
    // search upwards.
    data.pointerId = -1;
    data.position = data.pressPosition = FrameOf(target.transform()).rect.center();
    data.hit = &target;
    data.pointerPress = &target;
    ExecuteOn<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    ExecuteOn<IPointerUpHandler>(target, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    ExecuteOn<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    return {};
}

}  // namespace engine
