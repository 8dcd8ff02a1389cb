// The menu's rewards through its real buttons and the simulated ad networks,
// on a fresh store, as the driver plays them: the daily double and the
// unlocks that rewarded adverts and progress give.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "app/driver/Driver.h"
#include "content/Scenes.h"

namespace app_test {
namespace {

using app::driver::Driver;
using app::driver::DriverOptions;
using Json = nlohmann::json;

class MenuThroughTheButtons : public ::testing::Test {
protected:
    MenuThroughTheButtons()
        : driver(DriverOptions{},
                 [](app::driver::Session& s, app::driver::CommandTable&) { content::RegisterScenes(s.world()); }) {}

    Json Ok(const Json& command) {
        const Json reply = Json::parse(driver.Handle(command.dump()));
        EXPECT_TRUE(reply.value("ok", false)) << command.dump() << " -> " << reply.dump();
        return reply;
    }
    void Advance(double seconds) { Ok({{"op", "advance"}, {"seconds", seconds}}); }
    void Click(const std::string& path) {
        Ok({{"op", "click"}, {"path", path}});
        Advance(0.1);
    }
    int Coins() { return Ok({{"op", "prefs"}, {"action", "get"}, {"key", "COINSEARNED"}, {"type", "int"}})["value"]; }
    bool Active(const std::string& path) { return Ok({{"op", "find"}, {"path", path}})["active"]; }
    Json FullScreen() { return Ok({{"op", "adscreen"}})["fullscreen"]; }
    // The rewarded advert on screen, watched to its end and closed.
    void WatchAdvert() {
        ASSERT_FALSE(FullScreen().is_null()) << "an advert is on screen";
        EXPECT_EQ(FullScreen()["format"], "rewarded");
        Advance(6);
        Ok({{"op", "ad"}, {"action", "complete"}});
        Advance(0.5);
        if (!FullScreen().is_null()) Ok({{"op", "ad"}, {"action", "close"}});
        Advance(0.5);
    }
    // From the splash to the menu, with the start-up's adverts loaded.
    void Boot() {
        Ok({{"op", "boot"}});
        Advance(4);
    }

    Driver driver;
};

TEST_F(MenuThroughTheButtons, ClaimTwiceOnAFreshStoreWatchesAnAdvertAndGivesTwoThousand) {
    Boot();
    ASSERT_TRUE(Active("Canvas/DailyRewards/Panel")) << "a fresh store opens the daily rewards";
    ASSERT_EQ(Coins(), 0);
    Click("Canvas/DailyRewards/Panel/Window/ClaimDouble");
    WatchAdvert();
    EXPECT_EQ(Coins(), 2000);
    EXPECT_FALSE(Active("Canvas/DailyRewards/Panel"));
}

}  // namespace
}  // namespace app_test
