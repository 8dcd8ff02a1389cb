#pragma once
// Lays the styled runs of a Text out in its rect: words wrap at the rect's
// width (a word longer than a line breaks between characters), line breaks
// in the text start a new line, pieces of different sizes on one line share
// a baseline, and the block sits in the rect as the alignment asks (it may
// overflow the rect; nothing is cut). Positions are pixels from the rect's
// top-left corner, y down, as they are drawn. Reuses its storage, so laying
// out the same texts every frame allocates nothing.

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace app::ui {

// Font metrics in pixels, for text of `pixelSize` pixels.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual float Width(std::string_view text, float pixelSize, bool bold) const = 0;
    // From a line's top down to its baseline.
    virtual float Ascent(float pixelSize) const = 0;
    virtual float LineHeight(float pixelSize) const = 0;
};

struct PlacedPiece {
    size_t run = 0;             // index into the runs
    size_t begin = 0, end = 0;  // bytes of that run's text
    float x = 0, y = 0;         // top-left of the piece
    float width = 0;
    float pixelSize = 0;
};

class TextLayout {
public:
    // `scale` turns the runs' sizes (reference pixels) into pixels; a `width`
    // of 0 or less never wraps.
    void Layout(std::span<const engine::TextRun> runs, float scale, float width, float height,
                engine::TextAlignment alignment, const TextMeasure& measure);

    std::span<const PlacedPiece> pieces() const { return pieces_; }
    size_t lineCount() const { return lines_.size(); }
    float blockHeight() const { return blockHeight_; }

private:
    struct Line {
        size_t firstPiece = 0;
        float width = 0;  // to the end of its last word
        float ascent = 0;
        float height = 0;
    };
    struct Fragment {  // a word's part within one run
        size_t run, begin, end;
        float width;
    };

    void Reset(const TextMeasure& measure, float width);
    void PlaceWord(std::span<const engine::TextRun> runs);
    void PlaceBroken(std::span<const engine::TextRun> runs, const Fragment& fragment);
    void AddPiece(size_t run, size_t begin, size_t end, float width, float pixelSize);
    void EndLine(float emptyLineSize);
    void Align(engine::TextAlignment alignment, float width, float height);

    const TextMeasure* measure_ = nullptr;
    float wrapWidth_ = 0;
    float scale_ = 1;
    float x_ = 0;  // pen on the current line
    bool lineHasWord_ = false;
    bool paragraphStart_ = true;  // at the text's start or just after a line break in it
    float blockHeight_ = 0;
    Line line_;
    std::vector<PlacedPiece> pieces_;
    std::vector<Line> lines_;
    std::vector<Fragment> word_;  // the word being gathered, across runs
};

}  // namespace app::ui
