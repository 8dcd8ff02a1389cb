/*
 * Checks the name-based access to the camera components: that expected operations and fields can
 * be found by string, and that calling or setting through them behaves correctly. The first test
 * looks up a table of names without creating any object. The second builds two live components,
 * calls operations on them and then confirms that a wrong argument type and a write to a read-only
 * field are reported as errors.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/Reflection.h"
#include "engine/core/Value.h"
#include "game/cameras/CV_PlayerCamera.h"
#include "game/cameras/CameraController.h"
#include "game/cameras/CameraMove.h"
#include "game/cameras/CameraMoveold.h"
#include "game/cameras/CameraRotate.h"
#include "game/cameras/CameraRotation_KT.h"
#include "support/TestWorld.h"

namespace cameras_test {
namespace {

using testing_support::TestWorld;

// Scenes bind buttons, drag areas and tuning by these names.
TEST(CameraReflectionTest, ScenesReachTheCamerasByName) {
    struct Member {
        const engine::TypeInfo& type;
        const char* name;
        // Selects the lookup: true searches the operations, false the fields. The name is passed
        // exactly as spelled in the table, so renaming a member in the class without its
        // registered name, or the reverse, can break scene bindings.
        bool operation;
    };
    const Member members[] = {
        {engine::TypeOf<CameraRotate>(), "SetMianPos", true},
        {engine::TypeOf<CameraRotate>(), "SetPlatePaintPos", true},
        {engine::TypeOf<CameraRotate>(), "SetBodyPaintPos", true},
        {engine::TypeOf<CameraRotate>(), "SetRimPos", true},
        {engine::TypeOf<CameraRotate>(), "OnBeginDrag", true},
        {engine::TypeOf<CameraRotate>(), "OnEndrag", true},
        {engine::TypeOf<CameraRotate>(), "OnDrag", true},
        {engine::TypeOf<CameraRotate>(), "targetObject", false},
        {engine::TypeOf<CameraRotation_KT>(), "ExitMainMenu", true},
        {engine::TypeOf<CameraRotation_KT>(), "isMainMenu", false},
        {engine::TypeOf<CameraController>(), "rotationSpeed", false},
        {engine::TypeOf<CameraMove>(), "ChangeAngleCam", true},
        {engine::TypeOf<CameraMove>(), "DecrocheAndGo", true},
        {engine::TypeOf<CameraMoveold>(), "setRotate", true},
        {engine::TypeOf<CameraMoveold>(), "fadeOpacity", false},
        {engine::TypeOf<CV_PlayerCamera>(), "AdjustLineOfSight", true},
        {engine::TypeOf<CV_PlayerCamera>(), "lineOfSightMask", false},
    };
    for (const Member& m : members) {
        if (m.operation)
            EXPECT_NE(m.type.FindOperation(m.name), nullptr) << m.type.name() << "." << m.name;
        else
            EXPECT_NE(m.type.FindField(m.name), nullptr) << m.type.name() << "." << m.name;
    }
}

TEST(CameraReflectionTest, OperationsCalledByNameActAndBadArgumentsAreNamed) {
    TestWorld tw;
    CameraMove* cam = nullptr;
    CameraRotation_KT* pivot = nullptr;
    tw->Construct([&] {
        cam = &tw->Create<CameraMove>("Chase Camera");
        pivot = &tw->Create<CameraRotation_KT>("Pivot");
    });
    const std::array<engine::Value, 1> mode{engine::Value(2)};
    // The result is checked in two ways, as a success flag and through the changed member, so a
    // call that reports success but does nothing would fail.
    EXPECT_TRUE(cam->GetType().Call(*cam, "ChangeAngleCam", mode).ok);
    EXPECT_EQ(cam->ModeAngle, 2);
    const std::array<engine::Value, 1> lock{engine::Value(true)};
    EXPECT_TRUE(pivot->GetType().Call(*pivot, "ExitMainMenu", lock).ok);
    EXPECT_TRUE(pivot->isMainMenu);

    // ChangeAngleCam takes a number, so the boolean must be refused rather than turned into mode
    // 1. The error has to contain the operation's name so that a bad scene binding can be traced.
    const engine::CallResult wrong = cam->GetType().Call(*cam, "ChangeAngleCam", lock);
    EXPECT_FALSE(wrong.ok);
    EXPECT_NE(wrong.error.find("ChangeAngleCam"), std::string::npos) << wrong.error;
    const engine::TypeInfo::Field* opacity = cam->GetType().FindField("fadeOpacity");
    ASSERT_NE(opacity, nullptr);
    // The setter reports failure through a non-empty text, so a write to this computed value must
    // return one.
    EXPECT_FALSE(opacity->set(*cam, engine::Value(0.5)).empty()) << "read-only";
}

}  // namespace
}  // namespace cameras_test
