/*
 * Checks the order in which a frame visits its cameras, how listeners can steer that while it
 * runs, and which components the render system keeps registered. A recording backend stands in for
 * drawing and writes each call into a log owned by the test. Two small listener components switch
 * cameras off from inside the frame. The last tests read the registered lights, atmosphere and
 * particle systems, and the screen size.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "support/TestWorld.h"

namespace render_test {
namespace {

using engine::Camera;
using engine::RenderSystem;

// The render system takes ownership of the backend, so the log is held by reference and the test
// can still read and clear it afterwards.
class RecordingBackend final : public engine::RenderBackend {
public:
    explicit RecordingBackend(std::vector<std::string>& log) : log_(log) {}
    void BeginFrame(RenderSystem&) override { log_.push_back("begin"); }
    void RenderCamera(RenderSystem&, Camera& camera) override { log_.push_back(camera.name()); }
    void EndFrame(RenderSystem&) override { log_.push_back("end"); }

private:
    std::vector<std::string>& log_;
};

// Switches its camera off after each render, the way a throttled reflection
// camera renders only when something switches it on.
class RenderOnce final : public engine::Behaviour, public engine::CameraRenderListener {
    PATROL_OBJECT(RenderOnce, engine::Behaviour);
    void OnPostRender(Camera& camera) override {
        ++heard;
        // The camera has already rendered when this runs, so switching it off takes effect from
        // the next frame.
        camera.SetEnabled(false);
    }
    int heard = 0;
};
PATROL_REFLECT(RenderOnce) {}

class SwitchOff final : public engine::Behaviour, public engine::CameraRenderListener {
    PATROL_OBJECT(SwitchOff, engine::Behaviour);
    void OnPostRender(Camera&) override { other->SetEnabled(false); }
    // Must be set before the first frame, since OnPostRender uses it without a null check.
    Camera* other = nullptr;
};
PATROL_REFLECT(SwitchOff) {}

TEST(RenderLoop, CamerasRenderByDepthAndListenersHearAfterEach) {
    testing_support::TestWorld tw;
    std::vector<std::string> log;
    RenderSystem::Of(tw.world()).SetBackend(std::make_unique<RecordingBackend>(log));
    // The cameras are created out of depth order, so the log shows the sort by depth, -2, 0, 5,
    // and not the order of creation.
    tw->Create<Camera>("hud").SetDepth(5);
    Camera& reflection = tw->Create<Camera>("reflection");
    reflection.SetDepth(-2);
    auto* once = reflection.gameObject().AddComponent<RenderOnce>();
    tw->Create<Camera>("main").SetDepth(0);
    tw.Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "reflection", "main", "hud", "end"}));
    EXPECT_EQ(once->heard, 1);
    EXPECT_FALSE(reflection.enabled());

    log.clear();
    tw.Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "main", "hud", "end"}));
    // Switching the camera back on buys exactly one more render, because the listener turns it off
    // again afterwards.
    reflection.SetEnabled(true);
    tw.Step(1);
    EXPECT_EQ(once->heard, 2);
    EXPECT_EQ(reflection.renderCount(), 2u);

    once->SetEnabled(false);  // a disabled listener hears nothing
    reflection.SetEnabled(true);
    // With the listener silent nothing switches the camera off, so it renders in both frames and
    // its count goes from 2 to 4.
    tw.Step(2);
    EXPECT_EQ(once->heard, 2);
    EXPECT_EQ(reflection.renderCount(), 4u);
}

TEST(RenderLoop, ListenerSwitchingOffALaterCameraSkipsIt) {
    testing_support::TestWorld tw;
    std::vector<std::string> log;
    RenderSystem::Of(tw.world()).SetBackend(std::make_unique<RecordingBackend>(log));
    Camera& first = tw->Create<Camera>("first");
    Camera& second = tw->Create<Camera>("second");
    second.SetDepth(1);
    first.gameObject().AddComponent<SwitchOff>()->other = &second;
    // Both cameras are enabled when the frame starts, so the enabled state has to be looked at
    // again just before each camera's turn.
    tw.Step(1);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "first", "end"}));
    EXPECT_EQ(second.renderCount(), 0u);
}

TEST(RenderLoop, LightsRegisterWhileEnabled) {
    testing_support::TestWorld tw;
    auto& system = RenderSystem::Of(tw.world());
    engine::Light& sun = tw->Create<engine::Light>("sun");
    sun.SetType(engine::LightType::Directional);
    // A negative intensity is raised to 0; the light stays registered all the same.
    sun.SetIntensity(-3);
    EXPECT_EQ(sun.intensity(), 0);
    ASSERT_EQ(system.lights().size(), 1u);
    sun.gameObject().SetActive(false);
    EXPECT_TRUE(system.lights().empty());
}

TEST(RenderLoop, TheFirstEnabledAtmosphereAndEveryEnabledParticleSystemAreKnown) {
    testing_support::TestWorld tw;
    auto& system = RenderSystem::Of(tw.world());
    EXPECT_EQ(system.atmosphere(), nullptr);
    engine::Atmosphere& day = tw->Create<engine::Atmosphere>("day");
    engine::Atmosphere& dusk = tw->Create<engine::Atmosphere>("dusk");
    EXPECT_EQ(system.atmosphere(), &day);
    // The choice follows the enabled state, so the second atmosphere takes over without being
    // touched.
    day.SetEnabled(false);
    EXPECT_EQ(system.atmosphere(), &dusk);

    engine::ParticleSystem& snow = tw->Create<engine::ParticleSystem>("snow");
    ASSERT_EQ(system.particleSystems().size(), 1u);
    snow.gameObject().SetActive(false);
    EXPECT_TRUE(system.particleSystems().empty());
}

TEST(RenderLoop, ScreenSizeMustBePositive) {
    testing_support::TestWorld tw;
    auto& system = RenderSystem::Of(tw.world());
    system.SetScreenSize(0, 600);
    EXPECT_TRUE(tw.LogContains("RenderSystem: screen size 0x600 refused, both sides must be positive"));
    // The refused call leaves the earlier width of 1280 in place.
    EXPECT_EQ(system.screenWidth(), 1280);
}

}  // namespace
}  // namespace render_test
