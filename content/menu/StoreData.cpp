/*
 * Reads the store's data and checks it in full before a StoreSpec is returned. The offers are
 * parsed first, then the prizes, both from the same root node, and a bad value is reported through
 * the node it was found in. LoadStore feeds the embedded text through the same checks as
 * ParseStore.
 */
#include "content/menu/StoreData.h"

#include "content/garage/EmbeddedData.h"

namespace content::menu {
namespace {

constexpr int kMaxCoins = 1000000;

std::vector<VideoOfferSpec> ParseOffers(const engine::DataNode& root) {
    std::vector<VideoOfferSpec> offers;
    // Counts the offers seen so far, at 0 for the offers page and at 1 for the bundles page.
    size_t onPage[2] = {0, 0};
    const std::vector<engine::DataNode> nodes = root.Array("videoOffers", 1);
    for (const engine::DataNode& node : nodes) {
        const std::string page = node.Text("page");
        if (page != "offers" && page != "bundles")
            node.Fail("page", "expected \"offers\" or \"bundles\", got \"" + page + "\"");
        VideoOfferSpec offer{page == "bundles", node.Int("videos", 1, 100), node.Int("coins", 1, kMaxCoins)};
        // Offer numbers are kept progress: the pages keep their order so a
        // number always names the same card.
        if (!offer.bundle && onPage[1] > 0) node.Fail("page", "offers come before bundles");
        // The count is raised before the test, so a third offer on a page passes and a fourth
        // fails.
        if (++onPage[offer.bundle ? 1 : 0] > kOffersPerPage)
            node.Fail("page", "more than " + std::to_string(kOffersPerPage) + " offers on the " + page + " page");
        offers.push_back(offer);
    }
    return offers;
}

std::vector<int> ParsePrizes(const engine::DataNode& root) {
    std::vector<int> prizes;
    const std::vector<engine::DataNode> nodes = root.Array("luckySpin", 2);
    // Eight sections pass, at 45 degrees each; seven fail, because 360 / 7 leaves a remainder.
    if (nodes.size() > 12 || 360 % nodes.size() != 0)
        root.Fail("luckySpin",
                  "needs a number of sections that divides 360, at most 12; has " + std::to_string(nodes.size()));
    for (const engine::DataNode& node : nodes) {
        const nlohmann::json& value = node.json();
        // The type is tested before the value is read, and the range is tested as 64-bit, so a
        // number too large for int is refused before the narrowing below.
        if (!value.is_number_integer() || value.get<int64_t>() < 1 || value.get<int64_t>() > kMaxCoins)
            node.Fail("",
                      "expected coins from 1 to " + std::to_string(kMaxCoins) + ", got " + engine::DescribeJson(value));
        prizes.push_back(value.get<int>());
    }
    return prizes;
}

}  // namespace

StoreSpec ParseStore(const engine::DataFile& file) {
    const engine::DataNode root = file.root();
    return {ParseOffers(root), ParsePrizes(root)};
}

StoreSpec LoadStore() {
    constexpr const char* kFile = "store.json";
    return ParseStore(engine::DataFile::Parse(kFile, std::string(EmbeddedDataText(kFile))));
}

}  // namespace content::menu
