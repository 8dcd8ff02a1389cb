/*
 * Builds the garage showroom in a test world and checks which car is visible, how the cameras are
 * wired and how a drag moves the view. Stage makes a new world and showroom for each case, so
 * selection and camera state do not carry over. The drag test feeds pointer positions to the
 * world's input system and steps the world between them, then compares the camera's pose before
 * and after.
 */
#include <gtest/gtest.h>

#include "content/garage/Showroom.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/cameras/CameraRotate.h"
#include "game/cameras/CameraRotation_KT.h"
#include "support/TestWorld.h"

namespace content_test {
namespace {

using namespace content::garage;
using testing_support::TestWorld;

struct Stage {
    // Declared before `room`, so it is made first and destroyed last; `room` holds pointers to
    // objects living in this world.
    TestWorld tw;
    Showroom room;
    explicit Stage(int shownCar) {
        tw->Construct([&] { room = BuildShowroom(tw.world(), LoadPoliceCars(), shownCar); });
    }
    // Hidden cars stay in room.cars and are only switched off, so this filters by activeSelf and
    // keeps the list's order.
    std::vector<std::string> ActiveCars() const {
        std::vector<std::string> names;
        for (engine::GameObject* car : room.cars)
            if (car->activeSelf()) names.push_back(car->name());
        return names;
    }
};

TEST(ShowroomTest, ShowsOnlyTheChosenCarAndCarZeroForAnUnknownOne) {
    struct Case {
        int shown;
        const char* active;
    };
    // 7 is one past the last car and -1 is below the first; both fall back to car 0. Names count
    // from 1, so index 3 shows "Policecar4".
    for (const Case c : {Case{3, "Policecar4"}, Case{0, "Policecar1"}, Case{7, "Policecar1"}, Case{-1, "Policecar1"}}) {
        SCOPED_TRACE(c.shown);
        Stage stage(c.shown);
        ASSERT_EQ(stage.room.cars.size(), 7u);
        // Comparing the whole list proves both that the chosen car is on and that the other six
        // are off.
        EXPECT_EQ(stage.ActiveCars(), std::vector<std::string>{c.active});
        for (engine::GameObject* car : stage.room.cars) {
            EXPECT_EQ(car->transform().position(), stage.room.cars[0]->transform().position()) << "one spot";
            EXPECT_EQ(car->tag(), "PoliceCar");
        }
    }
}

TEST(ShowroomTest, WiresThePivotTheMainCameraAndTheOrbitCamera) {
    Stage stage(0);
    const Showroom& room = stage.room;
    EXPECT_EQ(engine::Camera::main(), room.camera->GetComponent<engine::Camera>());
    EXPECT_GE(stage.tw->FindObjectsOfType<engine::Light>().size(), 3u);
    ASSERT_NE(room.pivot, nullptr);
    EXPECT_EQ(CameraRotation_KT::MANGE.get(), room.pivot);
    EXPECT_TRUE(room.pivot->isMainMenu) << "the menu starts with the drag locked";
    EXPECT_EQ(room.camera->transform().parent(), room.pivot->camObj.get());
    EXPECT_EQ(room.cameraHome->position(), room.camera->transform().position());

    ASSERT_NE(room.orbit, nullptr);
    EXPECT_FALSE(room.orbitCamera->activeSelf());
    EXPECT_EQ(room.orbit->targetObject.get(), &stage.tw->FindByPath("Showroom/CamTarget")->transform());
    // "Cam Target" with a space is a different object from the showroom's own "CamTarget" used
    // above.
    EXPECT_EQ(stage.tw->Find("Cam Target", true), nullptr) << "the orbit camera needs no target of its own";
}

// Once unlocked, a drag turns the pivot and the camera circles the car at the
// same distance, its default pose turning with it.
TEST(ShowroomTest, ADragCirclesTheCameraAroundTheCar) {
    Stage stage(0);
    // The showroom starts with this set, which locks the drag; left on, the camera would stay put.
    stage.room.pivot->isMainMenu = false;
    const engine::Vector3 start = stage.room.camera->transform().position();
    auto& input = engine::InputSystem::Of(stage.tw.world());
    // The press gets a step of its own before the pointer moves, so the drag has a starting point.
    // The pointer then goes from x = 400 to 800 in 20 steps of 20.
    input.SetPointer({400, 300}, true);
    stage.tw.Step(1);
    for (int i = 1; i <= 20; ++i) {
        input.SetPointer({400.0f + 20.0f * static_cast<float>(i), 300}, true);
        stage.tw.Step(1);
    }
    input.SetPointer({800, 300}, false);
    // Two seconds pass after the release, so the checks judge where the camera comes to rest.
    stage.tw.StepSeconds(2);

    const engine::Vector3 end = stage.room.camera->transform().position();
    // Distance from the origin seen from above. An unchanged value together with an unchanged
    // height means the camera moved on a level circle around the car.
    const auto flat = [](engine::Vector3 v) { return glm::length(glm::vec2(v.x, v.z)); };
    EXPECT_GT(glm::distance(start, end), 3.0f) << "the view moved";
    EXPECT_NEAR(flat(end), flat(start), 0.01f) << "around the car at the origin";
    EXPECT_NEAR(end.y, start.y, 0.01f);
    EXPECT_NEAR(glm::distance(stage.room.cameraHome->position(), end), 0, 0.01f);
}

}  // namespace
}  // namespace content_test
