#include "game/effects/TypewriterText.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"

PATROL_REFLECT(TypewriterText) {
    type.field("objectiveText", &TypewriterText::objectiveText);
    type.field("ticksound", &TypewriterText::ticksound);
}

// A second enabling restarts the typing rather than interleaving two.
void TypewriterText::OnEnable() {
    StopCoroutine(typing_);
    const auto* own = GetComponent<engine::Text>();
    typing_ = StartCoroutine(TextSteps(own ? own->text() : std::string()));
}

void TypewriterText::OnDisable() {
    StopCoroutine(typing_);
    typing_ = 0;
    // Only a typing still on show is completed: a text someone set meanwhile stays.
    if (!typed_ && objectiveText) {
        const std::string& shown = objectiveText->text();
        if (shown.size() < statement_.size() && statement_.compare(0, shown.size(), shown) == 0)
            objectiveText->SetText(statement_);
    }
    typed_ = true;
}

engine::Routine TypewriterText::TextSteps(std::string ObjectiveStatments) {
    statement_ = ObjectiveStatments;
    typed_ = false;
    co_await effects::TypeOut(objectiveText, GetComponent<engine::AudioSource>(), ticksound,
                              std::move(ObjectiveStatments), pace_);
    typed_ = true;
}
