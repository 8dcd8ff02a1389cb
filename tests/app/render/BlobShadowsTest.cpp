// Where blob shadows go, how big and how dark, without a GL context.

#include <gtest/gtest.h>

#include "SceneParts.h"
#include "app/render/BlobShadows.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSystem.h"
#include "support/TestWorld.h"

namespace render_test {
namespace {

using app::render::BlobShadows;
using app::render::InstanceData;
using app::render::RenderSettings;
using engine::Vector3;

// Checks which bodies BlobShadows gives a shadow, and where, how large and how dark it is. Each
// case builds a fresh ShadowWorld, adds its objects, steps the world so that physics knows the
// colliders, collects, and reads what the camera gets. Size, direction and place come from the
// columns of the instance's model matrix, darkness from the colour's alpha.
constexpr float kGroundTop = 2;  // the ground box is above the fallback plane, so the two are told apart

struct ShadowWorld {
    // Declared before the camera, whose initialiser already uses tw.world(); members are built in
    // this order.
    testing_support::TestWorld tw;
    engine::Camera& camera = AddCamera(tw.world(), {0, 10, -10}, {0, 0, 0});
    BlobShadows shadows;
    RenderSettings settings;

    ShadowWorld() {
        engine::GameObject& ground = tw->CreateGameObject("ground");
        // The box is 1 high, so its centre sits half a unit below its top. It reaches from -20 to
        // 20 in X and Z; a body beyond that has no ground under it.
        ground.transform().SetPosition({0, kGroundTop - 0.5f, 0});
        ground.AddComponent<engine::BoxCollider>()->SetSize({40, 1, 40});
    }
    // A kinematic body with a collider of its own (which the ground ray must
    // skip) and a 1 × 1 × 1 box drawn at each of `parts`.
    engine::Rigidbody& Body(const Vector3& position, std::initializer_list<Vector3> parts = {Vector3(0)}) {
        engine::GameObject& go = tw->CreateGameObject("body");
        go.transform().SetPosition(position);
        go.AddComponent<engine::BoxCollider>();
        auto* body = go.AddComponent<engine::Rigidbody>();
        // Kinematic, so that the step in Collect does not let the body fall from the height the
        // test gave it.
        body->SetIsKinematic(true);
        for (const Vector3& part : parts) {
            auto& renderer = AddBox(tw.world(), "part", ColorMaterial(engine::Color::White()), Vector3(0));
            renderer.transform().SetParent(&go.transform(), false);
            renderer.transform().SetLocalPosition(part);
        }
        return *body;
    }
    std::vector<InstanceData> Collect() {
        tw.Step();  // the physics world learns of the colliders
        shadows.Collect(engine::RenderSystem::Of(tw.world()), &engine::PhysicsWorld::Of(tw.world()), settings);
        auto seen = shadows.For(camera);
        return {seen.begin(), seen.end()};
    }
};

// Columns 0 and 2 are the scaled X and Z axes, so their lengths give the size whichever way the
// shadow is turned; column 3 is the position.
float Across(const InstanceData& s) {
    return glm::length(Vector3(s.model[0]));
}
float Along(const InstanceData& s) {
    return glm::length(Vector3(s.model[2]));
}
Vector3 Where(const InstanceData& s) {
    return Vector3(s.model[3]);
}

TEST(BlobShadows, LieOnTheGroundBelowEachBodyAndFadeWithItsHeight) {
    struct Case {
        float height;  // of the box's bottom above the ground
        bool shadow;
    };
    // The last two heights lie either side of the point where the shadow ends: 7.9 still gives
    // one, 8.5 gives no instance at all.
    const Case cases[] = {{0, true}, {2, true}, {6, true}, {7.9f, true}, {8.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        ShadowWorld w;
        // Half the box's height is added so that the height counts from its bottom: for 2 the
        // centre is at 4.5 and the bottom at 4, two above the ground.
        w.Body({3, kGroundTop + 0.5f + c.height, -4});
        const std::vector<InstanceData> shadows = w.Collect();
        ASSERT_EQ(shadows.size(), c.shadow ? 1u : 0u);
        if (!c.shadow) continue;
        EXPECT_NEAR(Where(shadows[0]).x, 3, 1e-3f);
        EXPECT_NEAR(Where(shadows[0]).z, -4, 1e-3f);
        EXPECT_NEAR(Where(shadows[0]).y, kGroundTop, 0.05f) << "on the ground box, not the body or the fallback plane";
        EXPECT_NEAR(shadows[0].color.a, w.settings.shadowOpacity * (1 - c.height / w.settings.shadowFadeHeight), 0.01f);
        EXPECT_GT(Across(shadows[0]), 1) << "a little wider than the body";
        EXPECT_LT(Across(shadows[0]), 2.5f);
    }
}

TEST(BlobShadows, OneShadowCoversEveryPartOfABodyAndTurnsWithIt) {
    ShadowWorld w;
    engine::Rigidbody& body = w.Body({0, kGroundTop + 0.5f, 0}, {{-1, 0, 0}, {1, 0, 0}});
    std::vector<InstanceData> shadows = w.Collect();
    ASSERT_EQ(shadows.size(), 1u);
    // The parts reach from -1.5 to 1.5 in X and from -0.5 to 0.5 in Z. The ratio cancels the
    // factor that widens the shadow beyond the body.
    EXPECT_NEAR(Across(shadows[0]) / Along(shadows[0]), 3, 1e-3f) << "two parts side by side: 3 wide, 1 deep";
    EXPECT_NEAR(std::abs(shadows[0].model[0].x), Across(shadows[0]), 1e-3f);

    body.transform().SetEulerAngles({0, 90, 0});
    shadows = w.Collect();
    ASSERT_EQ(shadows.size(), 1u);
    // A shadow fitted to the world's axes would keep column 0 along X and grow in column 2; here
    // the column itself has to turn.
    EXPECT_NEAR(std::abs(shadows[0].model[0].z), Across(shadows[0]), 1e-3f) << "the long side turned to Z";
}

TEST(BlobShadows, OnlyLiveBodiesOnLayersTheCameraDrawsCastThem) {
    struct Case {
        const char* name;
        std::function<void(ShadowWorld&)> build;
        size_t shadows;
    };
    const Case cases[] = {
        {"static scenery casts none",
         [](ShadowWorld& w) {
             AddBox(w.tw.world(), "crate", ColorMaterial(engine::Color::White()), {0, 3, 0});
         },
         0},
        {"a disabled body casts none",
         [](ShadowWorld& w) {
             w.Body({0, 3, 0}).SetEnabled(false);
         },
         0},
        {"a destroyed body casts none",
         [](ShadowWorld& w) {
             engine::Rigidbody& body = w.Body({0, 3, 0});
             // Collected once while the body is alive, so that a shadow kept from that pass would
             // show up in the final count.
             w.Collect();
             w.tw->Destroy(&body);
         },
         0},
        {"a layer the camera does not draw",
         [](ShadowWorld& w) {
             w.Body({0, 3, 0}).gameObject().SetLayer(5);
             w.camera.SetCullingMask(~(1u << 5));
         },
         0},
        {"shadows switched off",
         [](ShadowWorld& w) {
             w.Body({0, 3, 0});
             w.settings.blobShadows = false;
         },
         0},
        {"two bodies",
         [](ShadowWorld& w) {
             w.Body({-3, 3, 0}), w.Body({3, 3, 0});
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShadowWorld w;
        c.build(w);
        EXPECT_EQ(w.Collect().size(), c.shadows);
    }
}

TEST(BlobShadows, WithoutGroundBelowTheyFallBackToTheGroundPlane) {
    struct Case {
        const char* name;
        Vector3 position;
        bool withPhysics;
        bool shadow;
    };
    const Case cases[] = {
        {"beside the ground box", {100, 1, 0}, true, true},
        {"no physics world at all", {0, 3, 0}, false, true},
        {"below the plane", {100, -3, 0}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShadowWorld w;
        // The plane at 0 and the box's top at 2 give different heights, so the shadow's y tells
        // which was used. The body without physics hangs over the box and must still get 0.
        w.settings.groundHeight = 0;
        w.Body(c.position);
        // Stepped by hand, because ShadowWorld::Collect passes a physics world every time.
        w.tw.Step();
        w.shadows.Collect(engine::RenderSystem::Of(w.tw.world()),
                          c.withPhysics ? &engine::PhysicsWorld::Of(w.tw.world()) : nullptr, w.settings);
        const auto shadows = w.shadows.For(w.camera);
        ASSERT_EQ(shadows.size(), c.shadow ? 1u : 0u);
        if (c.shadow) {
            EXPECT_NEAR(Where(shadows[0]).y, 0, 0.05f);
        }
    }
}

}  // namespace
}  // namespace render_test
