/*
 * Checks that an overlay hides itself a set number of game seconds after each activation. The
 * fixture sets that time before the behaviour wakes, and the tests then step the world to just
 * short of and just past the expected moment. Hiding the object early drops the pending call, so
 * the next activation counts from zero.
 */
#include <gtest/gtest.h>

#include "game/effects/DeactivateByTime.h"
#include "support/TestWorld.h"

namespace effects_test {
namespace {

using testing_support::TestWorld;

struct Overlay {
    TestWorld tw;
    DeactivateByTime* hider = nullptr;

    explicit Overlay(float seconds) {
        tw->Construct([&] {
            hider = &tw->Create<DeactivateByTime>("Overlay");
            hider->DeactivateTime = seconds;
        });
    }
    bool shown() { return hider->gameObject().activeSelf(); }
};

TEST(DeactivateByTimeTest, DefaultsToThreeSeconds) {
    TestWorld tw;
    EXPECT_FLOAT_EQ(tw->Create<DeactivateByTime>("Overlay").DeactivateTime, 3.0f);
}

TEST(DeactivateByTimeTest, HidesItsObjectAfterTheTimeOfEachActivation) {
    Overlay overlay(1);
    overlay.tw.StepSeconds(0.9);
    EXPECT_TRUE(overlay.shown());
    overlay.tw.StepSeconds(0.2);
    EXPECT_FALSE(overlay.shown());

    overlay.hider->gameObject().SetActive(true);
    overlay.tw.StepSeconds(0.9);
    EXPECT_TRUE(overlay.shown()) << "a new activation starts the full time again";
    overlay.tw.StepSeconds(0.2);
    EXPECT_FALSE(overlay.shown());
}

// The second activation comes at 0.6 s. At 1.2 s the first hide, due at 1 s, would already have
// struck; the second is due at 1.6 s and the last check falls at 1.7 s.
TEST(DeactivateByTimeTest, HidingEarlyCancelsThePendingHide) {
    Overlay overlay(1);
    overlay.tw.StepSeconds(0.6);
    overlay.hider->gameObject().SetActive(false);
    EXPECT_FALSE(overlay.hider->IsInvoking("DeactivateThis"));
    overlay.hider->gameObject().SetActive(true);
    overlay.tw.StepSeconds(0.6);
    EXPECT_TRUE(overlay.shown()) << "the first activation's hide must not fire";
    overlay.tw.StepSeconds(0.5);
    EXPECT_FALSE(overlay.shown());
}

// The 2 s stepped at a scale of zero add nothing to the wait, so the full second is still ahead.
TEST(DeactivateByTimeTest, StopsWithScaledTime) {
    Overlay overlay(1);
    overlay.tw->time().timeScale = 0;
    overlay.tw.StepSeconds(2);
    EXPECT_TRUE(overlay.shown()) << "paused overlays wait";
    overlay.tw->time().timeScale = 1;
    overlay.tw.StepSeconds(1.1);
    EXPECT_FALSE(overlay.shown());
}

}  // namespace
}  // namespace effects_test
