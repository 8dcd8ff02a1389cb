/*
 * Tests three parts of the promotion code without a network: the catalogue parser and its writer,
 * the picture decoder, and the file cache. The parser and decoder return an empty result on bad
 * input and put the reason in an error string passed by the caller, so the tests look at both. The
 * cache works in a temporary folder.
 */
#include <gtest/gtest.h>

#include "game/promo/PromoCache.h"
#include "game/promo/PromoCatalogue.h"
#include "game/promo/PromoImage.h"
#include "support/TempDir.h"

namespace promo_test {
namespace {

// The second game leaves out text and image and uses a plain http link, so this one catalogue
// covers the optional fields and both accepted address schemes.
constexpr const char* kGood = R"({"headline": "MORE GAMES", "tagline": "From the makers",
    "games": [{"title": "Tow", "text": "Tow wrecks.", "image": "https://cdn.example.org/tow.png",
               "link": "https://store.example.org/tow"},
              {"title": "Taxi", "link": "http://store.example.org/taxi"}]})";

TEST(PromoCatalogueTest, ReadsAGoodCatalogueAndWritesItBack) {
    std::string error;
    const auto catalogue = promo::ParseCatalogue(kGood, error);
    ASSERT_TRUE(catalogue) << error;
    EXPECT_EQ(catalogue->headline, "MORE GAMES");
    ASSERT_EQ(catalogue->games.size(), 2u);
    EXPECT_EQ(catalogue->games[0].image, "https://cdn.example.org/tow.png");
    EXPECT_EQ(catalogue->games[1].text, "");
    // Writing and parsing again must give an equal catalogue, which also covers the fields left
    // out: the missing text reads as an empty string and has to stay one.
    const auto again = promo::ParseCatalogue(promo::CatalogueToJson(*catalogue), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(*again, *catalogue);
    // The built-in catalogue is put through the same parser, so it is held to the same field rules
    // as a downloaded one.
    EXPECT_TRUE(promo::ParseCatalogue(promo::CatalogueToJson(promo::BuiltInCatalogue()), error)) << error;
}

TEST(PromoCatalogueTest, RefusesWhatDoesNotFitNamingTheField) {
    const std::string game = R"({"title": "Tow", "link": "https://s.example.org/t"})";
    // Two hundred opening and two hundred closing brackets balance, so the refusal expected here
    // is about nesting depth and not about a stray character.
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    struct Case {
        std::string json, error;
    };
    // Each case is matched by a part of its message, so the parser may add detail around it. List
    // entries are named by index from 0, as in games[0].title. The script link uses the raw string
    // delimiter j because its text contains a closing bracket followed by a quote, which would end
    // a plain raw string early. The last title has 60 bytes against a limit of 48.
    for (const Case& c : std::vector<Case>{
             {"{not json", "not valid JSON"},
             {deep, "not valid JSON"},
             {"[]", "not a JSON object"},
             {R"({"games": [)" + game + "]}", "headline: missing"},
             {R"({"headline": 3, "games": [)" + game + "]}", "headline: not a text"},
             {R"({"headline": "H"})", "games: missing or not a list"},
             {R"({"headline": "H", "games": []})", "games: empty"},
             {R"({"headline": "H", "games": [3]})", "games[0]: not an object"},
             {R"({"headline": "H", "games": [{"link": "https://s.example.org/t"}]})", "games[0].title: missing"},
             {R"j({"headline": "H", "games": [{"title": "T", "link": "javascript:alert(1)"}]})j",
              "games[0].link: not an http or https address"},
             {R"({"headline": "H", "games": [{"title": "T", "link": "https://s.example.org", "image": "file:///x"}]})",
              "games[0].image: not an http or https address"},
             {R"({"headline": "H", "games": [{"title": ")" + std::string(60, 'x') +
                  R"(", "link": "https://s.example.org"}]})",
              "games[0].title: longer than 48 bytes"},
         }) {
        // Cutting the trace to 80 characters keeps the 400-character nested case from flooding a
        // failure message.
        SCOPED_TRACE(c.json.substr(0, 80));
        std::string error;
        EXPECT_FALSE(promo::ParseCatalogue(c.json, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// Covers no bytes at all, the start of another format, and a correct PNG signature followed by
// junk; the last shows that a matching signature is not enough to be accepted.
TEST(PromoImageTest, RefusesBytesThatAreNotAPicture) {
    for (const std::string& bytes :
         {std::string(), std::string("GIF89a....."), std::string("\x89PNG\r\n\x1a\n junk")}) {
        std::string error;
        EXPECT_FALSE(promo::DecodeImage(bytes, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(PromoCacheTest, KeepsFilesWholeAndNamesAddressesSafely) {
    testing_support::TempDir dir("promo-cache");
    const promo::PromoCache cache(dir.path() / "promo");
    std::string error;
    // A file that was never written reads as no value. The second write below then has to replace
    // the first one completely, not append to it.
    EXPECT_FALSE(cache.Read("catalogue.json"));
    ASSERT_TRUE(cache.Write("catalogue.json", "first", error)) << error;
    ASSERT_TRUE(cache.Write("catalogue.json", "second", error)) << error;
    EXPECT_EQ(cache.Read("catalogue.json"), "second");
    // The address carries slashes, parent-folder steps and a query. The name made from it must
    // hold no slash, so it cannot lead out of the cache folder, and different addresses must give
    // different names.
    const std::string name = promo::PromoCache::FileFor("https://x.example.org/../../etc/passwd?a=b");
    EXPECT_EQ(name.find('/'), std::string::npos);
    EXPECT_NE(name, promo::PromoCache::FileFor("https://x.example.org/other.png"));
    // A cache built without a folder has nowhere to write, so Write reports failure through its
    // return value.
    EXPECT_FALSE(promo::PromoCache().Write("x", "y", error));
}

}  // namespace
}  // namespace promo_test
