// The menu's rewards through its real buttons and the simulated ad networks,
// on a fresh store, as the driver plays them: the daily double and the
// unlocks that rewarded adverts and progress give.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "app/driver/Driver.h"
#include "content/Scenes.h"
#include "game/ads/CV_appOpenHandler.h"
#include "game/ads/Corvane_Admob.h"

namespace app_test {
namespace {

using app::driver::Driver;
using app::driver::DriverOptions;
using Json = nlohmann::json;

class MenuThroughTheButtons : public ::testing::Test {
protected:
    MenuThroughTheButtons()
        : driver(DriverOptions{},
                 [](app::driver::Session& s, app::driver::CommandTable&) { content::RegisterScenes(s.world()); }) {
        ResetAdStatics();
    }
    ~MenuThroughTheButtons() override { ResetAdStatics(); }
    // The mediation's shared statics live for the process, as on a phone; each
    // test here is a run of its own.
    static void ResetAdStatics() {
        Corvane_Mediation::Corvane_Admob::ResetSharedState();
        CV_appOpenHandler::AdShowing = false;
        CV_appOpenHandler::Instance = nullptr;
    }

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

namespace app_test {
namespace {

TEST_F(MenuThroughTheButtons, TheChaseLocksAdvertOpensTheChaseMode) {
    Boot();
    Click("Canvas/DailyRewards/Panel/Window/Close");
    Click("Canvas/MainButtons/Play");
    Click("Canvas/ModeSelection/Window/Challenge");
    ASSERT_TRUE(Active("Canvas/Modes/Window/Chase/Lock"));
    Click("Canvas/Modes/Window/Chase/Lock");
    WatchAdvert();
    EXPECT_EQ(Ok({{"op", "prefs"}, {"action", "get"}, {"key", "ChaseModeLocked"}, {"type", "int"}})["value"], 1);
    EXPECT_FALSE(Active("Canvas/Modes/Window/Chase/Lock"));
    Click("Canvas/Modes/Window/Chase");
    EXPECT_TRUE(Active("GarageCanvas/Garage")) << "chase drives off through the garage";
}

TEST_F(MenuThroughTheButtons, PastTheTwentiethCityLevelEverySetOpens) {
    Ok({{"op", "prefs"}, {"action", "set"}, {"key", "UNLOCKED_LEVEL"}, {"type", "int"}, {"value", 21}});
    Boot();
    Click("Canvas/DailyRewards/Panel/Window/Close");
    Click("Canvas/MainButtons/Levels");
    for (const char* set : {"Normal", "Snow", "Desert", "Stunt", "Drift"}) {
        SCOPED_TRACE(set);
        const Json button = Ok({{"op", "find"}, {"path", std::string("LevelCanvas/Modes/Window/") + set}});
        EXPECT_TRUE(button["interactable"]);
        EXPECT_TRUE(button["enabled"]) << button.dump();
    }
    Click("LevelCanvas/Modes/Window/Snow");
    EXPECT_TRUE(Active("LevelCanvas/SnowLevels"));
}

}  // namespace
}  // namespace app_test
