/*
 * Plays through the garage as a user with a mouse would: open it, turn the showroom by dragging,
 * browse to the next car, buy it and go on to the level screen. Each action becomes SDL mouse
 * events at window points, which SdlInput passes to the engine, and world steps then let the
 * interface react. The results are read back from the scene objects and from the stored
 * preferences. The test is one long sequence in which each step relies on the state the previous
 * one left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "SdlEvents.h"
#include "app/window/SdlInput.h"
#include "content/Scenes.h"
#include "content/menu/MenuScene.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/PrefsManager.h"
#include "game/cameras/CameraRotation_KT.h"
#include "support/TestWorld.h"

namespace app_window_test {
namespace {

// The menu scene driven through the window's input path: SDL events at window
// points become the engine's pointer, the showroom's drag and button clicks.
class GarageInWindowTest : public ::testing::Test {
protected:
    GarageInWindowTest() {
        content::RegisterScenes(tw.world());
        EXPECT_TRUE(tw->LoadSceneNow(content::kMenuSceneName));
        Frame();
    }

    // A wrong path throws, so the test fails with the path in its message instead of dereferencing
    // null.
    engine::GameObject& At(const std::string& path) {
        engine::GameObject* go = tw->FindByPath(path);
        if (!go) throw std::runtime_error("no object at " + path);
        return *go;
    }
    // The window point (top-left origin) at the centre of the object's rect.
    SDL_Point CentreOf(const std::string& path) {
        const engine::ScreenRect rect = At(path).GetComponent<engine::RectTransform>()->rect();
        const engine::Vector2 centre = rect.center();
        // The rect counts y from the bottom and SDL from the top of a 720 pixel high window, so a
        // centre at y 100 becomes 620.
        return {static_cast<int>(centre.x), 720 - static_cast<int>(centre.y)};
    }
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            input.EndEvents();
            tw.Step();
        }
    }
    // Press and release fall into separate frames, so the engine sees the button held for one step
    // before it comes up.
    void Press(SDL_Point at) {
        input.Handle(MouseMoveEvent(at.x, at.y));
        input.Handle(MouseButtonEvent(at.x, at.y, true));
        Frame();
        input.Handle(MouseButtonEvent(at.x, at.y, false));
        Frame();
    }
    void Tap(const std::string& path) { Press(CentreOf(path)); }
    bool Shown(const std::string& path) { return At(path).activeInHierarchy(); }
    std::string ShownCar() {
        // Joins the names of all active cars, so two cars shown at once give
        // "Policecar1Policecar2" and fail the comparison just as a wrong car does.
        std::string shown;
        for (engine::Transform* car : At("Showroom/Cars").transform().children())
            if (car->gameObject().activeSelf()) shown += car->gameObject().name();
        return shown;
    }
    float PivotYaw() { return CameraRotation_KT::MANGE->target->eulerAngles().y; }

    testing_support::TestWorld tw;
    app::window::SdlInput input{tw.world()};
};

TEST_F(GarageInWindowTest, TheShowroomTurnsUnderADragAndTheCarsAreBrowsedBoughtAndChosen) {
    Tap("Canvas/MainButtons/Garage");
    ASSERT_TRUE(Shown("GarageCanvas/Garage"));
    Frame(70);  // the short loading overlay hides itself
    ASSERT_FALSE(Shown("OverlayCanvas/FakeLoading"));
    EXPECT_EQ(ShownCar(), "Policecar1");

    // 200 pixels to the right, in steps, turns the pivot 200 / 5 degrees.
    const float before = PivotYaw();
    input.Handle(MouseMoveEvent(300, 420));
    input.Handle(MouseButtonEvent(300, 420, true));
    Frame();
    // Five moves of 40 pixels, from 300 to 500, with a frame after each so that the turn builds up
    // as in a real drag.
    for (int x = 340; x <= 500; x += 40) {
        input.Handle(MouseMoveEvent(x, 420));
        Frame();
    }
    input.Handle(MouseButtonEvent(500, 420, false));
    Frame();
    // Brings the difference into -180 to 180: from 350 to 30 degrees the plain difference is -320,
    // which becomes 40. The sign is dropped below, so either direction of turning passes.
    const float turned = std::remainder(PivotYaw() - before, 360.0f);
    EXPECT_NEAR(std::fabs(turned), 40, 0.5f);
    EXPECT_EQ(ShownCar(), "Policecar1") << "a drag is no click";

    Tap("GarageCanvas/Garage/Next");
    EXPECT_EQ(ShownCar(), "Policecar2");
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), 1) << "the car shown is the car chosen";
    ASSERT_TRUE(Shown("GarageCanvas/Garage/Info/Buy"));

    // Exactly the price of this car, as the balance of 0 after the purchase shows.
    PrefsManager::SetCoinsValue(2000);
    Tap("GarageCanvas/Garage/Info/Buy");
    Tap("GarageCanvas/ConfirmBuy/Window/Yes");
    // Player numbers start at 0, so 1 is the second car, the one just shown.
    EXPECT_EQ(PrefsManager::GetPlayerState(1), 1);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 0);
    Tap("GarageCanvas/Success/Window/OK");
    EXPECT_FALSE(Shown("GarageCanvas/Garage/Info/Buy"));

    Tap("GarageCanvas/Garage/Info/Play");
    // As on entering the garage, the loading overlay needs time before the next screen is checked.
    Frame(70);
    EXPECT_TRUE(Shown("LevelCanvas"));
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), 1);
}

}  // namespace
}  // namespace app_window_test
