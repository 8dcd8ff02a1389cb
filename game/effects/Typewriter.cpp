/*
 * Types a statement against a running deadline that grows by the pace's delays and is not reset to
 * the current time. TypeOut advances the deadline, and WaitForRealTimeReached yields frames until
 * RealNow gets there.
 */
#include "game/effects/Typewriter.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"

namespace effects {
namespace {

// A frame clock summed from 1/60 s steps lands a hair below round times.
constexpr double kClockSlack = 1e-6;

// The lead byte tells the length: 0xC3 gives 2, 0xE2 gives 3. A stray continuation byte counts as
// 1, and a sequence cut off by the end is shortened to the bytes left.
size_t CharacterLength(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (at + length > text.size()) length = text.size() - at;
    return length;
}

}  // namespace

double RealNow() {
    engine::World* world = engine::World::Current();
    return world ? world->time().realtimeSinceStartup : 0;
}

engine::Routine WaitForRealTimeReached(double until) {
    while (RealNow() + kClockSlack < until) co_await engine::NextFrame{};
}

engine::Routine TypeOut(engine::Ref<engine::Text> target, engine::Ref<engine::AudioSource> source,
                        std::shared_ptr<engine::AudioClip> tick, std::string statement, TypewriterPace pace) {
    if (target) target->SetText("");
    double due = RealNow() + pace.startDelay;
    co_await WaitForRealTimeReached(due);
    std::string shown;
    for (size_t at = 0; at < statement.size();) {
        const size_t length = CharacterLength(statement, at);
        shown.append(statement, at, length);
        at += length;
        if (target) target->SetText(shown);
        // With 0.1 s a letter, a 0.25 s frame passes two deadlines, and the text catches up.
        due += pace.letterDelay;
        co_await WaitForRealTimeReached(due);
        if (source && tick && source->isActiveAndEnabled()) source->PlayOneShot(tick);
    }
    due += pace.endDelay;
    co_await WaitForRealTimeReached(due);
}

}  // namespace effects
