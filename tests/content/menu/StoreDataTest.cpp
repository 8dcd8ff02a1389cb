/*
 * Checks the shipped store data and the messages given when that data is broken. The first test
 * loads the store through LoadStore and pins a few of its values. The second runs edited copies of
 * the embedded text through ParseStore, expecting for each a refusal that names the file, the
 * field and the problem.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/garage/EmbeddedData.h"
#include "content/menu/StoreData.h"
#include "support/DataFileEdits.h"

namespace content_test {
namespace {

using content::menu::ParseStore;
using nlohmann::json;

TEST(StoreDataTest, TheShippedStoreHasTwoPagesOfOffersAndAnEightSectionSpin) {
    const content::menu::StoreSpec store = content::menu::LoadStore();
    ASSERT_EQ(store.videoOffers.size(), 5u);
    // The page changes between index 2 and 3: three offers come first, then two bundles.
    EXPECT_FALSE(store.videoOffers[2].bundle);
    EXPECT_TRUE(store.videoOffers[3].bundle);
    EXPECT_EQ(store.videoOffers[1].videos, 3);
    EXPECT_EQ(store.videoOffers[1].coins, 1500);
    EXPECT_EQ(store.luckySpin.size(), 8u);
}

TEST(StoreDataTest, ABrokenFileNamesTheFieldAndTheProblem) {
    // The edits lean on the shipped layout. Inserting a copy of offer 0 pushes the third offer to
    // index 3, where it is one too many for its page. Erasing one of eight spin sections leaves 7,
    // which does not divide 360.
    const testing_support::DataFileEdit cases[] = {
        {"no videos", [](json& j) { j["videoOffers"][0]["videos"] = 0; },
         "store.json: videoOffers[0].videos: must be between 1 and 100, got 0"},
        {"unknown page", [](json& j) { j["videoOffers"][1]["page"] = "gold"; },
         "store.json: videoOffers[1].page: expected \"offers\" or \"bundles\", got \"gold\""},
        {"offer after a bundle", [](json& j) { j["videoOffers"][4]["page"] = "offers"; },
         "store.json: videoOffers[4].page: offers come before bundles"},
        {"a page too full", [](json& j) { j["videoOffers"].insert(j["videoOffers"].begin(), j["videoOffers"][0]); },
         "store.json: videoOffers[3].page: more than 3 offers on the offers page"},
        {"seven sections", [](json& j) { j["luckySpin"].erase(0); },
         "store.json: luckySpin: needs a number of sections that divides 360, at most 12; has 7"},
        {"a prize of nothing", [](json& j) { j["luckySpin"][5] = 0; },
         "store.json: luckySpin[5]: expected coins from 1 to 1000000, got 0"},
        {"a prize as text", [](json& j) { j["luckySpin"][2] = "500"; },
         "store.json: luckySpin[2]: expected coins from 1 to 1000000, got \"500\""},
    };
    // The parsed result is dropped, as only the refusal matters.
    testing_support::ExpectEachEditRefused("store.json", content::EmbeddedDataText("store.json"), cases,
                                           [](const engine::DataFile& file) { ParseStore(file); });
}

}  // namespace
}  // namespace content_test
