/*
 * Edits go through Set, which applies the limit, ignores unchanged text and notifies if asked. The
 * event system owns the focus: activating or deactivating only changes its selection, and focused_
 * follows through OnSelect and OnDeselect, the latter firing onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Utf8.h"

namespace engine {

PATROL_REFLECT(InputField) {
    type.property("text", &InputField::text, &InputField::SetText);
    type.property("characterLimit", &InputField::characterLimit, &InputField::SetCharacterLimit);
    type.readonly("isFocused", &InputField::isFocused);
    type.method("SetTextWithoutNotify", &InputField::SetTextWithoutNotify);
    type.method("ActivateInputField", &InputField::ActivateInputField);
    type.method("DeactivateInputField", &InputField::DeactivateInputField);
}

void InputField::Set(std::string text, bool notify) {
    // Cutting comes before comparing, so typing into a full field fires nothing: with a limit of
    // 3, "abc" plus "d" is cut back to "abc".
    if (characterLimit_ > 0) utf8::Truncate(text, static_cast<size_t>(characterLimit_));
    if (text == text_) return;
    text_ = std::move(text);
    if (notify) onValueChanged.Invoke(*this, "onValueChanged", text_);
}

void InputField::SetText(std::string text) {
    Set(std::move(text), true);
}
void InputField::SetTextWithoutNotify(std::string text) {
    Set(std::move(text), false);
}

void InputField::SetCharacterLimit(int limit) {
    if (limit < 0) {
        Debug::LogError("InputField '" + gameObject().path() + "': character limit must be 0 (none) or more, got " +
                        std::to_string(limit));
        return;
    }
    characterLimit_ = limit;
    // Running the current text through Set again applies the new limit at once; listeners hear of
    // it only if the text changed.
    Set(text_, true);
}

void InputField::ActivateInputField() {
    EventSystem::Of(world()).SetSelected(&gameObject());
}

void InputField::DeactivateInputField() {
    EventSystem& events = EventSystem::Of(world());
    if (events.selected() == &gameObject()) events.SetSelected(nullptr);
}

void InputField::AppendText(std::string_view typed) {
    if (!focused_ || !AcceptsInput()) return;
    std::string next = text_;
    for (char c : typed)
        if (c != '\n' && c != '\r') next += c;
    SetText(std::move(next));
}

void InputField::DeleteBackward() {
    if (!focused_ || !AcceptsInput() || text_.empty()) return;
    std::string next = text_;
    utf8::PopBack(next);
    SetText(std::move(next));
}

void InputField::OnPointerClick(const PointerEventData&) {
    if (AcceptsInput()) ActivateInputField();
}

void InputField::OnSelect() {
    focused_ = true;
}

void InputField::OnDisable() {
    if (focused_) DeactivateInputField();
}

void InputField::OnDeselect() {
    if (!focused_) return;
    // Cleared before the event, so a listener that causes another deselect cannot fire onEndEdit
    // twice for one edit.
    focused_ = false;
    onEndEdit.Invoke(*this, "onEndEdit", text_);
}

}  // namespace engine
