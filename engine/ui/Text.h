#pragma once
// A label. With richText on (the default) its text is markup (RichText.h) and
// runs() gives the styled pieces to draw; with it off the text shows as is.

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

enum class TextAlignment {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text final : public Graphic {
    PATROL_OBJECT(Text, Graphic);

    Text() : Graphic(Color{0.196f, 0.196f, 0.196f, 1}) {}

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);  // at least 1
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
    bool richText() const { return richText_; }
    void SetRichText(bool on);

    // The text in styled runs, parsed again only after the text or the base
    // style changed.
    const std::vector<TextRun>& runs() const;
    // What a reader sees: the runs' text without the markup.
    std::string visibleText() const;

private:
    std::string text_;
    int fontSize_ = 14;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
    bool richText_ = true;
    mutable std::vector<TextRun> runs_;
    mutable TextStyle parsedWith_;
    mutable bool runsStale_ = true;
};

}  // namespace engine
