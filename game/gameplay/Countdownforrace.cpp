/*
 * Runs the countdown as a coroutine, using up `countdown` itself as the counter.
 */
#include "game/gameplay/Countdownforrace.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/boot/SceneRefs.h"

PATROL_REFLECT(Countdownforrace) {
    type.field("countdown", &Countdownforrace::countdown);
    type.field("countdowntext", &Countdownforrace::countdowntext);
    type.field("countimage", &Countdownforrace::countimage);
}

namespace {
constexpr float kStep = 1;  // seconds each text stays
}

void Countdownforrace::Start() {
    StartCoroutine(CountDown());
}

engine::Routine Countdownforrace::CountDown() {
    boot::SetActive(countimage, true);
    for (;;) {
        // Decided before the wait, so "GO!" also stays for a full step: from 3 the texts are 3, 2,
        // 1 and GO!, four seconds in all. A start at 0 or below shows just "GO!".
        const bool go = countdown <= 0;
        if (countdowntext) countdowntext->SetText(go ? "GO!" : std::to_string(countdown));
        co_await engine::WaitForSeconds{kStep};
        if (go) break;
        countdown -= 1;
    }
    if (countdowntext) countdowntext->gameObject().SetActive(false);
    boot::SetActive(countimage, false);
}
