#pragma once
// A typewriter text at a fast pace: 0.2 s, then 0.01 s a letter, then 1 s; disabling it silences the object's sound
// source. The waits run on the real clock, so the text types on while the game is paused.

#include "game/effects/TypewriterText.h"

class TextTypee : public TypewriterText {
    PATROL_OBJECT(TextTypee, TypewriterText);

    TextTypee() : TypewriterText({0.2f, 0.01f, 1.0f}) {}
    void OnDisable() override;
    // Waits until the real clock has run `time` seconds on from the call.
    static engine::Routine WaitForRealSeconds(float time);
};
