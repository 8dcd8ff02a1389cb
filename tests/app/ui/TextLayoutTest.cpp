/*
 * Checks how rich text is broken into lines and placed in a rectangle. Lay parses the markup into
 * runs, lays them out with a made-up font measure and returns both, and the tests read the placed
 * pieces. The fixed measure makes each expected position simple arithmetic that no real font can
 * disturb. Positions are in pixels from the top of the rectangle, with y growing downwards.
 */
#include "app/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

namespace ui_test {
namespace {

using app::ui::PlacedPiece;
using app::ui::TextLayout;
using engine::TextAlignment;

// Every character is half its size wide; the baseline sits at 0.8 of the size.
class FixedMeasure final : public app::ui::TextMeasure {
public:
    // Counts bytes, not characters, so a two-byte é at size 10 measures 10 wide instead of 5.
    float Width(std::string_view text, float size, bool bold) const override {
        return static_cast<float>(text.size()) * size * (bold ? 0.6f : 0.5f);
    }
    float Ascent(float size) const override { return size * 0.8f; }
    float LineHeight(float size) const override { return size; }
};

// Keeps the runs together with the layout, because a piece holds only a run's index and a range
// within its text.
struct Laid {
    std::vector<engine::TextRun> runs;
    TextLayout layout;

    // The pieces' texts, with "|" between lines.
    std::string Lines() const {
        // Pieces on the same baseline are joined with a plus sign. Comparing y alone would not do:
        // a size 20 piece at y 0 and a size 10 piece at y 8 share the baseline 16. Empty lines
        // have no pieces and leave no mark.
        std::string out;
        float lastY = -1;
        for (const PlacedPiece& p : layout.pieces()) {
            if (lastY >= 0 && p.y + p.pixelSize * 0.8f != lastY)
                out += "|";
            else if (lastY >= 0)
                out += "+";
            lastY = p.y + p.pixelSize * 0.8f;  // the baseline
            out += runs[p.run].text.substr(p.begin, p.end - p.begin);
        }
        return out;
    }
    const PlacedPiece& Piece(size_t i) const { return layout.pieces()[i]; }
};

Laid Lay(const std::string& markup, float width, float height = 100, TextAlignment alignment = TextAlignment::UpperLeft,
         float scale = 1) {
    Laid laid;
    engine::ParseRichText(markup, {engine::Color::White(), 10, false}, laid.runs);
    laid.layout.Layout(laid.runs, scale, width, height, alignment, FixedMeasure());
    return laid;
}

TEST(TextLayout, WrapsWordsAtTheWidthAndBreaksOnlyWordsLongerThanALine) {
    struct Case {
        const char* what;
        std::string markup;
        float width;
        std::string lines;
    };
    // At width 40, aaa bbb takes 35, and another space and word would make 55, so ccc wraps. In
    // the case with bold text, xx Bo takes 27 of the 30 and would fit, but the whole word Bold
    // brings it to 37 and moves down in one piece.
    const Case cases[] = {
        {"fits on one line", "aaa bbb", 40, "aaa+bbb"},
        {"wraps between words", "aaa bbb ccc", 40, "aaa+bbb|ccc"},
        {"a word never splits while it fits a line", "aa bbbbbbb", 40, "aa|bbbbbbb"},
        {"a word longer than a line breaks between characters", "abcdefghij", 20, "abcd|efgh|ij"},
        {"a long word after others starts on a line of its own", "x abcdefghij", 20, "x|abcd|efgh|ij"},
        {"one character per line however narrow", "abc", 1, "a|b|c"},
        {"line breaks in the text", "a\n\nb", 100, "a|b"},
        {"no wrapping without a width", "aaa bbb ccc", 0, "aaa+bbb+ccc"},
        {"a word across runs moves as one", "xx <b>Bo</b>ld", 30, "xx|Bo+ld"},
        {"multi-byte characters are not cut", "\xC3\xA9\xC3\xA9\xC3\xA9", 10, "\xC3\xA9|\xC3\xA9|\xC3\xA9"},
    };
    for (const Case& c : cases) EXPECT_EQ(Lay(c.markup, c.width).Lines(), c.lines) << c.what;
}

TEST(TextLayout, EmptyLinesOfTheTextKeepTheirHeight) {
    const Laid laid = Lay("a\n\nb\n", 100);
    EXPECT_EQ(laid.layout.lineCount(), 4u) << "a, the empty line, b, and the empty last line";
    // Piece 1 is b, since the empty line has no piece of its own. Two lines of 10 above it put it
    // at 20.
    EXPECT_FLOAT_EQ(laid.Piece(1).y, 20) << "b sits below the empty line";
    EXPECT_FLOAT_EQ(laid.layout.blockHeight(), 40);
    EXPECT_EQ(Lay("", 100).layout.lineCount(), 0u);
}

TEST(TextLayout, PlacesTheBlockAsTheAlignmentSays) {
    // "ab" is 10 wide and 10 tall in a 100 × 50 rect.
    struct Case {
        TextAlignment alignment;
        float x, y;
    };
    // The space left over is 90 across and 40 down. Centring takes half of each, which gives 45
    // and 20.
    const Case cases[] = {
        {TextAlignment::UpperLeft, 0, 0},   {TextAlignment::UpperCenter, 45, 0},   {TextAlignment::UpperRight, 90, 0},
        {TextAlignment::MiddleLeft, 0, 20}, {TextAlignment::MiddleCenter, 45, 20}, {TextAlignment::MiddleRight, 90, 20},
        {TextAlignment::LowerLeft, 0, 40},  {TextAlignment::LowerCenter, 45, 40},  {TextAlignment::LowerRight, 90, 40},
    };
    for (const Case& c : cases) {
        const Laid laid = Lay("ab", 100, 50, c.alignment);
        EXPECT_FLOAT_EQ(laid.Piece(0).x, c.x) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(laid.Piece(0).y, c.y) << static_cast<int>(c.alignment);
    }
}

TEST(TextLayout, AlignsEachLineByItsWordsNotItsTrailingSpaces) {
    const Laid laid = Lay("aaaa bb ", 25, 100, TextAlignment::UpperRight);
    ASSERT_EQ(laid.Lines(), "aaaa|bb");
    // The words are 20 and 10 wide in a width of 25, which leaves 5 and 15. Counting the trailing
    // spaces would give 0 and 10.
    EXPECT_FLOAT_EQ(laid.Piece(0).x, 5);
    EXPECT_FLOAT_EQ(laid.Piece(1).x, 15);
}

TEST(TextLayout, PiecesOfDifferentSizesShareTheLinesBaseline) {
    const Laid laid = Lay("<size=20>Big</size>small", 0, 100);
    ASSERT_EQ(laid.Lines(), "Big+small");
    EXPECT_FLOAT_EQ(laid.Piece(0).y, 0);
    // The baselines lie 16 and 8 below the tops of the pieces, and the difference of 8 is how far
    // the small one drops.
    EXPECT_FLOAT_EQ(laid.Piece(1).y, 8) << "the small piece drops to the big one's baseline";
    EXPECT_FLOAT_EQ(laid.Piece(1).x, 30);
    EXPECT_FLOAT_EQ(laid.layout.blockHeight(), 20) << "the line is as tall as its tallest piece";
}

TEST(TextLayout, ScalesReferenceSizesToPixels) {
    const Laid laid = Lay("ab", 0, 0, TextAlignment::UpperLeft, 2);
    // Size 10 at scale 2 is 20 px, so each of the two characters is 10 wide.
    EXPECT_FLOAT_EQ(laid.Piece(0).pixelSize, 20);
    EXPECT_FLOAT_EQ(laid.Piece(0).width, 20);
}

}  // namespace
}  // namespace ui_test
