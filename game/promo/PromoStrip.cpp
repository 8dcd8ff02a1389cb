/*
 * Fills a screen's promotion tiles from the PromoManager singleton by polling its version number.
 * OnEnable asks the manager to refresh and forgets the version last drawn; LateUpdate compares
 * versions and calls Show when they differ. Show rewrites the texts and tiles from the catalogue.
 * Pictures are passed by name: the pixels are registered with the world's SpriteImages under the
 * name PictureSprite builds, and the Image is then given that name.
 */
#include "game/promo/PromoStrip.h"

#include "engine/ui/Image.h"
#include "engine/ui/SpriteImages.h"
#include "engine/ui/Text.h"
#include "game/boot/SceneRefs.h"
#include "game/promo/PromoCache.h"
#include "game/promo/PromoManager.h"

PATROL_REFLECT(PromoStrip) {
    type.field("headline", &PromoStrip::headline);
    type.field("tagline", &PromoStrip::tagline);
    type.field("tiles", &PromoStrip::tiles);
    type.field("titles", &PromoStrip::titles);
    type.field("texts", &PromoStrip::texts);
    type.field("pictures", &PromoStrip::pictures);
    type.field("initials", &PromoStrip::initials);
    type.method("OpenTile", &PromoStrip::OpenTile);
}

namespace {

// Panels for pictures still on their way, one colour per tile.
constexpr engine::Color kPlaceholders[] = {
    {0.16f, 0.42f, 0.86f, 1}, {0.86f, 0.36f, 0.18f, 1}, {0.2f, 0.62f, 0.34f, 1}, {0.56f, 0.3f, 0.8f, 1}};

// The lists beside `tiles` may be shorter than it, so a missing slot reads as null and the caller
// skips it.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

// Skips leading spaces and takes the first character with all its bytes: a lead byte of 0xC3 is
// below 0xE0, so two bytes are returned. An empty or all-space title gives "?".
std::string Initial(const std::string& title) {
    for (size_t i = 0; i < title.size(); ++i) {
        const auto c = static_cast<unsigned char>(title[i]);
        if (c == ' ') continue;
        // A whole UTF-8 letter.
        size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        return title.substr(i, length);
    }
    return "?";
}

}  // namespace

std::string PromoStrip::PictureSprite(const std::string& imageAddress) {
    return "promo:" + promo::PromoCache::FileFor(imageAddress);
}

// Showing the strip asks for a fresh catalogue (a no-op while one is on its way).
void PromoStrip::OnEnable() {
    if (PromoManager* manager = PromoManager::instance.get()) manager->Refresh();
    // Forces a redraw at the next LateUpdate, provided the manager's version is not 0 itself.
    shown_ = 0;
}

void PromoStrip::LateUpdate() {
    const PromoManager* manager = PromoManager::instance.get();
    if (!manager || manager->version() == shown_) return;
    shown_ = manager->version();
    Show();
}

// Dereferences the manager untested, so call it only after a null check, as LateUpdate does.
void PromoStrip::Show() {
    const PromoManager& manager = *PromoManager::instance;
    const promo::PromoCatalogue& catalogue = manager.catalogue();
    if (headline) headline->SetText(catalogue.headline);
    if (tagline) tagline->SetText(catalogue.tagline);
    auto& sprites = engine::SpriteImages::Of(world());
    for (size_t i = 0; i < tiles.size(); ++i) {
        const bool used = i < catalogue.games.size();
        boot::SetActive(tiles[i], used);
        if (!used) continue;
        const promo::PromoGame& game = catalogue.games[i];
        if (auto* title = At(titles, i)) title->SetText(game.title);
        if (auto* text = At(texts, i)) text->SetText(game.text);
        engine::Image* picture = At(pictures, i);
        const promo::PromoImage* image = manager.ImageFor(static_cast<int>(i));
        if (picture && image) {
            const std::string sprite = PictureSprite(game.image);
            sprites.Set(sprite, image->width, image->height, image->rgba);
            picture->SetSprite(sprite);
            // White removes the placeholder tint an earlier pass may have left on the panel.
            picture->SetColor(engine::Color::White());
        } else if (picture) {
            picture->SetSprite("");
            picture->SetColor(kPlaceholders[i % std::size(kPlaceholders)]);
        }
        if (auto* initial = At(initials, i)) {
            initial->SetText(Initial(game.title));
            initial->gameObject().SetActive(!image);
        }
    }
}

void PromoStrip::OpenTile(int index) {
    if (PromoManager* manager = PromoManager::instance.get()) manager->OpenStoreLink(index);
}
