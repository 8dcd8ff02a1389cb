/*
 * Sets up a race prompt on the first frame and later swaps it for the failure view. Start copies
 * the scene-set value into both counters and the label, and nothing here lowers them afterwards.
 */
#include "game/gameplay/RaceCountdown.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/SceneRefs.h"

PATROL_REFLECT(RaceCountdown) {
    type.field("timervalu", &RaceCountdown::timervalu);
    type.field("circlimage", &RaceCountdown::circlimage);
    type.field("text", &RaceCountdown::text);
    type.field("countinubutton", &RaceCountdown::countinubutton);
    type.field("failpanel", &RaceCountdown::failpanel);
    type.field("timerint", &RaceCountdown::timerint);
    type.field("timerfloat", &RaceCountdown::timerfloat);
    type.method("stopcountdown", &RaceCountdown::stopcountdown);
    type.method("startcountdown", &RaceCountdown::startcountdown);
    type.method("countdown", &RaceCountdown::countdown);
}

void RaceCountdown::Start() {
    // Both counters and the label begin from the same number: with timervalu at 30, timerint is
    // 30, timerfloat is 30.0 and the text reads "30".
    timerint = timervalu;
    timerfloat = static_cast<float>(timervalu);
    if (text) text->SetText(std::to_string(timervalu));
    boot::SetActive(countinubutton, true);
    boot::SetActive(failpanel, false);
}

void RaceCountdown::stopcountdown() {
    boot::SetActive(countinubutton, false);
    boot::SetActive(failpanel, true);
}
