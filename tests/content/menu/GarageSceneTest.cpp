/*
 * Walks through the garage, its purchase dialogs and the level screens by clicking objects by
 * path, then compares what shows with what PrefsManager holds. Tests that need coins or progress
 * write them to the prefs before opening the screen that reads them. An accepted click returns an
 * empty text, so a comparison with "" checks that the button could be pressed as well as what it
 * did. OpenGarage starts from the main menu's button, so a test that visits the garage twice has
 * to click its way back to the menu in between.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "MenuSceneFixture.h"
#include "content/menu/MenuScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/boot/Data_KT.h"
#include "game/boot/PrefsManager.h"
#include "game/cameras/CameraRotation_KT.h"
#include "game/frontend/PlayerSelection_KT.h"
#include "game/frontend/filled.h"

namespace content_test {
namespace {

constexpr const char* kGarage = "GarageCanvas/Garage";
constexpr const char* kInfo = "GarageCanvas/Garage/Info";

class GarageSceneTest : public MenuSceneTest {
protected:
    void OpenGarage() {
        ASSERT_EQ(Click("Canvas/MainButtons/Garage"), "");
        ASSERT_TRUE(Shown(kGarage));
    }
    // Reads each car's own active flag and keeps the order of the children, so comparing with a
    // one-name list also proves that no second car is showing. The list is empty when every car is
    // switched off.
    std::vector<std::string> ShownCars() {
        std::vector<std::string> names;
        for (engine::Transform* car : At("Showroom/Cars").transform().children())
            if (car->gameObject().activeSelf()) names.push_back(car->gameObject().name());
        return names;
    }
    // The path must lead to the object that carries the Button itself, not to its label or its
    // panel.
    engine::Button& ButtonAt(const std::string& path) { return *At(path).GetComponent<engine::Button>(); }
    // Asks the button whether it would take a press without pressing it, so a check changes
    // nothing in the scene.
    bool Usable(const std::string& path) { return ButtonAt(path).AcceptsInput(); }
    std::string Info(const std::string& child) { return std::string(kInfo) + "/" + child; }
};

TEST_F(GarageSceneTest, AFreshGameOpensTheGarageOnTheFirstCarOwned) {
    OpenGarage();
    EXPECT_FALSE(Shown("Canvas")) << "the main menu's canvas makes way";
    EXPECT_TRUE(Shown("OverlayCanvas/FakeLoading"));
    EXPECT_FALSE(CameraRotation_KT::MANGE->isMainMenu) << "the showroom turns under a drag now";
    EXPECT_EQ(ShownCars(), std::vector<std::string>{"Policecar1"});
    EXPECT_TRUE(Usable(Info("Play")));
    EXPECT_FALSE(Usable("GarageCanvas/Garage/Previous"));
    EXPECT_TRUE(Usable("GarageCanvas/Garage/Next"));
    for (const char* hidden : {"Buy", "TestDrive", "Lock", "PriceTag"}) EXPECT_FALSE(Shown(Info(hidden))) << hidden;
    EXPECT_TRUE(Shown(Info("Customise")));
    EXPECT_EQ(At(Info("Name")).GetComponent<engine::Text>()->text(), "Patrol Saloon");
    EXPECT_EQ(At("GarageCanvas/Garage/TopBar/Coins/Balance").GetComponent<engine::Text>()->text(), "$0");

    tw.StepSeconds(1.1);
    EXPECT_FALSE(Shown("OverlayCanvas/FakeLoading")) << "the fake loading screen hides itself";
    // One line of another level than Info fails the test, even when the screen looks right.
    for (const engine::LogLine& line : tw.TakeLog()) EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
}

TEST_F(GarageSceneTest, BrowsingShowsExactlyOneCarWithItsPriceAndStats) {
    OpenGarage();
    EXPECT_EQ(Click("GarageCanvas/Garage/Next"), "");
    EXPECT_EQ(ShownCars(), std::vector<std::string>{"Policecar2"});
    // The value counts from zero while the object names count from one: Policecar2 is 1, and
    // player 2 in the purchase test is the third car.
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), 1) << "a locked car is chosen as soon as it is shown";
    EXPECT_FALSE(Usable(Info("Play")));
    EXPECT_TRUE(Shown(Info("Buy")));
    EXPECT_TRUE(Shown(Info("TestDrive")));
    EXPECT_TRUE(Shown(Info("Lock")));
    EXPECT_FALSE(Shown(Info("Customise")));
    EXPECT_EQ(At(Info("PriceTag/Price")).GetComponent<engine::Text>()->text(), "2000");
    EXPECT_EQ(At(Info("Name")).GetComponent<engine::Text>()->text(), "City Hatch");
    // The third bar ends at 70 of 100, which is why its image is later expected to be filled to
    // 0.7.
    const int expectedStats[] = {50, 55, 70, 35};
    for (int i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(At(Info("Stats/Stat" + std::to_string(i) + "/Bar")).GetComponent<filled>()->endpoint,
                        static_cast<float>(expectedStats[i]));
    // The endpoint is set at once but the fill takes time to reach it, so two seconds pass before
    // the image is read, with 0.68 to 0.72 accepted.
    tw.StepSeconds(2);
    EXPECT_NEAR(At(Info("Stats/Stat2/Bar/Fill")).GetComponent<engine::Image>()->fillAmount(), 0.7f, 0.02f);

    // Five presses lead from Policecar2 to Policecar7. The sixth is one too many and must leave
    // the last car showing instead of wrapping round to the first.
    for (int i = 0; i < 6; ++i) Click("GarageCanvas/Garage/Next");
    EXPECT_EQ(ShownCars(), std::vector<std::string>{"Policecar7"});
    EXPECT_FALSE(Usable("GarageCanvas/Garage/Next")) << "the last car";
    // Again one press more than needed: six lead back to Policecar1 and the seventh must change
    // nothing.
    for (int i = 0; i < 7; ++i) Click("GarageCanvas/Garage/Previous");
    EXPECT_EQ(ShownCars(), std::vector<std::string>{"Policecar1"});
    EXPECT_FALSE(Usable("GarageCanvas/Garage/Previous"));
}

// Runs the same purchase on both sides of the price. With 4999 coins the question reports 5000 -
// 4999 = 1 short and Yes leads to NotCash; with 5000 the car is bought and the balance drops to 0.
TEST_F(GarageSceneTest, BuyingAsksWithThePriceAndBalanceThenTakesThePriceOrAsksForMoreCoins) {
    struct Case {
        int coins;
        bool bought;
        const char* balance;  // what the question says of it
    };
    const std::string question = "ConfirmBuy/Window/";
    // One coin short first: a failed purchase leaves the garage opening on car 0.
    for (const Case c : {Case{4999, false, "You have $4999: 1 short."}, Case{5000, true, "You have $5000."}}) {
        SCOPED_TRACE(c.coins);
        PrefsManager::SetCoinsValue(c.coins);
        OpenGarage();
        // Two steps from car 0 reach player 2, the one whose state is read below, so the garage
        // has to open on the first car in both rounds.
        Click("GarageCanvas/Garage/Next");
        Click("GarageCanvas/Garage/Next");
        EXPECT_EQ(Click(Info("Buy")), "");
        EXPECT_EQ(PrefsManager::GetPlayerState(2), 0) << "nothing is bought before the answer";
        ASSERT_TRUE(Shown("GarageCanvas/ConfirmBuy"));
        // The expected question takes the car's name from the info panel, so the dialog must name
        // the car on show, whatever it is called.
        EXPECT_EQ(At("GarageCanvas/" + question + "Question").GetComponent<engine::Text>()->text(),
                  "Buy " + At("GarageCanvas/Garage/Info/Name").GetComponent<engine::Text>()->text() + " for $5000?");
        EXPECT_EQ(At("GarageCanvas/" + question + "Balance").GetComponent<engine::Text>()->text(), c.balance);
        EXPECT_EQ(Click("GarageCanvas/" + question + "Yes"), "");
        // Yes closes the question in both cases; only the dialog that follows differs.
        EXPECT_FALSE(Shown("GarageCanvas/ConfirmBuy"));
        EXPECT_EQ(PrefsManager::GetPlayerState(2), c.bought ? 1 : 0);
        EXPECT_EQ(PrefsManager::GetCoinsValue(), c.bought ? 0 : c.coins);
        EXPECT_EQ(Shown("GarageCanvas/Success"), c.bought);
        EXPECT_EQ(Shown("GarageCanvas/NotCash"), !c.bought);
        EXPECT_EQ(Usable(Info("Play")), c.bought);
        if (c.bought) {
            EXPECT_EQ(At("GarageCanvas/Garage/TopBar/Coins/Balance").GetComponent<engine::Text>()->text(), "$0");
            EXPECT_EQ(Click("GarageCanvas/Success/Window/OK"), "");
            EXPECT_FALSE(Shown("GarageCanvas/Success"));
        } else {
            // Watch must leave the dialog open, because the Close after it has to be an accepted
            // click.
            EXPECT_EQ(Click("GarageCanvas/NotCash/Window/Watch"), "");
            EXPECT_EQ(Data_KT::AdType, 16) << "the advert for 500 coins";
            EXPECT_EQ(Click("GarageCanvas/NotCash/Window/Close"), "");
            EXPECT_FALSE(Shown("GarageCanvas/NotCash"));
        }
        // The next round opens the garage from the main menu, so this one has to end there.
        Click("GarageCanvas/Garage/TopBar/Back");
    }
}

TEST_F(GarageSceneTest, CancellingThePurchaseQuestionBuysNothing) {
    // More than enough for a car priced at 2000, so only the answer No can be what stops the
    // purchase.
    PrefsManager::SetCoinsValue(9000);
    OpenGarage();
    Click("GarageCanvas/Garage/Next");
    EXPECT_EQ(Click(Info("Buy")), "");
    EXPECT_EQ(Click("GarageCanvas/ConfirmBuy/Window/No"), "");
    EXPECT_FALSE(Shown("GarageCanvas/ConfirmBuy"));
    EXPECT_EQ(PrefsManager::GetPlayerState(1), 0);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 9000);
    EXPECT_TRUE(Shown(Info("Buy")));
}

TEST_F(GarageSceneTest, TheTestDriveAsksForItsRewardedAdvert) {
    OpenGarage();
    Click("GarageCanvas/Garage/Next");
    // AdType is static and may hold a number from an earlier request. Clearing it makes sure that
    // the 5 comes from this click.
    Data_KT::AdType = 0;
    EXPECT_EQ(Click(Info("TestDrive")), "");
    EXPECT_EQ(Data_KT::AdType, 5);
}

// Garage, level selection and back out again, then in once more to a level:
// its button stores the level and the gameplay scene is loaded.
TEST_F(GarageSceneTest, ALevelButtonStoresTheLevelAndLoadsTheGameplayScene) {
    OpenGarage();
    EXPECT_EQ(Click(Info("Play")), "");
    EXPECT_TRUE(Shown("LevelCanvas/Modes"));
    // This holds only if the cars themselves are switched off, since ShownCars does not look at
    // their parents.
    EXPECT_TRUE(ShownCars().empty()) << "the cars hide behind level selection";
    EXPECT_EQ(Click("LevelCanvas/Modes/Window/Normal"), "");
    ASSERT_TRUE(Shown("LevelCanvas/NormalLevels"));
    EXPECT_EQ(PrefsManager::GetLevelMode(), 0);
    EXPECT_EQ(PrefsManager::GetGameMode(), "challange");

    const std::string levels = "LevelCanvas/NormalLevels/Window/";
    // Without progress the first level is the current one: neither locked nor done.
    EXPECT_TRUE(Shown(levels + "Level1/Current"));
    EXPECT_FALSE(Shown(levels + "Level1/LockOverlay"));
    EXPECT_FALSE(Shown(levels + "Level1/Done"));
    for (int level = 2; level <= 10; ++level) {
        SCOPED_TRACE(level);
        const std::string button = levels + "Level" + std::to_string(level);
        EXPECT_TRUE(Shown(button + "/LockOverlay"));
        EXPECT_FALSE(Shown(button + "/Current"));
        // Click returns the reason for a refusal, so any text at all is the wanted result here.
        EXPECT_NE(Click(button), "") << "a locked level cannot be pressed";
    }

    // The way back is checked screen by screen: the levels close to the set panel, the set panel
    // to the garage, and the garage to the main menu. The car has to show again on the way.
    EXPECT_EQ(Click("LevelCanvas/TopBar/Back"), "");
    EXPECT_TRUE(Shown("LevelCanvas/Modes")) << "one step back";
    EXPECT_FALSE(Shown("LevelCanvas/NormalLevels"));
    EXPECT_EQ(Click("LevelCanvas/TopBar/Back"), "");
    EXPECT_FALSE(Shown("LevelCanvas"));
    EXPECT_EQ(ShownCars(), std::vector<std::string>{"Policecar1"});
    EXPECT_EQ(Click("GarageCanvas/Garage/TopBar/Back"), "");
    EXPECT_TRUE(Shown("Canvas/MainButtons/Play"));

    // The second visit shows that backing out left the screens in a state from which the same path
    // works again.
    OpenGarage();
    EXPECT_EQ(Click(Info("Play")), "");
    EXPECT_EQ(Click("LevelCanvas/Modes/Window/Normal"), "");
    EXPECT_EQ(Click(levels + "Level1"), "");
    EXPECT_EQ(PrefsManager::GetCurrentLevel(), 1);
    EXPECT_TRUE(Shown("GarageLoading")) << "behind its loading screen";
    // The scene loads over several frames, so the loop steps until it is active and gives up after
    // 600. Running out is reported by the check that follows, not by the loop.
    for (int frame = 0; frame < 600 && tw->activeScene().name != "GamePlay_KT"; ++frame) tw.Step(1);
    EXPECT_EQ(tw->activeScene().name, "GamePlay_KT");
}

// The checker's layouts mark passed levels done and the next one current;
// drift opens its own set and reads "DRIFTLevels".
TEST_F(GarageSceneTest, CheckerLayoutsMarkDoneCurrentAndLockedLevels) {
    struct Case {
        const char* mode;
        const char* panel;
        int levelMode;
        int counter;
    };
    // This counter does two jobs: it makes Drift available and it is the progress that the Normal
    // row expects, 5.
    PrefsManager::SetLevelLocking(5);  // opens the drift button
    PrefsManager::SetDRIFTLevelLocking(2);
    for (const Case c : {Case{"Normal", "NormalLevels", 0, 5}, Case{"Drift", "DriftLevels", 3, 2}}) {
        SCOPED_TRACE(c.mode);
        Click("Canvas/MainButtons/Levels");
        EXPECT_EQ(Click(std::string("LevelCanvas/Modes/Window/") + c.mode), "");
        ASSERT_TRUE(Shown(std::string("LevelCanvas/") + c.panel));
        EXPECT_EQ(PrefsManager::GetLevelMode(), c.levelMode);
        // Goes one level past the counter so that all three states are met. With 5, levels 1 to 4
        // are done, 5 is current and 6 is locked; with 2, level 1 is done, 2 is current and 3 is
        // locked.
        for (int level = 1; level <= c.counter + 1; ++level) {
            SCOPED_TRACE(level);
            const std::string button = std::string("LevelCanvas/") + c.panel + "/Window/Level" + std::to_string(level);
            EXPECT_EQ(Shown(button + "/Done"), level < c.counter);
            EXPECT_EQ(Shown(button + "/Current"), level == c.counter);
            EXPECT_EQ(Shown(button + "/LockOverlay"), level > c.counter);
            // The current level can be pressed as well as the done ones, hence "up to" the counter
            // and not "below" it.
            EXPECT_EQ(Usable(button), level <= c.counter);
        }
        Click("LevelCanvas/TopBar/Back");
        Click("GarageCanvas/Garage/TopBar/Back");
    }
}

// The third set's buttons use LockingManager_KT, which reads the desert counter.
TEST_F(GarageSceneTest, TheThirdSetOpensItsLevelsByTheDesertCounter) {
    // Progress of 11 is for the Desert mode button. Which levels open behind it depends on the
    // counter set next: with 3, levels 1 to 3 can be pressed and level 4 shows its Lock.
    PrefsManager::SetLevelLocking(11);
    PrefsManager::SetDesertLevelLocking(3);
    OpenGarage();
    Click(Info("Play"));
    EXPECT_EQ(Click("LevelCanvas/Modes/Window/Desert"), "");
    ASSERT_TRUE(Shown("LevelCanvas/DesertLevels"));
    for (int level = 1; level <= 4; ++level) {
        SCOPED_TRACE(level);
        const std::string button = "LevelCanvas/DesertLevels/Window/Level" + std::to_string(level);
        EXPECT_EQ(Shown(button + "/Lock"), level > 3);
        EXPECT_EQ(Usable(button), level <= 3);
    }
}

TEST_F(GarageSceneTest, TheModeButtonsOpenWithProgressAndTheirFlags) {
    struct Case {
        int unlockedLevel;
        std::vector<std::string> open;
    };
    // The rows climb because the prefs carry over from one round to the next. Level 1 has to come
    // first, while the free mode flag is still expected to be 0.
    const Case cases[] = {
        {1, {"Normal", "FreeRoam"}},
        {5, {"Normal", "FreeRoam", "Stunt", "Drift"}},
        {21, {"Normal", "FreeRoam", "Stunt", "Drift", "Desert", "Snow"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlockedLevel);
        PrefsManager::SetLevelLocking(c.unlockedLevel);
        Click("Canvas/MainButtons/Levels");
        ASSERT_TRUE(Shown("LevelCanvas/Modes"));
        // Chase is in none of the open lists, so it is expected to stay locked even at level 21:
        // progress alone does not open it.
        for (const char* mode : {"Normal", "Snow", "Desert", "Stunt", "Drift", "Chase", "FreeRoam"}) {
            SCOPED_TRACE(mode);
            const std::string path = std::string("LevelCanvas/Modes/Window/") + mode;
            const bool open = std::find(c.open.begin(), c.open.end(), mode) != c.open.end();
            EXPECT_EQ(Usable(path), open);
            // Normal and FreeRoam are open in every row, so no lock is looked up for them.
            if (std::string(mode) != "Normal" && std::string(mode) != "FreeRoam") {
                EXPECT_EQ(Shown(path + "/Lock"), !open);
            }
        }
        // Opening level selection must store the flag as well as free the buttons: 0 at level 1,
        // then 1 at levels 5 and 21.
        EXPECT_EQ(PrefsManager::GetFreeModeLocked(), c.unlockedLevel >= 5 ? 1 : 0) << "the flag is written";
        Click("LevelCanvas/TopBar/Back");
        Click("GarageCanvas/Garage/TopBar/Back");
    }
}

// Every button of the scene, shown or not, calls operations that exist with
// arguments that fit: pressing each one logs no failed call.
TEST_F(GarageSceneTest, EveryButtonIsBoundToAnOperationThatExists) {
    std::vector<engine::Button*> buttons = tw->FindObjectsOfType<engine::Button>(true);
    // A search that found few buttons or none would let the loop below pass without testing much,
    // so a lower bound comes first.
    ASSERT_GT(buttons.size(), 80u);
    // Drops the lines logged so far, so that the first button is not blamed for them.
    tw.TakeLog();
    for (engine::Button* button : buttons) {
        SCOPED_TRACE(button->gameObject().path());
        EXPECT_GT(button->onClick.size(), 0u) << "does nothing";
        // Invokes the event directly, because a Click would be refused for buttons that are hidden
        // or locked. The log is emptied after each one, which ties a failed call to the path in
        // the trace.
        button->onClick.Invoke(*button, "onClick");
        for (const engine::LogLine& line : tw.TakeLog())
            EXPECT_EQ(line.text.find(" of Button '"), std::string::npos) << line.text;
    }
}

// At the layout's own size and at full HD the garage's controls lie on the
// screen, uncovered and big enough to press.
TEST_F(GarageSceneTest, TheGarageControlsAreOnScreenAtBothSizes) {
    OpenGarage();
    // The fake loading screen has to be gone first, or it would cover the controls when they are
    // probed.
    tw.StepSeconds(1.1);
    const char* controls[] = {"GarageCanvas/Garage/Previous",    "GarageCanvas/Garage/Next",
                              "GarageCanvas/Garage/TopBar/Back", "GarageCanvas/Garage/TopBar/Profile",
                              "GarageCanvas/Garage/Info/Play",   "GarageCanvas/Garage/Info/Customise"};
    // The 48 is a height on the 720-line layout; at 1080 lines the same control must be at least
    // 72 high.
    ExpectOnScreenAndUncovered(controls, 48);
}

}  // namespace
}  // namespace content_test
