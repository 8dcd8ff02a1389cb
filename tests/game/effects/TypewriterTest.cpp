/*
 * Drives two typewriter components through simulated frames and checks the visible text and the
 * number of tick sounds at chosen moments. Building a Typing enables its element, which starts the
 * typing; RunTo then advances the real clock to an absolute time, so successive calls in a test
 * must rise. The expected times follow one schedule: for TextType the first letter shows at 0.2 s,
 * later ones follow 0.1 s apart, and a letter's tick comes 0.1 s after the letter itself.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/effects/TextType.h"
#include "game/effects/TextTypee.h"
#include "support/TestWorld.h"

// Shows a statement from inside a routine, as a level pushes its objective.
class TypingStatementPusher final : public engine::Behaviour {
    PATROL_OBJECT(TypingStatementPusher, engine::Behaviour);
    engine::Text* line = nullptr;
    void Start() override { StartCoroutine(Push()); }
    engine::Routine Push() {
        co_await engine::WaitForSeconds{0.5f};
        // Typing begins on enabling, so setting the text is not enough: switching the element off
        // and on makes the typewriter take up the new statement. The restart thus happens while
        // this routine is still running.
        line->SetText("PUSHED");
        line->gameObject().SetActive(false);
        line->gameObject().SetActive(true);
    }
};

PATROL_REFLECT(TypingStatementPusher) {}

namespace effects_test {
namespace {

using testing_support::TestWorld;

// A text element carrying a typewriter, typing into itself, with a tick long
// enough that every one-shot is still sounding when counted.
template <class Typewriter>
struct Typing {
    TestWorld tw;
    engine::Text* text = nullptr;
    engine::AudioSource* source = nullptr;
    Typewriter* typewriter = nullptr;

    explicit Typing(const std::string& statement, float timeScale = 1) {
        tw->time().timeScale = timeScale;
        // Everything is built in one Construct call so that the fields assigned after AddComponent
        // are in place when the typewriter is enabled.
        tw->Construct([&] {
            text = &tw->Create<engine::Text>("Statement");
            text->SetText(statement);
            source = text->gameObject().AddComponent<engine::AudioSource>();
            typewriter = text->gameObject().AddComponent<Typewriter>();
            typewriter->objectiveText = text;
            // 80,000 samples at 8000 a second last ten seconds, while the longest run here is
            // four, so no tick ends before it is counted.
            typewriter->ticksound = engine::AudioClip::Create("tick", 1, 8000, std::vector<float>(8000 * 10, 0.1f));
        });
    }
    // Runs frames until the real clock reads `seconds` since the element was enabled.
    void RunTo(double seconds) {
        while (tw->time().realtimeSinceStartup + 1e-6 < seconds) tw.Step();
    }
    size_t ticks() const { return source->oneShotCount(); }
};

// The parameter is the time scale. The same times must hold at 1 and at 0, because typing follows
// the real clock and goes on while the game is paused.
class TextTypePace : public testing::TestWithParam<float> {};

TEST_P(TextTypePace, TenLettersShowByOnePointOneSecondsAndTickTheTenthAtOnePointTwo) {
    Typing<TextType> typing("ABCDEFGHIJ", GetParam());
    EXPECT_EQ(typing.text->text(), "") << "the element is emptied as it is enabled";
    typing.RunTo(0.2);
    EXPECT_EQ(typing.text->text(), "A");
    EXPECT_EQ(typing.ticks(), 0u) << "a letter's tick follows its wait";
    // The tenth letter is due at 0.2 + 9 x 0.1 = 1.1 s, so a sixtieth of a second earlier nine
    // letters show.
    typing.RunTo(1.1 - 1.0 / 60);
    EXPECT_EQ(typing.text->text(), "ABCDEFGHI");
    typing.RunTo(1.1);
    EXPECT_EQ(typing.text->text(), "ABCDEFGHIJ");
    EXPECT_EQ(typing.ticks(), 9u);
    typing.RunTo(1.2);
    EXPECT_EQ(typing.ticks(), 10u);
    typing.RunTo(4);
    EXPECT_EQ(typing.ticks(), 10u);
    EXPECT_EQ(typing.text->text(), "ABCDEFGHIJ") << "the text stays";
}

INSTANTIATE_TEST_SUITE_P(RunningAndPaused, TextTypePace, testing::Values(1.0f, 0.0f));

TEST(TextTypeeTest, TypesAHundredLettersASecond) {
    Typing<TextTypee> typing("ABCDEFGHIJ", 0);
    // Letters come 0.01 s apart here, so the frame is cut to 0.005 s to keep two from falling into
    // one frame. The tenth is due at 0.2 + 9 x 0.01 = 0.29 s and its tick at 0.3 s.
    typing.tw.frameDt = 1.0 / 200;
    typing.RunTo(0.2);
    EXPECT_EQ(typing.text->text(), "A");
    typing.RunTo(0.29);
    EXPECT_EQ(typing.text->text(), "ABCDEFGHIJ");
    typing.RunTo(0.3);
    EXPECT_EQ(typing.ticks(), 10u);
}

TEST(TextTypeeTest, DisablingSilencesTheObjectsSource) {
    Typing<TextTypee> typing("ABC");
    typing.source->SetClip(typing.typewriter->ticksound);
    typing.source->Play();
    typing.typewriter->SetEnabled(false);
    EXPECT_FALSE(typing.source->isPlaying());
}

TEST(TextTypeTest, TypesAStatementShownFromAnotherRoutine) {
    Typing<TextType> typing("");
    typing.tw->Construct([&] { typing.tw->Create<TypingStatementPusher>("Pusher").line = typing.text; });
    // The push comes at 0.5 s plus a frame; the first letter takes 0.2 s more and the other five
    // 0.5 s, which leaves a little over 0.1 s to spare.
    typing.RunTo(0.5 + 1.0 / 60 + 0.2 + 0.6 + 0.05);
    EXPECT_EQ(typing.text->text(), "PUSHED");
}

TEST(TextTypeTest, AnEmptyStatementTypesNothingAndTicksNever) {
    Typing<TextType> typing("");
    typing.RunTo(3);
    EXPECT_EQ(typing.text->text(), "");
    EXPECT_EQ(typing.ticks(), 0u);
}

TEST(TextTypeTest, EachEnablingTypesWhatTheElementHoldsThenFromTheStart) {
    Typing<TextType> typing("OLD STATEMENT");
    typing.RunTo(0.5);
    typing.text->gameObject().SetActive(false);
    typing.text->SetText("NEW");
    typing.text->gameObject().SetActive(true);
    EXPECT_EQ(typing.text->text(), "");
    // Restarted at 0.5 s, N shows at 0.7, E at 0.8 and W at 0.9 s. The thirteen letters of the old
    // statement would have run until 1.4 s, so the later check at 3 s would catch any of them
    // still arriving.
    typing.RunTo(0.5 + 0.2 + 0.2);
    EXPECT_EQ(typing.text->text(), "NEW");
    typing.RunTo(3);
    EXPECT_EQ(typing.text->text(), "NEW") << "the first typing must not carry on";
}

TEST(TextTypeTest, RestartingTheBehaviourAloneDoesNotInterleaveTwoTypings) {
    Typing<TextType> typing("ABCDEFGH");
    // Three letters have shown by now, at 0.2, 0.3 and 0.4 s. Only the component is switched, not
    // its object, and the result must still be the whole statement once, neither cut short nor
    // with letters doubled.
    typing.RunTo(0.45);
    typing.typewriter->SetEnabled(false);
    typing.typewriter->SetEnabled(true);
    typing.RunTo(3);
    EXPECT_EQ(typing.text->text(), "ABCDEFGH");
}

TEST(TextTypeTest, KeepsMultiByteLettersWhole) {
    // Five bytes but three letters: typing byte by byte would show half a letter at 0.2 s and tick
    // five times.
    Typing<TextType> typing("\xC3\xA9t\xC3\xA9");  // été
    typing.RunTo(0.2);
    EXPECT_EQ(typing.text->text(), "\xC3\xA9");
    typing.RunTo(0.5);
    EXPECT_EQ(typing.text->text(), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(typing.ticks(), 3u);
}

}  // namespace
}  // namespace effects_test
