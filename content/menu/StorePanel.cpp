/*
 * Builds the coin store window with three tabbed pages, and the button in the top bar that opens
 * it. StoreScript on the window answers the tabs and the video offers, while an IapPanel on the
 * free page answers the coin gifts. The offers come from LoadStore, and each one's number is its
 * position in that list. The page, tab and offer steps depend on their order, since tabs draw on
 * pages and offers are appended to shared lists.
 */
#include "content/menu/StorePanel.h"

#include <string>

#include "content/menu/CoinSpinner.h"
#include "content/menu/StoreData.h"
#include "content/ui/UiBuilders.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/IapPanel.h"
#include "game/frontend/StoreScript.h"

namespace content::menu {
namespace {

using engine::Vector2;
namespace palette = ui::palette;

// The coins here are the amount written on the card; the button passes rewardKind alone to
// IapPanel.
struct FreeCoins {
    const char* name;
    int coins;
    int rewardKind;  // Data_KT::AdType
};
constexpr FreeCoins kFreeCoins[] = {{"Coins500", 500, 0}, {"Coins1000", 1000, 2}};

// Three cards with two gaps take 3 * 280 + 2 * 40 = 920 units, which fits the 980-unit page.
constexpr Vector2 kOfferCard{280, 320};
constexpr float kOfferCardGap = 40;

// Holds references for the helpers below, so it must not outlive the build call that made it.
struct Store {
    const MenuBuild& build;
    engine::Transform& window;
    StoreScript& script;
};

engine::GameObject& Page(const Store& store, const char* name) {
    engine::RectTransform& page =
        ui::MakeRect(store.build.world, name, store.window, ui::At({0.5f, 0.5f}, {0, -30}, {980, 360}));
    return page.gameObject();
}

// Centres any number of cards on the page, 320 units apart: three stand at -320, 0 and 320, two at
// -160 and 160, and a single one at 0.
float CardX(int index, int count) {
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * (kOfferCard.x + kOfferCardGap);
}

// A card with the coins it pays and a watch button; returns the card.
engine::Transform& OfferCard(const Store& store, engine::Transform& page, std::string name, float x, int coins,
                             engine::Text** rewardLabel, engine::Button** watch) {
    // The card is 320 high. The caption ends 160 above the bottom and the watch button reaches up
    // to 82, so the callers place their own lines between those heights.
    engine::World& world = store.build.world;
    engine::GameObject& card =
        ui::MakePanel(world, std::move(name), page, ui::At({0.5f, 0.5f}, {x, -10}, kOfferCard), palette::kPanelRaised);
    engine::Transform& t = card.transform();
    ui::MakeIcon(world, "Coin", t, ui::At({0.5f, 1}, {0, -20}, {64, 64}), "coin", palette::kAccent);
    *rewardLabel = &ui::MakeText(world, "Reward", t, ui::At({0.5f, 1}, {0, -88}, {260, 48}), std::to_string(coins), 40,
                                 palette::kAccent);
    ui::MakeText(world, "Caption", t, ui::At({0.5f, 1}, {0, -134}, {260, 26}), "coins", 20, palette::kQuiet);
    *watch = &ui::MakeButton(world, "Watch", t, ui::At({0.5f, 0}, {0, 22}, {220, 60}), "WATCH", palette::kGo);
    ui::MakeIcon(world, "Video", (*watch)->transform(), ui::At({0, 0.5f}, {26, 0}, {32, 32}), "play", palette::kInk);
    return t;
}

// The offers of one page, numbered on from the offers before them.
void VideoOffers(const Store& store, engine::Transform& page, const std::vector<VideoOfferSpec>& offers, bool bundles) {
    engine::World& world = store.build.world;
    // Finds the page's offers as one unbroken run, which works because the data keeps all offers
    // before all bundles. With three offers and two bundles, the bundles page gets first = 3 and
    // count = 2. A page with no entries gets count 0 and stays empty.
    int first = 0;
    while (first < static_cast<int>(offers.size()) && offers[static_cast<size_t>(first)].bundle != bundles) ++first;
    int count = 0;
    while (first + count < static_cast<int>(offers.size()) &&
           offers[static_cast<size_t>(first + count)].bundle == bundles)
        ++count;
    for (int i = 0; i < count; ++i) {
        // The number runs through the whole list, not the page, so the first bundle after three
        // offers is Offer3. The card's x uses the place on the page instead.
        const int offer = first + i;
        const VideoOfferSpec& o = offers[static_cast<size_t>(offer)];
        engine::Text* reward = nullptr;
        engine::Button* watch = nullptr;
        engine::Transform& card =
            OfferCard(store, page, "Offer" + std::to_string(offer), CardX(i, count), o.coins, &reward, &watch);
        engine::Text& progress =
            ui::MakeText(world, "Count", card, ui::At({0.5f, 0}, {0, 122}, {260, 36}), "", 30, palette::kInk);
        ui::MakeText(world, "Videos", card, ui::At({0.5f, 0}, {0, 94}, {260, 24}),
                     o.videos == 1 ? "video to watch" : "videos to watch", 18, palette::kQuiet);
        ui::BindCall(*watch, store.window.gameObject(), "StoreScript", "ShowRewardedAd", engine::Value(int64_t{offer}));
        // All four lists are appended together, and an entry's place in them must equal the offer
        // number passed to ShowRewardedAd. That holds as long as the offers page is filled before
        // the bundles page.
        store.script.numberOfvideo.push_back(o.videos);
        store.script.reward.push_back(o.coins);
        store.script.watchvideoCount.emplace_back(&progress);
        store.script.rewardText.emplace_back(reward);
    }
}

// One advert each: two coin gifts and the lucky spin.
void FreeCoinsPage(const Store& store, engine::Transform& page, engine::GameObject& spinner, int topPrize) {
    engine::World& world = store.build.world;
    auto& iap = *page.gameObject().AddComponent<IapPanel>();
    const int gifts = static_cast<int>(std::size(kFreeCoins));
    // The lucky spin takes one more card slot after the gifts, so the gifts are laid out for three
    // cards, not two.
    const int count = gifts + 1;
    for (int i = 0; i < gifts; ++i) {
        const FreeCoins& f = kFreeCoins[i];
        engine::Text* reward = nullptr;
        engine::Button* watch = nullptr;
        engine::Transform& card = OfferCard(store, page, f.name, CardX(i, count), f.coins, &reward, &watch);
        ui::MakeText(store.build.world, "Videos", card, ui::At({0.5f, 0}, {0, 100}, {260, 24}), "for one video", 18,
                     palette::kQuiet);
        // This goes to IapPanel's ShowRewardedAd with a reward kind, unlike the video offers,
        // which pass an offer number to StoreScript.
        ui::BindCall(*watch, iap.gameObject(), "IapPanel", "ShowRewardedAd", engine::Value(int64_t{f.rewardKind}));
    }
    // Takes the last slot: CardX(2, 3) = 320. It is built by hand because it shows a title where
    // the offer cards show a coin amount.
    engine::GameObject& lucky =
        ui::MakePanel(world, "LuckySpin", page, ui::At({0.5f, 0.5f}, {CardX(count - 1, count), -10}, kOfferCard),
                      palette::kPanelRaised);
    engine::Transform& t = lucky.transform();
    ui::MakeIcon(world, "Star", t, ui::At({0.5f, 1}, {0, -20}, {64, 64}), "star", palette::kAccent);
    ui::MakeText(world, "Title", t, ui::At({0.5f, 1}, {0, -90}, {260, 44}), "LUCKY SPIN", 32, palette::kAccent);
    ui::MakeText(world, "Caption", t, ui::At({0.5f, 0}, {0, 100}, {260, 60}),
                 "up to " + std::to_string(topPrize) + " coins\nfor one video", 18, palette::kQuiet);
    engine::Button& open =
        ui::MakeButton(world, "Open", t, ui::At({0.5f, 0}, {0, 22}, {220, 60}), "TRY YOUR LUCK", palette::kGo, 22);
    // The button just shows the spinner object.
    ui::BindSetActive(open, spinner, true);
}

// The tab's button, and an underline on its page so the open tab is marked.
void StoreTab(const Store& store, engine::Transform& tabs, const char* name, const char* label, int value, float x,
              engine::GameObject& page) {
    engine::Button& tab = ui::MakeButton(store.build.world, name, tabs, ui::At({0.5f, 0.5f}, {x, 0}, {300, 56}), label,
                                         palette::kButton, 24);
    ui::BindCall(tab, store.window.gameObject(), "StoreScript", "StoreButtons", engine::Value(int64_t{value}));
    // The mark is a child of the page, so it shows and hides with it and needs no code of its own.
    // The tab row and the pages are both centred in the window, so the same x puts the mark under
    // its tab.
    engine::Image& mark = ui::MakeIcon(store.build.world, "Mark", page.transform(), ui::At({0.5f, 1}, {x, 4}, {300, 6}),
                                       "", palette::kAccent);
    mark.SetRaycastTarget(false);
}

}  // namespace

void BuildStorePanel(const MenuBuild& build) {
    engine::World& world = build.world;
    engine::Transform& window = MakeModal(build, "Store", {1080, 616}, "COIN STORE");
    engine::GameObject& shade = window.parent()->gameObject();
    // Goes on the window because the tab and watch buttons name the window's object as the target
    // of their StoreScript calls.
    auto& script = *window.gameObject().AddComponent<StoreScript>();
    const Store store{build, window, script};

    ui::MakeIcon(world, "CoinIcon", window, ui::At({1, 1}, {-236, -34}, {40, 40}), "coin", palette::kAccent);
    script.money = &ui::MakeText(world, "Coins", window, ui::At({1, 1}, {-24, -32}, {200, 44}), "0", 32,
                                 palette::kAccent, engine::TextAlignment::MiddleLeft);

    engine::RectTransform& tabs = ui::MakeRect(world, "Tabs", window, ui::At({0.5f, 1}, {0, -100}, {980, 56}));
    // The pages come before the tabs because each tab adds its mark to its page.
    engine::GameObject& offers = Page(store, "Offers");
    engine::GameObject& free = Page(store, "Free");
    engine::GameObject& bundles = Page(store, "Bundles");
    StoreTab(store, tabs.transform(), "Offers", "VIDEO OFFERS", 0, -320, offers);
    StoreTab(store, tabs.transform(), "Free", "FREE COINS", 1, 0, free);
    StoreTab(store, tabs.transform(), "Bundles", "BIG BUNDLES", 2, 320, bundles);
    // Bad store data throws here, before any card is built.
    const StoreSpec spec = LoadStore();
    // Must run before the bundles call below, so that the script's lists fill in offer-number
    // order.
    VideoOffers(store, offers.transform(), spec.videoOffers, false);
    FreeCoinsPage(store, free.transform(), BuildCoinSpinner(build, spec.luckySpin), TopPrize(spec.luckySpin));
    VideoOffers(store, bundles.transform(), spec.videoOffers, true);
    // These three fields take the pages, not the tab buttons.
    script.GoldBtn = &offers;
    script.CashBtn = &free;
    script.BundleBtn = &bundles;
    // The store starts on the video offers page, the one left active.
    free.SetActive(false);
    bundles.SetActive(false);

    engine::Button& close =
        ui::MakeButton(world, "Close", window, ui::At({0.5f, 0}, {0, 36}, {240, 60}), "CLOSE", palette::kQuiet);
    ui::BindSetActive(close, shade, false);
    SetModalCancel(window, close);

    // TopBar must already be on the canvas, since the result of Find is used directly.
    engine::Transform& bar = *build.canvas.Find("TopBar");
    engine::Button& open =
        ui::MakeButton(world, "Store", bar, ui::At({0, 0.5f}, {250, 0}, {150, 52}), "STORE", palette::kAccent, 24);
    ui::BindSetActive(open, shade, true);
}

}  // namespace content::menu
