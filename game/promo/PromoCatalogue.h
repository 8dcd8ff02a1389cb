#pragma once
// The cross-promotion catalogue: the maker's other games, each with a title, a
// short text, an image address and a store link, and two status texts for the
// strip that shows them. As JSON:
//
//   {"headline": "MORE GAMES", "tagline": "From the makers of Patrol",
//    "games": [{"title": "...", "text": "...", "image": "https://.../a.png",
//               "link": "https://..."}]}
//
// A document that does not fit is refused whole, with an error naming the field.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace promo {

inline constexpr size_t kMaxGames = 8;
inline constexpr size_t kMaxTitleBytes = 48;
inline constexpr size_t kMaxTextBytes = 160;
inline constexpr size_t kMaxStatusBytes = 80;

struct PromoGame {
    std::string title;
    std::string text;
    std::string image;  // http(s) address of a PNG or JPEG; may be empty
    std::string link;   // http(s) store address
    bool operator==(const PromoGame&) const = default;
};

struct PromoCatalogue {
    std::string headline;
    std::string tagline;
    std::vector<PromoGame> games;
    bool operator==(const PromoCatalogue&) const = default;
};

// The catalogue in `json`, or nothing with `error` saying what is wrong.
std::optional<PromoCatalogue> ParseCatalogue(std::string_view json, std::string& error);
std::string CatalogueToJson(const PromoCatalogue& catalogue);

// What the strip shows before anything was ever downloaded.
const PromoCatalogue& BuiltInCatalogue();

}  // namespace promo
