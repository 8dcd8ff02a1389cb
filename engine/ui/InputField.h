#pragma once
// A single-line text entry. Clicking it selects it in the event system, which
// then sends it the typed text; losing the selection (or submitting) ends the
// edit and fires onEndEdit.

#include <string>
#include <string_view>

#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class InputField final : public Selectable,
                         public IPointerClickHandler,
                         public ISelectHandler,
                         public IDeselectHandler {
    PATROL_OBJECT(InputField, Selectable);

    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to characterLimit; fires onValueChanged when the text changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // In characters (UTF-8 code points); 0 is no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    bool isFocused() const { return focused_; }
    // Selects it in the event system, as a click does.
    void ActivateInputField();
    void DeactivateInputField();

    // Typing, while focused and interactable. Line breaks are dropped: the field
    // is single-line.
    void AppendText(std::string_view typed);
    void DeleteBackward();

    void OnPointerClick(const PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
};

}  // namespace engine
