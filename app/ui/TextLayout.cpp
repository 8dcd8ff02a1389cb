/*
 * Breaks runs of text into placed pieces and lines in one pass. Layout scans for words, spaces and
 * line breaks; fragments wait in word_ until PlaceWord puts them on the line, wrapping or
 * splitting them, and EndLine closes it. Align comes last because it needs finished line widths
 * and heights. PlaceWord must run before spaces move x_ or a line ends, or the waiting word would
 * land in the wrong place.
 */
#include "app/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace app::ui {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t';
}

size_t NextCodePoint(std::string_view text, size_t i) {
    ++i;
    while (i < text.size() && engine::utf8::IsContinuation(text[i])) ++i;
    return i;
}

// Fractions of the free space left of and above the block.
std::pair<float, float> AlignmentFractions(engine::TextAlignment alignment) {
    // Reads the enum as three rows of three columns: value 5 is column 2 in row 1 and gives (1,
    // 0.5), all the free space to the left and half of it above.
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace

void TextLayout::Reset(const TextMeasure& measure, float width) {
    measure_ = &measure;
    wrapWidth_ = width;
    x_ = 0;
    lineHasWord_ = false;
    paragraphStart_ = true;
    blockHeight_ = 0;
    line_ = {};
    pieces_.clear();
    lines_.clear();
    word_.clear();
}

void TextLayout::Layout(std::span<const engine::TextRun> runs, float scale, float width, float height,
                        engine::TextAlignment alignment, const TextMeasure& measure) {
    Reset(measure, width);
    scale_ = scale;
    float lastSize = runs.empty() ? 0 : static_cast<float>(runs.front().size) * scale;
    for (size_t r = 0; r < runs.size(); ++r) {
        const engine::TextRun& run = runs[r];
        const std::string_view text = run.text;
        const float size = static_cast<float>(run.size) * scale;
        lastSize = size;
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                PlaceWord(runs);
                EndLine(size);
                paragraphStart_ = true;
                ++i;
            } else if (IsSpace(text[i])) {
                PlaceWord(runs);
                size_t j = i;
                while (j < text.size() && IsSpace(text[j])) ++j;
                // Spaces a wrap moved to a line's start are dropped; the text's
                // own leading spaces (and those after a line break) stay.
                if (lineHasWord_ || paragraphStart_) x_ += measure_->Width(text.substr(i, j - i), size, run.bold);
                i = j;
            } else {
                size_t j = i;
                while (j < text.size() && text[j] != '\n' && !IsSpace(text[j])) ++j;
                // A word may cross runs: a bold "foo" directly followed by a plain "bar" leaves
                // two fragments waiting, so they are measured and wrapped as one word.
                word_.push_back({r, i, j, measure_->Width(text.substr(i, j - i), size, run.bold)});
                i = j;
            }
        }
    }
    PlaceWord(runs);
    // The last line is closed even when it is empty: "a\n" makes two lines, the second with the
    // height of lastSize.
    if (!runs.empty()) EndLine(lastSize);
    Align(alignment, width, height);
}

void TextLayout::PlaceWord(std::span<const engine::TextRun> runs) {
    if (word_.empty()) return;
    float total = 0;
    for (const Fragment& f : word_) total += f.width;
    const bool wraps = wrapWidth_ > 0;
    // With a wrap width of 100 and x_ at 70, a word of 40 ends the line and starts the next one. A
    // word of 120 still does not fit there, so the test below sends it to PlaceBroken.
    if (wraps && lineHasWord_ && x_ + total > wrapWidth_) EndLine(0);
    if (wraps && x_ + total > wrapWidth_) {
        for (const Fragment& f : word_) PlaceBroken(runs, f);
    } else {
        for (const Fragment& f : word_)
            AddPiece(f.run, f.begin, f.end, f.width, static_cast<float>(runs[f.run].size) * scale_);
    }
    word_.clear();
}

void TextLayout::PlaceBroken(std::span<const engine::TextRun> runs, const Fragment& fragment) {
    const engine::TextRun& run = runs[fragment.run];
    const std::string_view text = run.text;
    const float size = static_cast<float>(run.size) * scale_;
    size_t begin = fragment.begin;
    float width = 0;
    for (size_t i = fragment.begin; i < fragment.end;) {
        const size_t next = NextCodePoint(text, i);
        const float glyph = measure_->Width(text.substr(i, next - i), size, run.bold);
        // At least one character per line, however narrow the rect.
        if (x_ + width + glyph > wrapWidth_ && (width > 0 || lineHasWord_)) {
            // The width is 0 when an earlier fragment of the same word already filled the line;
            // then there is no piece to add, only a line to end.
            if (width > 0) AddPiece(fragment.run, begin, i, width, size);
            EndLine(0);
            begin = i;
            width = 0;
        }
        width += glyph;
        i = next;
    }
    if (width > 0) AddPiece(fragment.run, begin, fragment.end, width, size);
}

void TextLayout::AddPiece(size_t run, size_t begin, size_t end, float width, float pixelSize) {
    // y stays 0 for now, since a later and larger piece can still raise the line's ascent; Align
    // fills it in.
    pieces_.push_back({run, begin, end, x_, 0, width, pixelSize});
    x_ += width;
    // Updated only when a piece is added, so trailing spaces do not count when the line is
    // aligned.
    line_.width = x_;
    line_.ascent = std::max(line_.ascent, measure_->Ascent(pixelSize));
    line_.height = std::max(line_.height, measure_->LineHeight(pixelSize));
    lineHasWord_ = true;
}

void TextLayout::EndLine(float emptyLineSize) {
    if (pieces_.size() == line_.firstPiece) {
        // A line with no word (an empty line of the text) keeps its height.
        line_.ascent = measure_->Ascent(emptyLineSize);
        line_.height = measure_->LineHeight(emptyLineSize);
        line_.width = 0;
    }
    lines_.push_back(line_);
    line_ = {};
    // A line's pieces run from its firstPiece up to the next line's, which is how Align finds
    // them.
    line_.firstPiece = pieces_.size();
    x_ = 0;
    lineHasWord_ = false;
    paragraphStart_ = false;
}

void TextLayout::Align(engine::TextAlignment alignment, float width, float height) {
    const auto [fx, fy] = AlignmentFractions(alignment);
    float total = 0;
    for (const Line& l : lines_) total += l.height;
    blockHeight_ = total;
    // Goes negative when the text is taller than the rect: a height of 50, a total of 80 and fy =
    // 0.5 give -15, so it sticks out equally at both ends.
    float top = (height - total) * fy;
    for (size_t l = 0; l < lines_.size(); ++l) {
        const Line& line = lines_[l];
        const size_t end = l + 1 < lines_.size() ? lines_[l + 1].firstPiece : pieces_.size();
        // A line of 120 centred in a width of 200 starts at 40. Without a width the line is placed
        // around x = 0, so a right-aligned one starts at -120.
        const float left = width > 0 ? (width - line.width) * fx : -line.width * fx;
        for (size_t p = line.firstPiece; p < end; ++p) {
            PlacedPiece& piece = pieces_[p];
            piece.x += left;
            // Puts pieces of different sizes on one baseline: in a line with ascent 20, a piece
            // with ascent 12 starts 8 below the line's top.
            piece.y = top + line.ascent - measure_->Ascent(piece.pixelSize);
        }
        top += line.height;
    }
}

}  // namespace app::ui
