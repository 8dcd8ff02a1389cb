/*
 * Holds a label's text and builds its styled runs on demand. Setters only record changes; runs()
 * compares them with what the cache was built from and rebuilds it when needed.
 */
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

PATROL_REFLECT(Text) {
    type.property("text", &Text::text, &Text::SetText);
    type.property("fontSize", &Text::fontSize, &Text::SetFontSize);
    type.property("alignment", &Text::alignment, &Text::SetAlignment);
    type.property("richText", &Text::richText, &Text::SetRichText);
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    runsStale_ = true;
}

void Text::SetFontSize(int size) {
    if (size < 1) {
        Debug::LogError("Text '" + gameObject().path() + "': font size must be at least 1, got " +
                        std::to_string(size));
        return;
    }
    // No stale mark is needed: runs() compares the base style, which includes the size and colour.
    fontSize_ = size;
}

void Text::SetRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    runsStale_ = true;
}

// The returned reference is to the cache, so its contents change when a later call rebuilds it.
const std::vector<TextRun>& Text::runs() const {
    const TextStyle base{color(), fontSize_, false};
    if (!runsStale_ && base == parsedWith_) return runs_;
    if (richText_) {
        ParseRichText(text_, base, runs_);
    } else {
        runs_.clear();
        // Empty text gives no runs, just as it does with markup.
        if (!text_.empty()) runs_.push_back({text_, base.color, base.size, base.bold});
    }
    parsedWith_ = base;
    runsStale_ = false;
    return runs_;
}

std::string Text::visibleText() const {
    std::string visible;
    for (const TextRun& run : runs()) visible += run.text;
    return visible;
}

}  // namespace engine
