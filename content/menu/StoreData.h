#pragma once
// The coin store's offers, from content/data/store.json: the video offers in
// offer-number order, each on the "offers" or the "bundles" page (at most
// three a page, the first page's first), and the lucky spin's prizes in
// section order (a section count that divides 360, so every stop is a prize).
//
//   { "videoOffers": [ {"page": "offers", "videos": 3, "coins": 1500}, ... ],
//     "luckySpin": [100, 250, ...] }

#include <string>
#include <vector>

#include "engine/core/DataFile.h"

namespace content::menu {

struct VideoOfferSpec {
    bool bundle = false;  // on the bundles page
    int videos = 1;
    int coins = 0;
};

struct StoreSpec {
    std::vector<VideoOfferSpec> videoOffers;
    std::vector<int> luckySpin;
};

inline constexpr size_t kOffersPerPage = 3;

// Throws engine::DataError naming the file and the field.
StoreSpec ParseStore(const engine::DataFile& file);
StoreSpec LoadStore();

}  // namespace content::menu
