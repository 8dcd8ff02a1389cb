/*
 * Turns catalogue JSON into a PromoCatalogue and back, and holds the catalogue built into the
 * game. ParseCatalogue hands the parsed document to Read, which takes each field through Text or
 * Address. The first field that breaks a rule throws a Refusal, which ParseCatalogue turns into
 * its error text, so a half-read catalogue never reaches the caller.
 */
#include "game/promo/PromoCatalogue.h"

#include <nlohmann/json.hpp>

#include "engine/core/DataFile.h"
#include "platform/net/HttpFetcher.h"

namespace promo {
namespace {

using nlohmann::json;

// Thrown by the readers below and caught in ParseCatalogue, so it does not leave this file.
struct Refusal {
    std::string what;
};

// A missing key and a null count the same: an error when required, otherwise an empty text. An
// optional field that is present must still be a text within the limit. The limit counts UTF-8
// bytes, not characters, so an "é" uses two.
std::string Text(const json& object, const char* key, size_t maxBytes, bool required, const std::string& where) {
    const std::string field = where + key;
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        if (required) throw Refusal{field + ": missing"};
        return {};
    }
    if (!it->is_string()) throw Refusal{field + ": not a text"};
    std::string value = it->get<std::string>();
    if (required && value.empty()) throw Refusal{field + ": empty"};
    if (value.size() > maxBytes) throw Refusal{field + ": longer than " + std::to_string(maxBytes) + " bytes"};
    return value;
}

std::string Address(const json& object, const char* key, bool required, const std::string& where) {
    std::string value = Text(object, key, 2048, required, where);
    // Only an optional address can be empty here, meaning there is none, so it skips the check.
    if (!value.empty() && !net::HttpFetcher::IsWebAddress(value))
        throw Refusal{where + key + ": not an http or https address"};
    return value;
}

PromoCatalogue Read(const json& document) {
    if (!document.is_object()) throw Refusal{"the catalogue is not a JSON object"};
    PromoCatalogue catalogue;
    catalogue.headline = Text(document, "headline", kMaxStatusBytes, true, "");
    catalogue.tagline = Text(document, "tagline", kMaxStatusBytes, false, "");
    const auto games = document.find("games");
    if (games == document.end() || !games->is_array()) throw Refusal{"games: missing or not a list"};
    if (games->empty()) throw Refusal{"games: empty"};
    if (games->size() > kMaxGames) throw Refusal{"games: more than " + std::to_string(kMaxGames)};
    for (size_t i = 0; i < games->size(); ++i) {
        const json& entry = (*games)[i];
        // Prefixes the key in errors: the third game without a title gives "games[2].title:
        // missing".
        const std::string where = "games[" + std::to_string(i) + "].";
        if (!entry.is_object()) throw Refusal{"games[" + std::to_string(i) + "]: not an object"};
        // Braces evaluate left to right, so with several bad fields the error names the first of
        // title, text, image and link.
        catalogue.games.push_back({Text(entry, "title", kMaxTitleBytes, true, where),
                                   Text(entry, "text", kMaxTextBytes, false, where),
                                   Address(entry, "image", false, where), Address(entry, "link", true, where)});
    }
    return catalogue;
}

}  // namespace

// `error` is written only on failure; after a success it keeps whatever the caller had in it.
std::optional<PromoCatalogue> ParseCatalogue(std::string_view text, std::string& error) {
    try {
        return Read(engine::ParseJson(std::string(text)));
    } catch (const engine::DataError& e) {
        error = std::string("not valid JSON: ") + e.what();
    } catch (const Refusal& refusal) {
        error = refusal.what;
    } catch (const json::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

std::string CatalogueToJson(const PromoCatalogue& catalogue) {
    // Starting from an explicit array makes a catalogue without games come out as [] instead of
    // null.
    json games = json::array();
    for (const PromoGame& game : catalogue.games)
        games.push_back({{"title", game.title}, {"text", game.text}, {"image", game.image}, {"link", game.link}});
    return json{{"headline", catalogue.headline}, {"tagline", catalogue.tagline}, {"games", games}}.dump(2);
}

// Built on the first call and kept until exit, so the reference stays valid. Its games have empty
// image addresses, so no picture is looked up or fetched for them.
const PromoCatalogue& BuiltInCatalogue() {
    static const PromoCatalogue catalogue{
        "MORE GAMES",
        "More from the makers of Patrol",
        {
            {"Harbour Tow Truck", "Tow wrecks off the docks before the tide comes in.", "",
             "https://store.example.com/apps/harbour-tow-truck"},
            {"Night Taxi Rush", "Neon streets, late fares and a meter that never sleeps.", "",
             "https://store.example.com/apps/night-taxi-rush"},
            {"Mountain Rally", "Gravel, hairpins and a clock that only counts up.", "",
             "https://store.example.com/apps/mountain-rally"},
        }};
    return catalogue;
}

}  // namespace promo
