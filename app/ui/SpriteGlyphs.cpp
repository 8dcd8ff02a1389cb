/*
 * Turns a sprite's name into a glyph and paints it from simple primitives. GlyphForSprite cuts the
 * name into words and tries a table from the top; DrawGlyph fits a Canvas, which maps coordinates
 * and tints colours, to the box and passes it to the glyph's drawing code. Shapes are painted back
 * to front, so the order of the calls inside a glyph decides what covers what.
 */
#include "app/ui/SpriteGlyphs.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <initializer_list>

#include "app/ui/Theme.h"

namespace app::ui {
namespace {

using engine::Color;

// --- Reading the name ---------------------------------------------------------

constexpr size_t kMaxWords = 8;

// The words are views into the string given to SplitWords, so that string has to outlive them.
struct Words {
    std::array<std::string_view, kMaxWords> words{};
    size_t count = 0;

    bool Has(std::string_view word) const {
        for (size_t i = 0; i < count; ++i) {
            const std::string_view w = words[i];
            if (w.size() != word.size()) continue;
            bool same = true;
            // Only the sprite's side is lowered, so `word` must already be lower case: asking for
            // "Lock" would match nothing.
            for (size_t k = 0; k < w.size() && same; ++k)
                same = std::tolower(static_cast<unsigned char>(w[k])) == word[k];
            if (same) return true;
        }
        return false;
    }
};

enum class CharKind { Separator, Lower, Upper, Digit };

CharKind KindOf(char c) {
    // The cast matters where char is signed: the ctype functions must not be given negative values
    // other than EOF.
    const auto u = static_cast<unsigned char>(c);
    if (std::islower(u)) return CharKind::Lower;
    if (std::isupper(u)) return CharKind::Upper;
    if (std::isdigit(u)) return CharKind::Digit;
    return CharKind::Separator;
}

// A word ends at a separator, at a step from lower to upper case, and between a digit and a
// letter. "StarFull" gives Star and Full, "coin2" gives coin and 2, but "HUDCoin" stays one word
// because no capital in it follows a lower-case letter.
Words SplitWords(std::string_view name) {
    Words out;
    size_t start = 0;
    auto flush = [&](size_t end) {
        // Adjacent separators leave empty stretches, which are skipped; words past kMaxWords are
        // dropped and cannot match.
        if (end > start && out.count < kMaxWords) out.words[out.count++] = name.substr(start, end - start);
    };
    for (size_t i = 0; i < name.size(); ++i) {
        const CharKind kind = KindOf(name[i]);
        if (kind == CharKind::Separator) {
            flush(i);
            start = i + 1;
            continue;
        }
        // A word's first character has no predecessor to compare with. At i = 0 this also keeps
        // name[i - 1] from reading before the string.
        if (i == start) continue;
        const CharKind previous = KindOf(name[i - 1]);
        const bool caseChange = kind == CharKind::Upper && previous == CharKind::Lower;
        const bool digitChange = (kind == CharKind::Digit) != (previous == CharKind::Digit);
        if (caseChange || digitChange) {
            flush(i);
            start = i;
        }
    }
    flush(name.size());
    return out;
}

struct GlyphName {
    Glyph glyph;
    std::array<std::string_view, 2> words;  // every non-empty one must be there
};

// Earlier entries win: "car_lock" is a lock.
constexpr GlyphName kNames[] = {
    {Glyph::Lock, {"lock"}},
    {Glyph::Lock, {"locked"}},
    {Glyph::Lock, {"padlock"}},
    {Glyph::Coin, {"coin"}},
    {Glyph::Coin, {"coins"}},
    {Glyph::Coin, {"cash"}},
    {Glyph::Star, {"star"}},
    {Glyph::Star, {"stars"}},
    {Glyph::ArrowLeft, {"arrow", "left"}},
    {Glyph::ArrowLeft, {"back"}},
    {Glyph::ArrowRight, {"arrow", "right"}},
    {Glyph::ArrowRight, {"next"}},
    {Glyph::Settings, {"settings"}},
    {Glyph::Settings, {"setting"}},
    {Glyph::Settings, {"gear"}},
    {Glyph::Car, {"car"}},
    {Glyph::Car, {"cars"}},
    {Glyph::Car, {"vehicle"}},
    {Glyph::Check, {"check"}},
    {Glyph::Check, {"tick"}},
    {Glyph::Close, {"close"}},
    {Glyph::Close, {"cross"}},
    {Glyph::Play, {"play"}},
    {Glyph::Pause, {"pause"}},
};

// --- Drawing ------------------------------------------------------------------

// Glyph coordinates: -1..1 across the square, y up.
struct Canvas {
    ImDrawList& list;
    ImVec2 centre;
    float half;  // points from the centre to the square's edge
    Color tint;

    // Screen y grows downward, hence the minus: with the centre at (50, 50) and half = 20, the
    // glyph point (0.5, 1) lands on (60, 30).
    ImVec2 P(float x, float y) const { return {centre.x + x * half, centre.y - y * half}; }
    float L(float length) const { return length * half; }
    // The tint multiplies each channel, so a white one keeps the glyph's own colours and an alpha
    // of 0.5 halves theirs.
    ImU32 C(const Color& c) const { return theme::Pack({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}); }

    void Circle(float x, float y, float r, const Color& c) const { list.AddCircleFilled(P(x, y), L(r), C(c), 32); }
    void Ring(float x, float y, float r, float thickness, const Color& c) const {
        list.AddCircle(P(x, y), L(r), C(c), 32, L(thickness));
    }
    void Rect(float x0, float y0, float x1, float y1, const Color& c, float rounding = 0) const {
        // Corners may be given in either order. ImGui takes the top left first, which is the
        // smaller x and the larger glyph y.
        list.AddRectFilled(P(std::min(x0, x1), std::max(y0, y1)), P(std::max(x0, x1), std::min(y0, y1)), C(c),
                           L(rounding));
    }
    // Any winding: ImGui's anti-aliased fill wants clockwise on the screen.
    void Poly(std::initializer_list<ImVec2> glyphPoints, const Color& c) const {
        // Room for eight points at most; the lists passed in here have three or four.
        std::array<ImVec2, 8> points{};
        int n = 0;
        for (ImVec2 p : glyphPoints) points[static_cast<size_t>(n++)] = P(p.x, p.y);
        // Shoelace sum over the screen points. With y growing downward a positive sum is
        // clockwise: (0, 0), (10, 0), (10, 10) gives 100. A negative sum means the points must be
        // reversed, as happens for one of the two mirrored arrow heads.
        float twiceArea = 0;
        for (int i = 0; i < n; ++i) {
            const ImVec2 a = points[static_cast<size_t>(i)], b = points[static_cast<size_t>((i + 1) % n)];
            twiceArea += a.x * b.y - b.x * a.y;
        }
        if (twiceArea < 0) std::reverse(points.begin(), points.begin() + n);
        list.AddConvexPolyFilled(points.data(), n, C(c));
    }
    void Line(std::initializer_list<ImVec2> glyphPoints, float thickness, const Color& c) const {
        std::array<ImVec2, 8> points{};
        int n = 0;
        for (ImVec2 p : glyphPoints) points[static_cast<size_t>(n++)] = P(p.x, p.y);
        list.AddPolyline(points.data(), n, C(c), ImDrawFlags_None, L(thickness));
    }
};

constexpr Color kGold{1.0f, 0.78f, 0.22f, 1};
constexpr Color kGoldDark{0.80f, 0.53f, 0.08f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kTyre{0.08f, 0.09f, 0.11f, 1};
constexpr Color kGreen{0.30f, 0.85f, 0.42f, 1};

// A five-pointed star as kites around its centre, each convex.
void Star(const Canvas& c, float x, float y, float outer, const Color& colour) {
    constexpr float kInner = 0.42f;
    constexpr float kPi = 3.14159265f;
    for (int k = 0; k < 5; ++k) {
        // The first tip points straight up and the others follow every 72 degrees, with a notch 36
        // degrees to each side. Neighbouring kites meet along the line from the centre to a notch.
        // The whole outline is concave, so it could not go through Poly in one piece.
        const float tip = kPi / 2 + static_cast<float>(k) * 2 * kPi / 5;
        const float left = tip + kPi / 5, right = tip - kPi / 5;
        c.Poly({{x, y},
                {x + std::cos(right) * outer * kInner, y + std::sin(right) * outer * kInner},
                {x + std::cos(tip) * outer, y + std::sin(tip) * outer},
                {x + std::cos(left) * outer * kInner, y + std::sin(left) * outer * kInner}},
               colour);
    }
}

void DrawCoin(const Canvas& c) {
    c.Circle(0, 0, 0.95f, kGoldDark);
    // Raised by 0.03 over the larger dark disc, which leaves a rim 0.12 thick at the bottom and
    // 0.06 at the top.
    c.Circle(0, 0.03f, 0.86f, kGold);
    c.Ring(0, 0.03f, 0.64f, 0.07f, kGoldDark);
    Star(c, 0, 0.02f, 0.42f, kGoldDark);
}

void DrawLock(const Canvas& c) {
    // With y growing downward, the angles from pi to 2 pi run from the left over the top to the
    // right, which gives the upper half of the shackle.
    c.list.PathArcTo(c.P(0, 0.2f), c.L(0.42f), 3.14159265f, 2 * 3.14159265f, 24);
    c.list.PathStroke(c.C(theme::kSteel), ImDrawFlags_None, c.L(0.17f));
    c.Rect(-0.42f, 0.2f, -0.25f, 0.05f, theme::kSteel);
    c.Rect(0.25f, 0.2f, 0.42f, 0.05f, theme::kSteel);
    // Painted after the shackle's legs, whose lower ends reach down to 0.05 and vanish behind the
    // body's top edge at 0.12.
    c.Rect(-0.72f, -0.92f, 0.72f, 0.12f, kGold, 0.16f);
    c.Circle(0, -0.3f, 0.15f, theme::kNavy);
    c.Poly({{-0.07f, -0.35f}, {0.07f, -0.35f}, {0.1f, -0.68f}, {-0.1f, -0.68f}}, theme::kNavy);
}

void DrawArrow(const Canvas& c, float direction) {
    const float d = direction;  // -1 points left
    c.Poly({{0.92f * d, 0}, {0.05f * d, -0.75f}, {0.05f * d, 0.75f}}, kWhite);
    // The shaft runs to 0.1, past the head's base at 0.05, so the two overlap and no gap shows
    // between them.
    c.Rect(std::min(-0.82f * d, 0.1f * d), -0.24f, std::max(-0.82f * d, 0.1f * d), 0.24f, kWhite, 0.08f);
}

void DrawGear(const Canvas& c) {
    constexpr int kTeeth = 8;
    constexpr float kPi = 3.14159265f;
    for (int k = 0; k < kTeeth; ++k) {
        const float a = static_cast<float>(k) * 2 * kPi / kTeeth;
        const float ca = std::cos(a), sa = std::sin(a);
        // Turns a point given along and across the tooth by the angle a, so one tooth outline
        // serves all eight.
        auto at = [&](float along, float across) -> ImVec2 {
            return {ca * along - sa * across, sa * along + ca * across};
        };
        c.Poly({at(0.55f, -0.17f), at(0.96f, -0.13f), at(0.96f, 0.13f), at(0.55f, 0.17f)}, theme::kSteelLight);
    }
    // The teeth start at 0.55, well inside this disc of radius 0.72, which joins them into one
    // body. The middle is a navy disc on top, not a real hole.
    c.Circle(0, 0, 0.72f, theme::kSteelLight);
    c.Circle(0, 0, 0.3f, theme::kNavy);
}

void DrawCar(const Canvas& c) {
    // The cabin's foot at 0.08 lies below the body's top edge at 0.12, so the body has to be
    // painted later to hide the join.
    c.Poly({{-0.5f, 0.08f}, {0.48f, 0.08f}, {0.28f, 0.5f}, {-0.32f, 0.5f}}, kWhite);
    c.Poly({{-0.4f, 0.12f}, {-0.05f, 0.12f}, {-0.05f, 0.42f}, {-0.27f, 0.42f}}, theme::kNavy);
    c.Poly({{0.03f, 0.12f}, {0.38f, 0.12f}, {0.22f, 0.42f}, {0.03f, 0.42f}}, theme::kNavy);
    c.Rect(-0.22f, 0.5f, 0, 0.64f, theme::kRed, 0.04f);
    c.Rect(0, 0.5f, 0.22f, 0.64f, theme::kBlue, 0.04f);
    c.Rect(-0.96f, -0.42f, 0.96f, 0.12f, theme::kBlue, 0.14f);
    c.Rect(-0.96f, -0.2f, 0.96f, -0.1f, kWhite);
    for (float x : {-0.55f, 0.55f}) {
        c.Circle(x, -0.42f, 0.25f, kTyre);
        c.Circle(x, -0.42f, 0.1f, theme::kSteelLight);
    }
}

void DrawPause(const Canvas& c) {
    c.Rect(-0.55f, -0.75f, -0.15f, 0.75f, kWhite, 0.1f);
    c.Rect(0.15f, -0.75f, 0.55f, 0.75f, kWhite, 0.1f);
}

}  // namespace

Glyph GlyphForSprite(std::string_view sprite) {
    const Words words = SplitWords(sprite);
    if (words.count == 0) return Glyph::None;
    for (const GlyphName& name : kNames) {
        bool all = true;
        // An empty second slot counts as matched, which is how one-word entries work. "arrow_left"
        // needs both of its words, and a bare "arrow" finds no entry.
        for (std::string_view w : name.words) all = all && (w.empty() || words.Has(w));
        if (all) return name.glyph;
    }
    return Glyph::None;
}

void DrawGlyph(ImDrawList& list, Glyph glyph, const Box& box, const Color& tint) {
    // Half the shorter side: a box of 40 by 24 gives half = 12, a square of 24 in its middle.
    const Canvas c{list, box.center(), std::min(box.width(), box.height()) * 0.5f, tint};
    // A box with no width or height, or a negative one, draws nothing.
    if (c.half <= 0) return;
    switch (glyph) {
        case Glyph::None:
            return;
        case Glyph::Coin:
            return DrawCoin(c);
        case Glyph::Lock:
            return DrawLock(c);
        case Glyph::Star:
            // The star reaches 1 above its centre but only about 0.81 below, so it is lowered a
            // little to sit nearer the middle.
            return Star(c, 0, -0.06f, 1, kGold);
        case Glyph::ArrowLeft:
            return DrawArrow(c, -1);
        case Glyph::ArrowRight:
            return DrawArrow(c, 1);
        case Glyph::Settings:
            return DrawGear(c);
        case Glyph::Car:
            return DrawCar(c);
        case Glyph::Check:
            return c.Line({{-0.72f, 0.02f}, {-0.22f, -0.5f}, {0.76f, 0.58f}}, 0.24f, kGreen);
        case Glyph::Close:
            c.Line({{-0.65f, -0.65f}, {0.65f, 0.65f}}, 0.24f, theme::kRed);
            return c.Line({{-0.65f, 0.65f}, {0.65f, -0.65f}}, 0.24f, theme::kRed);
        case Glyph::Play:
            return c.Poly({{-0.5f, 0.78f}, {0.82f, 0}, {-0.5f, -0.78f}}, kWhite);
        case Glyph::Pause:
            return DrawPause(c);
    }
}

}  // namespace app::ui
