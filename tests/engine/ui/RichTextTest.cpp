/*
 * Checks how markup text becomes a list of runs, each with its own text, colour, size and bold
 * flag. The table feeds single strings to the parser with a fixed base style and compares the
 * whole run list, so a wrong split fails as surely as a wrong colour. Further tests cover the
 * parser form that fills a caller's list, and the Text widget, whose runs must follow its own
 * colour, size and rich text switch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace ui_test {
namespace {

using engine::Color;
using engine::TextRun;
using engine::TextStyle;

const Color kBase{0.2f, 0.2f, 0.2f, 1};
const Color kRed{1, 0, 0, 1};
const Color kYellow{1, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};
// The channels are bytes divided by 255: 0B is 11, hence 11 / 255. The alpha is 1 because the six
// digit form names none.
const Color kPrize{0, 1, 11 / 255.0f, 1};  // #00FF0B
const TextStyle kStyle{kBase, 14, false};

// Repeats the values of kStyle, so it describes text that no tag has touched. A change to kStyle
// has to be made here and in the defaults of Styled as well.
TextRun Plain(std::string text) {
    return {std::move(text), kBase, 14, false};
}
TextRun Styled(std::string text, Color color, int size = 14, bool bold = false) {
    return {std::move(text), color, size, bold};
}

struct RichCase {
    const char* label;
    const char* markup;
    std::vector<TextRun> expected;
};

class RichTextTest : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextTest, ParsesIntoRuns) {
    EXPECT_EQ(engine::ParseRichText(GetParam().markup, kStyle), GetParam().expected);
}

// Closing a tag brings back the value from before it: in "Nested", c has size 24 and d is back at
// 14 but still red. A tag that can't be read stays in the text and joins its neighbours, so
// "BadSizesAreLiteral" gives a single run. Neighbouring text of equal style is also one run, as
// "ab" shows.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextTest,
    ::testing::Values(RichCase{"NoMarkup", "Patrol", {Plain("Patrol")}}, RichCase{"Empty", "", {}},
                      RichCase{"Bold", "<b>Go</b> now", {Styled("Go", kBase, 14, true), Plain(" now")}},
                      RichCase{"Nested",
                               "a<color=red>b<size=24>c</size>d</color>e",
                               {Plain("a"), Styled("b", kRed), Styled("c", kRed, 24), Styled("d", kRed), Plain("e")}},
                      RichCase{"BonusLabel",
                               "1 250 <color=yellow><size=24>+300</size></color>",
                               {Plain("1 250 "), Styled("+300", kYellow, 24)}},
                      RichCase{"PrizeInBoldGreen",
                               "Won <color=#00FF0B><b>Free Spin.</b></color>",
                               {Plain("Won "), Styled("Free Spin.", kPrize, 14, true)}},
                      RichCase{"HexWithAlpha", "<color=#FF000080>x</color>", {Styled("x", {1, 0, 0, 128 / 255.0f})}},
                      RichCase{"CaseAndQuotes", "<COLOR=\"Blue\">x</Color>", {Styled("x", kBlue)}},
                      RichCase{"UnknownTagIsLiteral", "<i>hi</i>", {Plain("<i>hi</i>")}},
                      RichCase{"BadHexIsLiteral", "<color=#GG0000>x</color>", {Plain("<color=#GG0000>x</color>")}},
                      RichCase{"ShortHexIsLiteral", "<color=#F00>x", {Plain("<color=#F00>x")}},
                      RichCase{"UnknownColourIsLiteral", "<color=mauve>x", {Plain("<color=mauve>x")}},
                      RichCase{"BadSizesAreLiteral",
                               "<size=abc>a<size=0>b<size=-3>c<size=>d",
                               {Plain("<size=abc>a<size=0>b<size=-3>c<size=>d")}},
                      RichCase{"UnclosedRunsToTheEnd",
                               "<b>left <size=20>open",
                               {Styled("left ", kBase, 14, true), Styled("open", kBase, 20, true)}},
                      RichCase{"StrayClosingIsLiteral", "a</b>c</size>", {Plain("a</b>c</size>")}},
                      RichCase{"LessThanWithoutTag", "3 < 4", {Plain("3 < 4")}},
                      RichCase{"LessThanBeforeATag", "<<b>x</b>", {Plain("<"), Styled("x", kBase, 14, true)}},
                      RichCase{"EmptyTagsLeaveOneRun", "a<b></b>b", {Plain("ab")}},
                      // Each kind closes on its own: </b> ends bold inside a colour opened after it.
                      RichCase{"Misnested",
                               "<b>x<color=red>y</b>z</color>",
                               {Styled("x", kBase, 14, true), Styled("y", kRed, 14, true), Styled("z", kRed)}},
                      RichCase{"InnerColourWins",
                               "<color=red>a<color=blue>b</color>c</color>",
                               {Styled("a", kRed), Styled("b", kBlue), Styled("c", kRed)}}),
    [](const auto& info) { return std::string(info.param.label); });

// The second call must replace what the list holds. If it appended, the three runs of the first
// call would still stand before "plain".
TEST(RichText, ReparsingReusesTheRunList) {
    std::vector<TextRun> runs;
    engine::ParseRichText("<b>a</b>b<color=red>c</color>", kStyle, runs);
    ASSERT_EQ(runs.size(), 3u);
    engine::ParseRichText("plain", kStyle, runs);
    EXPECT_EQ(runs, std::vector<TextRun>{Plain("plain")});
}

// Size and colour are set after the text, so the runs have to reflect the current style and not
// the one in force when SetText was called.
TEST_F(UiFixture, TextRunsFollowItsStyleAndRichTextFlag) {
    auto& label = tw->Create<engine::Text>("Label");
    label.SetText("<b>5</b> coins");
    label.SetFontSize(20);
    label.SetColor(kBlue);
    EXPECT_EQ(label.runs(), (std::vector<TextRun>{Styled("5", kBlue, 20, true), Styled(" coins", kBlue, 20)}));
    EXPECT_EQ(label.visibleText(), "5 coins");

    // With the switch off, the tags are ordinary characters, and the "5" loses its bold because
    // nothing is parsed.
    label.SetRichText(false);
    EXPECT_EQ(label.runs(), std::vector<TextRun>{Styled("<b>5</b> coins", kBlue, 20)});

    // A size below 1 is refused and logged, and the earlier 20 stays in force.
    label.SetFontSize(0);
    EXPECT_EQ(label.fontSize(), 20);
    EXPECT_TRUE(tw.LogContains("Text 'Label': font size must be at least 1, got 0"));
}

}  // namespace
}  // namespace ui_test
