/*
 * Pins down the order of behaviour callbacks from waking to destruction, by comparing a shared
 * journal with the exact list expected. Recorders are built in a construction and wake when it
 * ends; TestWorld then steps frames of 1/60 s, in which Start comes first, then FixedUpdate,
 * Update and LateUpdate, and last the pending destruction. Fixed steps last 0.02 s, so the first
 * frame has none and the second has one. The journal has to outlive the world, and raw references
 * to recorders are good only until the frame that destroys them ends.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "support/TestWorld.h"

namespace core_test {
namespace {

using engine::GameObject;
using engine::Ref;
using testing_support::TestWorld;

TEST(Lifecycle, OneBehaviourFromCreationToDestruction) {
    Journal j;  // outlives the world, whose teardown still writes to it
    TestWorld tw;
    Recorder& r = MakeRecorder(tw.world(), j, "r");
    tw.Step();  // 1/60 s: no fixed step yet
    tw.Step();  // 2/60 s: the first 0.02 s step is due
    // Marks the object before the third frame. That frame reaches 0.05 s, past the fixed step at
    // 0.04 s, yet the journal gains only OnDisable and OnDestroy.
    tw->Destroy(&r.gameObject());
    tw.Step();
    EXPECT_EQ(j, (Journal{"r:Awake", "r:OnEnable",                      //
                          "r:Start", "r:Update", "r:LateUpdate",        //
                          "r:FixedUpdate", "r:Update", "r:LateUpdate",  //
                          "r:OnDisable", "r:OnDestroy"}))
        << "a behaviour marked for destruction is not ticked again";
}

TEST(Lifecycle, FieldsSetInConstructionAreSeenByAwake) {
    Journal j;  // outlives the world, whose teardown still writes to it
    TestWorld tw;
    // If Awake ran inside AddComponent, the journal pointer would still be null and the entry
    // would be lost.
    MakeRecorder(tw.world(), j, "late-label");
    EXPECT_EQ(j, (Journal{"late-label:Awake", "late-label:OnEnable"}));
}

TEST(Lifecycle, StartWaitsUntilTheBehaviourIsFirstEnabled) {
    Journal j;  // outlives the world, whose teardown still writes to it
    TestWorld tw;
    // The configure function runs before the recorder wakes, so it is off from the start and gets
    // no OnEnable.
    Recorder* r = &MakeRecorder(tw.world(), j, "r", nullptr, [](Recorder& rec) { rec.SetEnabled(false); });
    tw.Step(3);
    EXPECT_EQ(j, (Journal{"r:Awake"})) << "a disabled behaviour wakes but does not start";
    r->SetEnabled(true);
    // The fourth frame, ending at 4/60 s, passes the fixed step at 0.06 s, hence one FixedUpdate.
    // Start still comes before it.
    tw.Step();
    EXPECT_EQ(j, (Journal{"r:Awake", "r:OnEnable", "r:Start", "r:FixedUpdate", "r:Update", "r:LateUpdate"}));
}

TEST(Lifecycle, StartRunsOnceAcrossDisableAndEnable) {
    Journal j;  // outlives the world, whose teardown still writes to it
    TestWorld tw;
    Recorder& r = MakeRecorder(tw.world(), j, "r");
    tw.Step();
    r.SetEnabled(false);
    r.SetEnabled(false);  // no change: no callback
    r.SetEnabled(true);
    tw.Step();
    // Collects the Start entries of the whole run, so a second Start in either frame would show.
    const Journal starts = [&] {
        Journal s;
        for (auto& e : j)
            if (e == "r:Start") s.push_back(e);
        return s;
    }();
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_EQ(EntriesOf(j, "r"), (Journal{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnEnable",
                                          "FixedUpdate", "Update", "LateUpdate"}));
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsInTheNextFrame) {
    Journal j;  // outlives the world, whose teardown still writes to it
    TestWorld tw;
    Recorder& spawner = MakeRecorder(tw.world(), j, "a");
    bool spawned = false;
    spawner.onUpdate = [&](Recorder&) {
        // Without this flag the spawner would make another b in the second frame.
        if (spawned) return;
        spawned = true;
        MakeRecorder(tw.world(), j, "b");
    };
    tw.Step();
    EXPECT_EQ(j, (Journal{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "b:Awake", "b:OnEnable", "a:LateUpdate"}))
        << "b wakes at once but is not ticked in the frame that made it";
    j.clear();
    tw.Step();
    // Each phase runs over all behaviours before the next begins, in creation order. The new one
    // gets its Start ahead of the fixed step.
    EXPECT_EQ(j, (Journal{"b:Start", "a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:Update", "a:LateUpdate",
                          "b:LateUpdate"}));
}

TEST(Lifecycle, DestroyDuringIterationIsDeferredToTheEndOfTheFrame) {
    Journal j;  // outlives the world, whose teardown still writes to it
    TestWorld tw;
    Recorder& a = MakeRecorder(tw.world(), j, "a");
    Recorder& b = MakeRecorder(tw.world(), j, "b");
    tw.Step();
    // The Refs turn false when their targets are freed, whereas the plain references a and b must
    // not be used after the Step below.
    Ref<Recorder> bRef(&b);
    Ref<GameObject> aObject(&a.gameObject());
    a.onUpdate = [&](Recorder& self) {
        // Marked before a, so its callbacks come first at the end of the frame, although a was
        // created first.
        tw->Destroy(&b.gameObject());
        tw->Destroy(&self.gameObject());  // destroying yourself mid-update is safe
        EXPECT_TRUE(bRef) << "still readable until the end of the frame";
    };
    j.clear();
    tw.Step();
    EXPECT_EQ(j, (Journal{"a:FixedUpdate", "b:FixedUpdate", "a:Update", "b:OnDisable", "b:OnDestroy", "a:OnDisable",
                          "a:OnDestroy"}))
        << "b, marked before its turn, is not updated again; destruction follows call order";
    EXPECT_FALSE(bRef);
    EXPECT_FALSE(aObject);
    // The world held only these two objects, so nothing is left behind.
    EXPECT_EQ(tw->ObjectCount(), 0u);
}

TEST(Lifecycle, InactiveParentHidesItsChildren) {
    Journal j;  // outlives the world, whose teardown still writes to it
    TestWorld tw;
    Recorder& parent = MakeRecorder(tw.world(), j, "p");
    Recorder& child = MakeRecorder(tw.world(), j, "c", &parent.transform());
    tw.Step();
    j.clear();

    parent.gameObject().SetActive(false);
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    // The child's own flag stays on; only its effective state, which also depends on its parents,
    // has changed.
    EXPECT_TRUE(child.gameObject().activeSelf());
    tw.Step();
    EXPECT_EQ(j, (Journal{"c:OnDisable", "p:OnDisable"})) << "children first; nothing ticks";

    j.clear();
    // This clears the child's own flag without a callback. It matters in the next line, where the
    // parent comes back but the child stays hidden.
    child.gameObject().SetActive(false);  // already hidden: no effective change
    parent.gameObject().SetActive(true);
    EXPECT_EQ(j, (Journal{"p:OnEnable"}));
    child.gameObject().SetActive(true);
    EXPECT_EQ(j, (Journal{"p:OnEnable", "c:OnEnable"}));
}

TEST(Lifecycle, AnObjectCreatedInactiveWakesWhenFirstActivated) {
    Journal j;  // outlives the world, whose teardown still writes to it
    TestWorld tw;
    // Switched off inside the construction, so it is already inactive when waking would take
    // place.
    Recorder* r = &MakeRecorder(tw.world(), j, "r", nullptr, [](Recorder& rec) { rec.gameObject().SetActive(false); });
    tw.Step(2);
    EXPECT_TRUE(j.empty());
    r->gameObject().SetActive(true);
    // The third frame ends at 0.05 s and passes the fixed step at 0.04 s, which accounts for the
    // one FixedUpdate.
    tw.Step();
    EXPECT_EQ(j, (Journal{"r:Awake", "r:OnEnable", "r:Start", "r:FixedUpdate", "r:Update", "r:LateUpdate"}));
}

TEST(Lifecycle, ParentsWakeBeforeChildrenAndDieAfterThem) {
    Journal j;  // outlives the world, whose teardown still writes to it
    TestWorld tw;
    GameObject* root = nullptr;
    // Both objects are built in one construction, with their fields set by hand. Two MakeRecorder
    // calls would each end a construction of their own, and c would wake before it had a parent.
    tw->Construct([&] {
        // The child is made first and parented later: activation still goes top-down.
        Recorder* c = tw->CreateGameObject("c").AddComponent<Recorder>();
        c->journal = &j;
        c->label = "c";
        Recorder* p = tw->CreateGameObject("p").AddComponent<Recorder>();
        p->journal = &j;
        p->label = "p";
        c->transform().SetParent(&p->transform());
        root = &p->gameObject();
    });
    EXPECT_EQ(j, (Journal{"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"}))
        << "the hierarchy at the end of construction decides the order, not creation";
    j.clear();
    tw->Destroy(root);
    tw.Step();
    // The child gets both of its callbacks before the parent gets its first, the reverse of the
    // waking order by object.
    EXPECT_EQ(j, (Journal{"c:OnDisable", "c:OnDestroy", "p:OnDisable", "p:OnDestroy"}));
}

TEST(Lifecycle, ActivationOfATreeBuiltUnderAnActiveParentIsTopDown) {
    Journal j;  // outlives the world, whose teardown still writes to it
    TestWorld tw;
    Recorder& p = MakeRecorder(tw.world(), j, "p");
    // The leaf gets its recorder before its parent does, so the expected order can only come from
    // the hierarchy and not from the order of AddComponent.
    tw->Construct([&] {
        GameObject& mid = tw->CreateGameObject("mid", &p.transform());
        Recorder* leaf = tw->CreateGameObject("leaf", &mid.transform()).AddComponent<Recorder>();
        leaf->journal = &j;
        leaf->label = "leaf";
        Recorder* m = mid.AddComponent<Recorder>();
        m->journal = &j;
        m->label = "mid";
    });
    EXPECT_EQ(j, (Journal{"p:Awake", "p:OnEnable", "mid:Awake", "mid:OnEnable", "leaf:Awake", "leaf:OnEnable"}));
}

TEST(Lifecycle, DestroyingAComponentLeavesItsObject) {
    Journal j;  // outlives the world, whose teardown still writes to it
    TestWorld tw;
    Recorder& r = MakeRecorder(tw.world(), j, "r");
    Quiet* q = r.gameObject().AddComponent<Quiet>();
    Ref<Quiet> qRef(q);
    // Only marks the component. Lookup skips it from now on, while the Ref is checked after the
    // frame that frees it.
    tw->Destroy(q);
    EXPECT_EQ(r.GetComponent<Quiet>(), nullptr) << "a component being destroyed is not found";
    tw.Step();
    EXPECT_FALSE(qRef);
    EXPECT_EQ(r.gameObject().components().size(), 2u);  // Transform and Recorder
    // A transform cannot be removed alone; the request ends in the logged message.
    tw->Destroy(&r.transform());
    EXPECT_TRUE(
        tw.LogContains("Destroying the transform component is not permitted. Destroy the game object instead."));
}

TEST(Lifecycle, DestroyingFromOnDestroyGetsItsOwnCallbacks) {
    Journal j;
    TestWorld tw;
    Recorder& a = MakeRecorder(tw.world(), j, "a");
    Recorder& b = MakeRecorder(tw.world(), j, "b");
    a.onDestroy = [&](Recorder&) {
        // Called while the end-of-frame destruction is running, so b has to join the work already
        // under way.
        tw->Destroy(&b.gameObject());
        // Attached to a dying object: freed with it, no callbacks.
        tw->CreateGameObject("late", &a.transform());
    };
    tw->Destroy(&a.gameObject());
    tw.Step();
    // All of this happens in one Step: b was not marked when the frame began, so it gets a full
    // first frame, and is destroyed at the end of the same frame.
    EXPECT_EQ(EntriesOf(j, "b"),
              (Journal{"Awake", "OnEnable", "Start", "Update", "LateUpdate", "OnDisable", "OnDestroy"}));
    // Also covers the object made inside OnDestroy, which must not survive its parent.
    EXPECT_EQ(tw->ObjectCount(), 0u);
}

TEST(Lifecycle, DelayedDestroyWaitsForScaledTime) {
    TestWorld tw;
    GameObject& go = tw->CreateGameObject("x");
    Ref<GameObject> ref(&go);
    tw->Destroy(&go, 0.5f);
    tw.StepSeconds(0.45);
    EXPECT_TRUE(ref);
    // At scale 0 the delay stands still at 0.45 s through a whole second of stepping; the last 0.1
    // s then brings it to 0.55 s, past the 0.5 s limit.
    engine::Time::SetTimeScale(0);
    tw.StepSeconds(1);
    EXPECT_TRUE(ref) << "paused time does not run the delay";
    engine::Time::SetTimeScale(1);
    tw.StepSeconds(0.1);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, ApplicationPauseReachesActiveBehavioursAndCommitsPrefs) {
    Journal j;  // outlives the world, whose teardown still writes to it
    TestWorld tw;
    MakeRecorder(tw.world(), j, "on");
    Recorder& off = MakeRecorder(tw.world(), j, "off");
    // A hidden behaviour must miss the pause callbacks. Its own OnDisable is dropped by the clear
    // that follows.
    off.gameObject().SetActive(false);
    j.clear();
    // Leaves an unsaved change, so the check after the pause shows that pausing committed it.
    tw->prefs().SetInt("k", 1);
    tw->SetApplicationPaused(true);
    EXPECT_FALSE(tw->prefs().HasPendingChanges());
    tw->SetApplicationPaused(true);  // repeated: nothing new
    tw->SetApplicationPaused(false);
    EXPECT_EQ(j, (Journal{"on:Pause", "on:Resume"}));
}

}  // namespace
}  // namespace core_test
