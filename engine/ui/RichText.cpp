/*
 * Splits markup into styled runs in one pass. ParseRichText cuts the input at angle brackets,
 * StyleStack decides whether each candidate tag is valid and tracks the open ones, and Append
 * writes text in the style then in force, merging it with the previous run where it can. A
 * rejected tag is not an error: its characters go out as ordinary text. Colour values go through
 * ParseRichTextColor, which also serves callers outside the parser.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>

namespace engine {
namespace {

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<Color> ParseHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 1, so a six-digit colour comes out opaque.
    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i < hex.size(); i += 2) {
        // The length is 6 or 8 here, so i + 1 is always in range.
        const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The digits "80" give 8 * 16 + 0 = 128, stored as about 0.502.
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

struct NamedColor {
    std::string_view name;
    std::string_view hex;
};

constexpr NamedColor kNamedColors[] = {
    {"aqua", "00ffff"},      {"black", "000000"},   {"blue", "0000ff"},    {"brown", "a52a2a"},  {"cyan", "00ffff"},
    {"darkblue", "0000a0"},  {"fuchsia", "ff00ff"}, {"green", "008000"},   {"grey", "808080"},   {"gray", "808080"},
    {"lightblue", "add8e6"}, {"lime", "00ff00"},    {"magenta", "ff00ff"}, {"maroon", "800000"}, {"navy", "000080"},
    {"olive", "808000"},     {"orange", "ffa500"},  {"purple", "800080"},  {"red", "ff0000"},    {"silver", "c0c0c0"},
    {"teal", "008080"},      {"white", "ffffff"},   {"yellow", "ffff00"},
};

std::string_view Unquote(std::string_view value) {
    // The length check keeps a lone quote character from counting as both the opening and the
    // closing quote.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

std::optional<int> ParseSize(std::string_view value) {
    value = Unquote(value);
    int size = 0;
    // from_chars stops at the first character that is not a digit, so "12px" yields 12 with end
    // short of the input; comparing end below rejects it. An overflowing number is reported
    // through error.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    if (value.empty() || value.front() == '-' || value.front() == '+' || error != std::errc() ||
        end != value.data() + value.size() || size < 1 || size > 9999)
        return std::nullopt;
    return size;
}

// The open tags, one stack per kind; the style in force is the top of each.
class StyleStack {
public:
    // Keeps a reference to base, which must outlive the stack.
    explicit StyleStack(const TextStyle& base) : base_(base) {}

    TextStyle current() const {
        // The base style can only be added to: when it is bold, no closing tag makes the text
        // regular.
        return {colors_.empty() ? base_.color : colors_.back(), sizes_.empty() ? base_.size : sizes_.back(),
                base_.bold || bold_ > 0};
    }

    // Applies the tag between '<' and '>'; false when it is to be shown as text.
    bool Apply(std::string_view tag) {
        // Bold needs only a depth count, since its tags carry no value. After two opening tags,
        // one closing tag leaves the text bold.
        if (EqualsIgnoreCase(tag, "b")) return ++bold_, true;
        if (EqualsIgnoreCase(tag, "/b")) return bold_ > 0 ? (--bold_, true) : false;
        if (EqualsIgnoreCase(tag, "/color")) return Pop(colors_);
        if (EqualsIgnoreCase(tag, "/size")) return Pop(sizes_);
        const size_t equals = tag.find('=');
        // Names and values are compared without trimming, so "color = red" is not a tag.
        if (equals == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, equals), value = tag.substr(equals + 1);
        if (EqualsIgnoreCase(name, "color")) {
            const auto color = ParseRichTextColor(value);
            // Pushed only when the value parses. A rejected opening tag leaves the stack as it
            // was, so its closing tag may end an outer colour or be shown as text.
            if (color) colors_.push_back(*color);
            return color.has_value();
        }
        if (EqualsIgnoreCase(name, "size")) {
            const auto size = ParseSize(value);
            if (size) sizes_.push_back(*size);
            return size.has_value();
        }
        return false;
    }

private:
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }

    const TextStyle& base_;
    std::vector<Color> colors_;
    std::vector<int> sizes_;
    int bold_ = 0;
};

// Here used counts the runs written by this parse, while runs may still hold more from an earlier
// one; only entries below used are valid.
void Append(std::vector<TextRun>& runs, size_t& used, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    // Merging by style joins text across tags that had no effect: "a<b></b>c" becomes the single
    // run "ac".
    if (used > 0 && runs[used - 1].style() == style) {
        runs[used - 1].text.append(text);
        return;
    }
    // Reuse a run left from an earlier parse: its string keeps its capacity.
    if (used == runs.size()) runs.emplace_back();
    TextRun& run = runs[used++];
    run.text.assign(text);
    run.color = style.color;
    run.size = style.size;
    run.bold = style.bold;
}

}  // namespace

std::optional<Color> ParseRichTextColor(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1));
    for (const NamedColor& named : kNamedColors)
        if (EqualsIgnoreCase(value, named.name)) return ParseHex(named.hex);
    return std::nullopt;
}

// The markup must not point into the strings of runs, which are overwritten while it is still
// being read.
void ParseRichText(std::string_view markup, const TextStyle& base, std::vector<TextRun>& runs) {
    StyleStack styles(base);
    size_t used = 0;
    size_t i = 0;
    while (i < markup.size()) {
        const size_t open = markup.find('<', i);
        if (open == std::string_view::npos) {
            Append(runs, used, markup.substr(i), styles.current());
            break;
        }
        // The text before the tag is written before Apply changes the style. For "a<b>c" that
        // gives a regular "a", then a bold "c".
        Append(runs, used, markup.substr(i, open - i), styles.current());
        const size_t close = markup.find('>', open + 1);
        // Without a closing bracket no further tag can exist, so the whole rest is text.
        if (close == std::string_view::npos) {
            Append(runs, used, markup.substr(open), styles.current());
            break;
        }
        // In "1 < 2 <b>x</b>" the first candidate is " 2 <b", which fails; the scan resumes just
        // after the first bracket and then finds the real bold tag.
        if (styles.Apply(markup.substr(open + 1, close - open - 1))) {
            i = close + 1;
        } else {
            // Only the '<' is literal: a real tag may start right after it.
            Append(runs, used, markup.substr(open, 1), styles.current());
            i = open + 1;
        }
    }
    // Drops runs left over from a longer earlier parse.
    runs.resize(used);
}

std::vector<TextRun> ParseRichText(std::string_view markup, const TextStyle& base) {
    std::vector<TextRun> runs;
    ParseRichText(markup, base, runs);
    return runs;
}

}  // namespace engine
