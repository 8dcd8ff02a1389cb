/*
 * Checks small behaviours that switch something in a scene: a trigger that enables an animator, a
 * bar with two buttons, and setters for a tag, a sorting order and a canvas mode. Each test builds
 * its objects inside Construct, so that references are set before the behaviours wake. A frame is
 * stepped where the effect comes from start-up or from an object's removal, while direct calls,
 * hiding and disabling are checked at once.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/effects/AnimationController.h"
#include "game/effects/ChangeCanvas.h"
#include "game/effects/ChangeTag.h"
#include "game/effects/ParkingTrigger.h"
#include "game/effects/SetSortOrder.h"
#include "support/TestWorld.h"

namespace effects_test {
namespace {

using testing_support::TestWorld;

// The tag may sit on the collider's own object or on the body above it: an untagged part of a
// Player car fires too. TrafficCar on both, or Untagged on both, leaves the trigger in place and
// the gate disabled.
TEST(ParkingTriggerTest, FiresOnceForCarsAndPlayersOnly) {
    struct Case {
        const char* colliderTag;
        const char* bodyTag;
        bool fires;
    };
    for (const Case c : {Case{"Player", "Untagged", true}, Case{"Vehicle", "Untagged", true},
                         Case{"Target", "Untagged", true}, Case{"Untagged", "Player", true},
                         Case{"TrafficCar", "TrafficCar", false}, Case{"Untagged", "Untagged", false}}) {
        SCOPED_TRACE(testing::Message() << c.colliderTag << " on " << c.bodyTag);
        TestWorld tw;
        ParkingTrigger* trigger = nullptr;
        engine::Animator* gate = nullptr;
        engine::BoxCollider* part = nullptr;
        tw->Construct([&] {
            trigger = &tw->Create<ParkingTrigger>("Parking");
            gate = &tw->Create<engine::Animator>("Gate");
            // Starts disabled, so that an enabled gate afterwards can only be the trigger's doing.
            gate->SetEnabled(false);
            trigger->animator = gate;
            auto& car = tw->CreateGameObject("Car");
            car.SetTag(c.bodyTag);
            car.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
            auto& body = tw->CreateGameObject("Body", &car.transform());
            body.SetTag(c.colliderTag);
            part = body.AddComponent<engine::BoxCollider>();
        });
        // Called directly, so the test does not depend on shapes overlapping; the objects are not
        // even given positions.
        trigger->OnTriggerEnter(*part);
        EXPECT_TRUE(tw.LogContains(c.colliderTag)) << "the other object's tag is logged";
        EXPECT_EQ(gate->enabled(), c.fires);
        // The frame lets the trigger's removal finish before it is looked up.
        tw.Step();
        EXPECT_EQ(tw->Find("Parking", true) == nullptr, c.fires) << "a trigger that fired is gone";
    }
}

// Playing one animation shows the button for the other: ONbar shows the off button and hides the
// on button, and Offbar swaps them back.
TEST(AnimationControllerTest, TheBarButtonsSwapAndAHiddenBarGoesBackToOff) {
    TestWorld tw;
    AnimationController* bar = nullptr;
    engine::GameObject *on = nullptr, *off = nullptr;
    tw->Construct([&] {
        auto& animator = tw->Create<engine::Animator>("Bar");
        animator.AddState("ONbar");
        animator.AddState("Offbar");
        bar = animator.gameObject().AddComponent<AnimationController>();
        on = &tw->CreateGameObject("On");
        off = &tw->CreateGameObject("Off");
        off->SetActive(false);
        bar->onbarbutton = on;
        bar->offbarbutton = off;
    });
    tw.Step();
    ASSERT_TRUE(bar->animator);
    EXPECT_FALSE(bar->animator->enabled()) << "off until first used";
    bar->PlayOnBarAnimation();
    EXPECT_TRUE(bar->animator->enabled());
    EXPECT_EQ(bar->animator->currentState(), "ONbar");
    EXPECT_TRUE(off->activeSelf());
    EXPECT_FALSE(on->activeSelf());
    bar->PlayOffBarAnimation();
    EXPECT_EQ(bar->animator->currentState(), "Offbar");
    EXPECT_FALSE(off->activeSelf());
    EXPECT_TRUE(on->activeSelf());
    // The bar is put back to ONbar first, so that Offbar after hiding must come from the hiding
    // itself. The animator ends disabled, as it was before its first use.
    bar->PlayOnBarAnimation();
    bar->gameObject().SetActive(false);
    EXPECT_EQ(bar->animator->currentState(), "Offbar");
    EXPECT_FALSE(bar->animator->enabled());
}

// One step is enough for all three to apply their settings. The canvas mode is the one setting
// also tested for its way back: disabling ChangeCanvas returns it to overlay without another step.
TEST(SceneSettersTest, TagSortOrderAndCanvasModeFollowTheirBehaviours) {
    TestWorld tw;
    ChangeTag* tagger = nullptr;
    SetSortOrder* sorter = nullptr;
    ChangeCanvas* switcher = nullptr;
    engine::Canvas* canvas = nullptr;
    tw->Construct([&] {
        tagger = &tw->Create<ChangeTag>("Door");
        sorter = &tw->Create<SetSortOrder>("Decal");
        sorter->gameObject().AddComponent<engine::MeshRenderer>();
        canvas = &tw->Create<engine::Canvas>("Canvas");
        switcher = canvas->gameObject().AddComponent<ChangeCanvas>();
        switcher->CanvasMode = canvas;
    });
    tw.Step();
    EXPECT_EQ(tagger->gameObject().tag(), "TPSTrigger");
    EXPECT_EQ(sorter->GetComponent<engine::MeshRenderer>()->sortingOrder(), 8);
    EXPECT_EQ(ChangeCanvas::inctance.get(), switcher);
    EXPECT_EQ(canvas->renderMode(), engine::RenderMode::ScreenSpaceCamera);
    switcher->SetEnabled(false);
    EXPECT_EQ(canvas->renderMode(), engine::RenderMode::ScreenSpaceOverlay);
}

}  // namespace
}  // namespace effects_test
