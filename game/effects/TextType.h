#pragma once
// A typewriter text at a readable pace: 0.2 s, then 0.1 s a letter, then 1.5 s.
// The waits run on the real clock, so the text types on while the game is
// paused.

#include "game/effects/TypewriterText.h"

class TextType : public TypewriterText {
    PATROL_OBJECT(TextType, TypewriterText);

    TextType() : TypewriterText({0.2f, 0.1f, 1.5f}) {}
    // Waits until the real clock has run `time` seconds on from the call.
    static engine::Routine WaitForRealSeconds(float time);
};
