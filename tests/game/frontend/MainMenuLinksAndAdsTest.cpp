/*
 * Covers two outward sides of the main menu: the store pages it opens and the adverts it asks for.
 * Links are first checked as plain strings, then through the menu, whose opened addresses are read
 * from the world's Device. Advert calls are read from a RecordingAds object that the test creates
 * before the menu, because the first calls are made while the menu is being enabled.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MenuHarness.h"
#include "engine/device/Device.h"
#include "game/boot/PrefsManager.h"
#include "game/frontend/StoreLinks.h"
#include "support/TestWorld.h"
#include "support/ads/RecordingAds.h"

namespace frontend_test {
namespace {

using testing_support::RecordingAds;
using testing_support::TestWorld;
using Calls = std::vector<std::string>;

struct LinkCase {
    const char* name;
    const char* store;
    const char* path;
    const char* id;
    const char* link;
};

class StoreLinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(StoreLinkTest, JoinsStorePathAndEncodedId) {
    const LinkCase& c = GetParam();
    EXPECT_EQ(frontend::StoreLink(c.store, c.path, c.id), c.link);
}

// One slash joins store and path however many the two bring, from one to three in these rows. In
// the id a space becomes %20 and an ampersand %26, and a character outside ASCII is encoded byte
// by byte, so ä gives %C3%A4. The NoId row gets no query at all.
INSTANTIATE_TEST_SUITE_P(
    Links, StoreLinkTest,
    ::testing::Values(LinkCase{"PlainId", "https://s.example", "/store/apps/details", "com.example.patrol",
                               "https://s.example/store/apps/details?id=com.example.patrol"},
                      LinkCase{"SpacesAndAmpersand", "https://s.example/", "store/apps/developer", "Patrol & Co Games",
                               "https://s.example/store/apps/developer?id=Patrol%20%26%20Co%20Games"},
                      LinkCase{"NoId", "https://s.example//", "/about/play-terms/emea/index.html", "",
                               "https://s.example/about/play-terms/emea/index.html"},
                      LinkCase{"Utf8AndReserved", "http://s.example", "/x", "Pätrol?#/",
                               "http://s.example/x?id=P%C3%A4trol%3F%23%2F"}),
    [](const auto& info) { return std::string(info.param.name); });

class MainMenuLinksTest : public ::testing::Test {
protected:
    MainMenuLinksTest() { tw.Step(1); }
    const std::vector<std::string>& Opened() { return engine::Device::Of(tw.world()).openedUrls(); }
    TestWorld tw;
    // Declared after the world it is built from, as members are initialised in that order; the
    // constructor body then steps a frame with the menu in place.
    MenuHarness h{tw.world(), [](MainMenu_KT& menu) { menu.storeAddress = "https://store.example.org"; }};
};

TEST_F(MainMenuLinksTest, StoreButtonsOpenTheirPages) {
    h.menu->MoreGamesEvent();
    h.menu->Tremsandpolice();
    h.menu->RateUsButtonEvent();
    EXPECT_EQ(Opened(),
              (std::vector<std::string>{"https://store.example.org/store/apps/developer?id=Patrol%20Games",
                                        "https://store.example.org/about/play-terms/emea/index.html",
                                        "https://store.example.org/store/apps/details?id=com.example.patrol"}));
}

TEST_F(MainMenuLinksTest, OnlyWebAddressesAreOpened) {
    for (const char* store :
         {"javascript:alert(1)", "file:///etc", "ftp://store.example.org", "store.example.org", ""}) {
        SCOPED_TRACE(store);
        h.menu->storeAddress = store;
        // Emptied in each round so that an error from an earlier address cannot satisfy the check
        // below. Opened() is not reset, so one address let through would fail the later rounds
        // too.
        tw.TakeLog();
        h.menu->RateUsButtonEvent();
        EXPECT_TRUE(Opened().empty());
        const std::string refusal =
            "OpenURL: refused '" + frontend::StoreLink(store, "/store/apps/details", "com.example.patrol") + "'";
        const auto log = tw.TakeLog();
        EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const engine::LogLine& line) {
            return line.level == engine::LogLevel::Error && line.text.starts_with(refusal);
        })) << "one error names the refused address";
    }
}

class MainMenuAdsTest : public ::testing::TestWithParam<int> {};

// Enabling the menu shows the small banners, hides the medium one and asks for
// the next interstitial unless the start-up one is still pending ("LoadInt" 5).
TEST_P(MainMenuAdsTest, EnablingShowsBannersAndPreparesAnInterstitial) {
    const int loadInt = GetParam();
    TestWorld tw;
    PrefsManager::SetInterInt(loadInt);
    RecordingAds& ads = tw->Create<RecordingAds>("Ads");
    MenuHarness h(tw.world());
    Calls expected{"showBanner1", "showBanner2", "hideBigBanner"};
    if (loadInt != 5) expected.emplace_back("loadInterstitialAD");
    EXPECT_EQ(ads.calls, expected);

    ads.calls.clear();
    h.menu->ShowInter();
    // With 1 stored, ShowInter requests again before showing; with 5 the pending start-up request
    // serves and it only shows. It leaves 1 stored, so LoadInter below starts from the same value
    // in both runs.
    expected = loadInt != 5 ? Calls{"loadInterstitialAD", "showInterstitialAD"} : Calls{"showInterstitialAD"};
    EXPECT_EQ(ads.calls, expected);
    EXPECT_EQ(PrefsManager::GetInterInt(), 1) << "an interstitial was shown";

    ads.calls.clear();
    h.menu->LoadInter();
    EXPECT_EQ(ads.calls, Calls{"loadInterstitialAD"});
}

INSTANTIATE_TEST_SUITE_P(LoadInt, MainMenuAdsTest, ::testing::Values(1, 5));

TEST(MainMenuNoAdsTest, WithoutAnAdsObjectNothingChanges) {
    TestWorld tw;
    // Still finding 5 at the end shows that ShowInter does not store 1 when there is no ads object
    // to show with.
    PrefsManager::SetInterInt(5);
    MenuHarness h(tw.world());
    tw.Step(1);
    h.menu->ShowInter();
    h.menu->LoadInter();
    EXPECT_EQ(PrefsManager::GetInterInt(), 5);
    EXPECT_TRUE(tw.TakeLog().empty());
}

}  // namespace
}  // namespace frontend_test
