#pragma once
// Pointer and text input for the UI. Whoever owns input (the window, the
// driver, a test) feeds it here; the events are queued and delivered at the
// next frame start, in order, as handlers expect to run inside a frame.
//
// A press goes to the topmost raycast target under the pointer: an active,
// enabled Graphic with raycastTarget, under an enabled canvas, with no canvas
// group above it that stops raycasts. Topmost means the front-most canvas
// (Canvas.h), then hierarchy order: later siblings and children draw on top.
// From the hit, each event goes to the nearest object upwards that handles it
// (PointerEvents.h):
//
//   down   pointer down to the press handler; the click and drag handlers are
//          noted, and the selection moves to the nearest Selectable (or none)
//   move   once the pointer is dragThreshold pixels from the press (or at once
//          for a handler that ignores it), begin-drag, then drag on every move
//   up     pointer up to the press handler; a click when the click handler
//          under the pointer is the one pressed and no drag began; end-drag
//
// Several pointers (touches) are tracked independently by id.
//
// Keyboard and gamepad navigation (UiNavigation.h) moves the selection as a
// visible focus: the first move only shows it (on the panel's firstSelected or
// its first widget), later ones move it, Submit clicks it, Cancel presses the
// panel's cancel button. A pointer press hides the focus again. While it is
// shown it follows the top-most panel: when the focused widget leaves the
// scope (a dialog opens or closes), the focus moves to the new scope's entry.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiNavigation.h"

namespace engine {

class UiSystem;

class EventSystem final : public System {
public:
    // This world's event system, added on first use.
    static EventSystem& Of(World& world);
    explicit EventSystem(World& world);

    float dragThreshold = 10;  // screen pixels

    void PointerDown(Vector2 position, int pointerId = 0);
    void PointerMove(Vector2 position, int pointerId = 0);
    void PointerUp(Vector2 position, int pointerId = 0);
    // Typing, sent to the selected input field.
    void TypeText(std::string_view text);
    void DeleteBackward();
    // Ends the edit of the selected input field and clears the selection.
    void Submit();
    // A keyboard or gamepad move of the focus.
    void Navigate(NavigationMove move);

    // Delivers the queued input now; the frame start does this otherwise.
    void ProcessInput();
    void OnFrameStart(World& world) override;

    // The topmost raycast target at `position`; null when there is none.
    GameObject* Raycast(Vector2 position) const;

    // Clicks `target` as a pointer would (down, up, click on its handlers), if
    // it has a Selectable that accepts input. Returns what stopped it ("'Menu/Play'
    // is inactive", "the Button of 'Menu/Play' is not interactable", ...) or
    // empty text. Needs no pointer position, so it ignores what covers the target.
    std::string Click(GameObject& target);

    GameObject* selected() const { return selected_.get(); }
    // Deselects the old selection and selects the new one (null for none).
    void SetSelected(GameObject* object);
    // The selection is the keyboard's or the gamepad's focus and is shown.
    bool focusVisible() const { return focusVisible_ && selected_.get(); }

    bool IsPointerPressed(int pointerId = 0) const;
    bool IsPointerOverUi(Vector2 position) const { return Raycast(position) != nullptr; }

private:
    enum class InputKind { Down, Move, Up, Text, Backspace, Submit, Navigate };
    struct QueuedInput {
        InputKind kind;
        Vector2 position{0};
        int pointerId = 0;
        std::string text;
        NavigationMove move = NavigationMove::Next;
    };
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> clickHandler;  // where a release would click
        bool eligibleForClick = false;
    };

    void Queue(QueuedInput input);
    void Deliver(const QueuedInput& input);
    void HandleDown(Vector2 position, int pointerId);
    void HandleMove(Vector2 position, int pointerId);
    void HandleUp(Vector2 position, int pointerId);
    void Release(Pointer& pointer, GameObject* hitNow);
    void BeginDrag(Pointer& pointer);
    static bool IgnoresDragThreshold(GameObject* drag);
    Pointer* FindPointer(int pointerId);
    void TypeIntoSelection(InputKind kind, const std::string& text);
    void HandleNavigate(NavigationMove move);
    void ShowFocus(GameObject* object);
    void KeepFocusInScope();

    UiSystem& ui_;
    std::vector<QueuedInput> queue_;
    std::vector<QueuedInput> delivering_;  // the queue being delivered; reused
    std::vector<Pointer> pointers_;        // pressed pointers
    Ref<GameObject> selected_;
    bool focusVisible_ = false;
    NavigationScope scope_;  // scratch of the navigation; reused
};

}  // namespace engine
