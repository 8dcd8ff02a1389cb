#pragma once
// Rich-text markup: <color=…>, <size=N> and <b>, each closed by its </…> tag.
//
//   <color=#RRGGBB>  <color=#RRGGBBAA>  <color=red>  (named: the HTML basic set
//   plus orange, brown, darkblue, lightblue; a value may be "quoted")
//   <size=N>  N a whole number of pixels, 1 to 9999
//   <b>
//
// Tag names and colour names are case-insensitive. Each kind keeps its own
// stack, so </b> ends bold even inside a <color> opened after it. A tag that is
// unknown or malformed, and a closing tag with nothing of its kind open, is
// shown as literal text. A tag left open runs to the end. Adjacent text of one
// style forms one run; runs are never empty.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TextStyle {
    Color color;
    int size = 14;
    bool bold = false;
    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;
    Color color;
    int size = 14;
    bool bold = false;
    TextStyle style() const { return {color, size, bold}; }
    bool operator==(const TextRun&) const = default;
};

// Replaces `runs` with the runs of `markup` on top of `base`; reuses its storage.
void ParseRichText(std::string_view markup, const TextStyle& base, std::vector<TextRun>& runs);
std::vector<TextRun> ParseRichText(std::string_view markup, const TextStyle& base);

// "#RRGGBB", "#RRGGBBAA" or a colour name; nothing when it is none of them.
std::optional<Color> ParseRichTextColor(std::string_view value);

}  // namespace engine
