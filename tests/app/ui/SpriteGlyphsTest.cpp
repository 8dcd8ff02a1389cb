/*
 * Checks that a sprite's name is matched to a glyph by whole words, whatever their case, and that
 * a name with no telling word gives none.
 */
#include "app/ui/SpriteGlyphs.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using app::ui::Glyph;
using app::ui::GlyphForSprite;

TEST(SpriteGlyphs, ReadsTheWordsOfASpriteName) {
    struct Case {
        const char* sprite;
        Glyph glyph;
    };
    // Underscores, hyphens, spaces, digits and a capital after small letters all end a word, so
    // CoinIcon and star3 match but scar does not contain the word car. An arrow needs its
    // direction: neither arrow nor left is enough alone.
    const Case cases[] = {
        {"coin", Glyph::Coin},
        {"icon_coin", Glyph::Coin},
        {"CoinIcon", Glyph::Coin},
        {"COINS-2", Glyph::Coin},
        {"lock", Glyph::Lock},
        {"car_locked", Glyph::Lock},  // a locked car shows the lock
        {"star3", Glyph::Star},
        {"StarFull", Glyph::Star},
        {"arrow_left", Glyph::ArrowLeft},
        {"btn back", Glyph::ArrowLeft},
        {"ArrowRight", Glyph::ArrowRight},
        {"settings", Glyph::Settings},
        {"car", Glyph::Car},
        {"police_car_02", Glyph::Car},
        {"tick", Glyph::Check},
        {"close_button", Glyph::Close},
        {"play", Glyph::Play},
        {"pause", Glyph::Pause},
        // Words, not letters: none of these names a glyph.
        {"scar", Glyph::None},
        {"unlock", Glyph::None},
        {"arrow", Glyph::None},
        {"left_panel", Glyph::None},
        {"bg_gradient", Glyph::None},
        {"", Glyph::None},
        {"___", Glyph::None},
    };
    for (const Case& c : cases) EXPECT_EQ(GlyphForSprite(c.sprite), c.glyph) << "'" << c.sprite << "'";
}

}  // namespace
}  // namespace ui_test
