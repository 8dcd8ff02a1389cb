/*
 * Exercises camera selection, the conversions between world, screen and viewport space, and the
 * checks on clip and cull settings. Each test builds its own world, so cameras and screen size do
 * not carry over between tests. Refused settings are looked for in the world's log, and the camera
 * is then read back to show that it kept its old values.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "support/TestWorld.h"
#include "support/VectorExpect.h"

namespace render_test {
namespace {

using engine::Camera;
using engine::Vector3;

using testing_support::ExpectNear;

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    testing_support::TestWorld tw;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& untagged = tw->Create<Camera>("untagged");
    Camera& first = tw->Create<Camera>("first");
    Camera& second = tw->Create<Camera>("second");
    first.gameObject().SetTag("MainCamera");
    second.gameObject().SetTag("MainCamera");
    // Both tagged cameras are enabled here, so the one created first wins; the untagged camera was
    // created even earlier and is passed over.
    EXPECT_EQ(Camera::main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &first);
    (void)untagged;
}

TEST(Camera, ScreenAndWorldPointsRoundTrip) {
    testing_support::TestWorld tw;
    // The size fixes the expected pixels: the middle of 800 by 600 is (400, 300). The third screen
    // component is the depth along the camera's forward axis, here 7.
    engine::RenderSystem::Of(tw.world()).SetScreenSize(800, 600);
    Camera& camera = tw->Create<Camera>("cam");
    camera.transform().SetPosition({1, 2, 3});
    camera.transform().SetEulerAngles({10, 30, 0});
    // The point straight ahead lands in the middle of the screen at its distance.
    ExpectNear(camera.WorldToScreenPoint(camera.transform().position() + camera.transform().forward() * 7.0f),
               {400, 300, 7}, 1e-3f);
    for (const Vector3 screen : {Vector3(0, 0, 1), Vector3(800, 600, 50), Vector3(123, 456, 9.5f)}) {
        SCOPED_TRACE(testing::Message() << screen.x << "," << screen.y << "," << screen.z);
        const Vector3 world = camera.ScreenToWorldPoint(screen);
        ExpectNear(camera.WorldToScreenPoint(world), screen, 2e-2f);
        const engine::CameraRay ray = camera.ScreenPointToRay(screen);
        EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5f);
        // The ray starts on the near plane and not at the eye, so its origin lies nearClipPlane()
        // ahead, measured along forward.
        EXPECT_NEAR(glm::dot(ray.origin - camera.transform().position(), camera.transform().forward()),
                    camera.nearClipPlane(), 1e-4f);
        // The ray runs through the same screen point at every distance.
        const Vector3 far = camera.WorldToScreenPoint(ray.GetPoint(30));
        EXPECT_NEAR(far.x, screen.x, 2e-2f);
        EXPECT_NEAR(far.y, screen.y, 2e-2f);
    }
}

TEST(Camera, TopOfTheViewIsHalfTheFieldOfViewUp) {
    testing_support::TestWorld tw;
    Camera& camera = tw->Create<Camera>("cam");
    camera.SetFieldOfView(90);
    const Vector3 top = camera.WorldToViewportPoint({0, 10, 10});  // 45° up
    EXPECT_NEAR(top.y, 1, 1e-5f);
    EXPECT_NEAR(top.x, 0.5f, 1e-5f);
    // With a 90 degree vertical field, half the height at depth 10 is 10 * tan(45°) = 10, so half
    // the width is 10 times the aspect.
    const Vector3 side = camera.WorldToViewportPoint({10 * camera.aspect(), 0, 10});
    EXPECT_NEAR(side.x, 1, 1e-5f);
}

TEST(Camera, BadClipSettingsAreRefusedWithTheirValues) {
    testing_support::TestWorld tw;
    Camera& camera = tw->Create<Camera>("cam");
    struct Case {
        void (*apply)(Camera&);
        const char* line;
    };
    // The cases share one camera and rely on each refusal changing nothing: the second message
    // quotes the near plane as 0.3, which holds because the 0 from the first case was not stored.
    const Case cases[] = {
        {[](Camera& c) { c.SetNearClipPlane(0); },
         "Camera 'cam': near clip plane 0.000000 must be above 0 and below the far clip plane 1000.000000"},
        {[](Camera& c) { c.SetFarClipPlane(0.1f); },
         "Camera 'cam': far clip plane 0.100000 must be beyond the near clip plane 0.300000"},
        {[](Camera& c) { c.SetLayerCullDistances(std::vector<float>(33, 1.0f)); },
         "Camera 'cam': 33 layer cull distances given, there are only 32 layers"},
        {[](Camera& c) {
             c.SetLayerCullDistances(std::vector<float>{0, 5, -1});
         },
         "Camera 'cam': cull distance of layer 2 is -1.000000, it must be 0 or more"},
    };
    for (const Case& c : cases) {
        c.apply(camera);
        EXPECT_TRUE(tw.LogContains(c.line)) << c.line;
    }
    EXPECT_FLOAT_EQ(camera.nearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(camera.farClipPlane(), 1000);
    // Layer 1 was given 5 in the list refused for layer 2, so reading 0 shows that the list is
    // taken whole or not at all.
    EXPECT_EQ(camera.layerCullDistances()[1], 0);
}

TEST(Camera, CullDistancesArePaddedAndCappedByTheFarPlane) {
    testing_support::TestWorld tw;
    Camera& camera = tw->Create<Camera>("cam");
    camera.SetFarClipPlane(300);
    // Fifteen entries cover layers 0 to 14, and the rest count as 0, which means the camera's own
    // far plane applies. Layer 12 asks for 500 and is capped at 300, while layer 13 keeps its 120.
    std::vector<float> distances(15, 0.0f);
    distances[12] = 500;
    distances[13] = 120;
    camera.SetLayerCullDistances(distances);
    EXPECT_FLOAT_EQ(camera.FarClipFor(12), 300);
    EXPECT_FLOAT_EQ(camera.FarClipFor(13), 120);
    EXPECT_FLOAT_EQ(camera.FarClipFor(14), 300);
    EXPECT_FLOAT_EQ(camera.FarClipFor(31), 300);
    // Through reflection, as the driver reads it.
    const auto value = engine::TypeOf<Camera>().FindField("layerCullDistances")->get(camera);
    ASSERT_TRUE(value.is<engine::Value::List>());
    EXPECT_EQ(value.as<engine::Value::List>().size(), 32u);
}

}  // namespace
}  // namespace render_test
