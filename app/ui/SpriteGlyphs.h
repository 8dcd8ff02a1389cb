#pragma once
// Icons for sprites that have no artwork: a sprite whose name says what it
// shows ("coin", "icon_lock", "StarFull", "arrow_left", "settings", "car", ...)
// is drawn as a small vector glyph in its own colours, tinted by the image's
// colour. The name is read as words (split at separators, digits and case
// changes, compared without case); a glyph matches when all of one of its
// names' words are there.

#include <imgui.h>

#include <string_view>

#include "app/ui/DrawSpace.h"
#include "engine/core/Math.h"

namespace app::ui {

enum class Glyph { None, Coin, Lock, Star, ArrowLeft, ArrowRight, Settings, Car, Check, Close, Play, Pause };

Glyph GlyphForSprite(std::string_view sprite);

// Draws into the largest square centred in `box`.
void DrawGlyph(ImDrawList& list, Glyph glyph, const Box& box, const engine::Color& tint);

}  // namespace app::ui
