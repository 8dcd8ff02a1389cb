// Drift scoring: the gauge, points, multiplier, banking to coins, collisions
// and the cooldown, and the display that shows them.

#include <gtest/gtest.h>

#include <cmath>

#include "DriftRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/effects/Utils.h"
#include "game/gameplay/DriftCanvasManager.h"
#include "game/gameplay/DriftPhysics.h"
#include "support/TempDir.h"

namespace gameplay_test {
namespace {

using engine::Vector3;

// The text of the total while a bonus is on show. The balance comes in already grouped, such as 1
// 000, and the bonus is added as plain digits after a plus sign.
std::string Bonus(const std::string& before, int bonus) {
    return before + " <color=yellow><size=24>+" + std::to_string(bonus) + "</size></color>";
}

TEST(DriftFormat, GroupsThousandsWithSpaces) {
    // Groups are counted from the right and the minus sign is not part of them. The lowest int is
    // written as a subtraction because 2147483648 does not fit an int, and it also catches a
    // formatter that negates its input, which would overflow.
    const std::pair<int, const char*> cases[] = {{0, "0"},          {999, "999"},
                                                 {1000, "1 000"},   {1234567, "1 234 567"},
                                                 {-4500, "-4 500"}, {-2147483647 - 1, "-2 147 483 648"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Utils::FormatSpaceNumber(number), text) << number;
}

TEST(DriftScoring, BanksOneCoinForEveryTenRoundedPoints) {
    struct Case {
        float points;
        int banked;  // rounded, halves to even
        int coins;
    };
    // Rounding comes before the division by ten, and the division drops the rest: 9.6 becomes 10
    // and pays 1 coin, while 19 pays 1 and not 2. The pair 2.5 and 3.5 gives 2 and 4, which tells
    // halves to even from halves upwards.
    const Case cases[] = {{0, 0, 0},      {9.4f, 9, 0}, {9.6f, 10, 1}, {10, 10, 1},      {19, 19, 1},
                          {19.6f, 20, 2}, {2.5f, 2, 0}, {3.5f, 4, 0},  {1234, 1234, 123}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        DriftRig rig;
        // The drift is set up by hand and ended directly, since sliding frame by frame could not
        // land on exact points such as 2.5.
        rig.scorer->isDrifting = true;
        rig.scorer->driftPoint = c.points;
        rig.scorer->DriftEnd(true);
        EXPECT_EQ(rig.scorer->driftPointTotal, c.banked);
        EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000 + c.coins);
        EXPECT_EQ(DriftCanvasManager::COINS, 1000 + c.coins);
        // The balance is already raised in the preferences and in COINS, but the text still shows
        // the old total with the bonus beside it.
        EXPECT_EQ(rig.total->text(), Bonus("1 000", c.coins));
        // StepDrawCoins stands at 1 while the bonus is shown, at 2 while the total counts up and
        // at 0 once that is done.
        EXPECT_EQ(rig.display->StepDrawCoins, 1);
        EXPECT_FALSE(rig.scorer->isDrifting);
        EXPECT_EQ(rig.scorer->driftPoint, 0);
        EXPECT_EQ(rig.points->text(), "");
        EXPECT_EQ(rig.factor->text(), "");
        EXPECT_FLOAT_EQ(rig.scorer->speedDelayDrift, rig.scorer->maxspeedDelayDrift);
    }
}

// A slide fills the gauge in about 0.37 s; scoring starts at full and the
// multiplier text of that first frame reads 1.0X; once the slide stops the
// capped gauge drains in about 1.1 s and the drift banks.
TEST(DriftScoring, GaugeFillsScoresDrainsAndBanks) {
    DriftRig rig;
    rig.Slide(true);
    EXPECT_TRUE(rig.scorer->isDrifting);
    EXPECT_TRUE(rig.scorer->driftCanvasManager->canvasWheelAll->activeSelf());
    // Starts at 1 because the slide above was already the first frame. The limit of 100 keeps the
    // loop finite if scoring never starts.
    int frames = 1;
    while (!rig.scorer->isDriftScoring && frames < 100) rig.Slide(true), ++frames;
    EXPECT_NEAR(frames / 60.0, 0.37, 0.04);
    EXPECT_GE(rig.gauge->fillAmount(), 1.0f);
    EXPECT_EQ(rig.factor->text(), "1.0X");
    EXPECT_EQ(rig.scorer->driftPoint, 0) << "the first scoring frame adds nothing";

    rig.Slide(true, 90);
    EXPECT_FLOAT_EQ(rig.scorer->delayDrift, DriftPhysics::kGaugeCap);
    // 90 frames are 1.5 seconds, so 100 points a second make 150. The margin of 3 is a little
    // under two frames, at about 1.67 points each.
    EXPECT_NEAR(rig.scorer->driftPoint, 150, 3) << "100 points a second at 1X";
    const float scored = rig.scorer->driftPoint;
    EXPECT_EQ(rig.points->text(), std::to_string(std::lround(scored)));

    frames = 0;
    std::string lastPoints;
    while (rig.scorer->isDrifting && frames < 200) {
        // Read before each frame, because banking clears the points text. When the loop ends this
        // holds the last figure shown, which the end text must repeat.
        lastPoints = rig.points->text();
        rig.Slide(false);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, 1.14, 0.08);
    // The cap lies above full, so the gauge takes a while to fall below it. The bounds of 10 and
    // 40 points allow about 0.1 to 0.4 seconds of further scoring at 1X.
    EXPECT_GT(rig.scorer->driftPointTotal, scored + 10) << "it scores on while the draining gauge is full";
    EXPECT_LT(rig.scorer->driftPointTotal, scored + 40);
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000 + rig.scorer->driftPointTotal / 10);
    EXPECT_FALSE(rig.scorer->driftCanvasManager->canvasWheelAll->activeSelf());
    EXPECT_TRUE(rig.endAnimation->IsInState("PointGood"));
    EXPECT_TRUE(rig.goodSound->isPlaying());
    EXPECT_EQ(rig.endText->text(), lastPoints);
}

TEST(DriftScoring, MultiplierStepsUpOneAtATimeAndStopsAtFive) {
    DriftRig rig;
    // Half a second, enough to fill the gauge, so the loop below starts with scoring under way.
    rig.Slide(true, 30);
    int seen = 1;
    bool played4 = false;
    // 2400 frames, or 40 seconds of sliding, give the multiplier time to climb through every step
    // to 5.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        const int before = rig.scorer->driftFactor;
        rig.Slide(true);
        const int after = rig.scorer->driftFactor;
        ASSERT_LE(after - before, 1) << "one step a frame at most";
        if (after == 4) played4 = played4 || rig.fourSound->isPlaying();
        seen = std::max(seen, after);
    }
    EXPECT_EQ(seen, 5);
    EXPECT_TRUE(played4) << "the 4X sound plays while the multiplier stands at 4";
    const float points = rig.scorer->driftPoint;
    EXPECT_GT(points, 9200);
    rig.Slide(true, 60);
    EXPECT_EQ(rig.scorer->driftFactor, 5);
    // The cast drops the fraction: 9700 points over 1200 is 8.08 and gives 8, so the text would
    // read 5.8X.
    EXPECT_EQ(rig.scorer->DevidedNumber, static_cast<int>(rig.scorer->driftPoint / 1200));
    EXPECT_EQ(rig.factor->text(), "5." + std::to_string(rig.scorer->DevidedNumber) + "X");
}

// The figure after the dot is a whole number and not a decimal, so it can pass 9. At 5X, 50000
// points over 1200 is 41.67 and reads 5.41X. One frame at 1X adds about 1.67 points, which takes
// 199 to about 200.67 and the multiplier to 2, while 150 stays at 1. In the frame of a step the
// text pairs the new multiplier with a figure of 10.
TEST(DriftScoring, MultiplierThresholdsAndFigures) {
    // The multiplier and points before one scoring frame, and what the text then reads.
    struct Case {
        int factor;
        float points;
        const char* text;
    };
    const Case cases[] = {{1, 150, "1.7X"},   {1, 199, "2.10X"},  {2, 1150, "2.9X"},
                          {2, 1199, "3.10X"}, {4, 9197, "5.10X"}, {5, 50000, "5.41X"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DriftRig rig;
        rig.Slide(true, 30);  // full and scoring
        rig.scorer->driftFactor = c.factor;
        rig.scorer->driftPoint = c.points;
        rig.Slide(true);
        EXPECT_EQ(rig.factor->text(), c.text);
    }
}

TEST(DriftScoring, WrongWayRunsTheGaugeAndEndsGoodWithNoPoints) {
    DriftRig rig;
    rig.scorer->isWrongWay = true;
    rig.Slide(true, 200);
    EXPECT_FLOAT_EQ(rig.scorer->delayDrift, DriftPhysics::kGaugeCap);
    EXPECT_TRUE(rig.scorer->isDriftScoring);
    EXPECT_EQ(rig.scorer->driftPoint, 0);
    // A second and a half, longer than the capped gauge needs to drain, so the drift has ended by
    // itself.
    rig.Slide(false, 90);
    EXPECT_FALSE(rig.scorer->isDrifting);
    EXPECT_EQ(rig.scorer->driftPointTotal, 0);
    EXPECT_TRUE(rig.endAnimation->IsInState("PointGood"));
    EXPECT_EQ(rig.total->text(), Bonus("1 000", 0));
    // Well past the time a bonus is shown and counted up, so a count that was going to start would
    // have changed the text by now.
    rig.tw.StepSeconds(3);
    EXPECT_EQ(rig.total->text(), Bonus("1 000", 0)) << "nothing to count up to";
}

// The hit object's tag decides: drivable ground and knock-over props never
// fail a drift; traffic fails it after giving the car back its motion; any
// other tag fails it as it is.
TEST(DriftScoring, CollisionsByTag) {
    struct Case {
        const char* tag;
        bool fails, restores;
    };
    // Failing and restoring are independent: a knocked prop gives the car its motion back without
    // ending the drift, and an untagged object ends it without giving anything back. AiCar and
    // Player have no special treatment and act like Untagged.
    const Case cases[] = {{"DriftOK", false, false}, {"RigidKine", false, true}, {"TrafficCar", true, true},
                          {"Untagged", true, false}, {"AiCar", true, false},     {"Player", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        DriftRig rig;
        engine::GameObject& other = rig.tw->CreateGameObject("Other");
        other.SetTag(c.tag);
        other.transform().SetPosition({50, 0, 0});  // touched only through the handler
        auto* collider = other.AddComponent<engine::BoxCollider>();
        auto* otherBody = other.AddComponent<engine::Rigidbody>();
        // Held kinematic at first, so that being set loose shows as a change of this flag.
        otherBody->SetIsKinematic(true);
        // Filling takes about 0.37 of this second, and the rest scores, so there are points at
        // stake when the hit comes.
        rig.Slide(true, 60);
        const float points = rig.scorer->driftPoint;
        ASSERT_GT(points, 0);
        rig.body->SetVelocity({0, 0, 20});
        rig.body->SetAngularVelocity({0, 1, 0});
        rig.tw.Step(2);  // recorded at a physics step
        // The motion a restoring hit must bring back. It is read from the scorer after the steps,
        // so the comparison further down can be exact.
        const Vector3 before = rig.scorer->currentVel;
        rig.body->SetVelocity({0, 0, 2});  // the hit took it
        rig.body->SetAngularVelocity({0, 0, 3});

        // The collision is filled in by hand and passed to the handler, so the outcome depends on
        // the tag and not on how a real contact would push the bodies.
        engine::Collision hit;
        hit.collider = collider;
        hit.rigidbody = otherBody;
        hit.gameObject = &other;
        rig.scorer->OnCollisionEnter(hit);

        EXPECT_EQ(rig.scorer->isDrifting, !c.fails);
        EXPECT_EQ(rig.scorer->waitDriftFailed > 0, c.fails);
        // Zero in the rows that do not fail as well, because there the drift is still running and
        // has not been banked yet.
        EXPECT_EQ(rig.scorer->driftPointTotal, 0) << "a failed drift banks nothing";
        EXPECT_EQ(PrefsManager::GetCoinsValue(), 1000);
        EXPECT_EQ(rig.endAnimation->IsInState("PointBad"), c.fails);
        EXPECT_FALSE(rig.goodSound->isPlaying());
        EXPECT_EQ(rig.body->velocity() == before, c.restores);
        EXPECT_EQ(otherBody->isKinematic(), !c.restores) << "the prop or traffic car is set loose";
        EXPECT_EQ(rig.events(), "");
    }
}

TEST(DriftScoring, TrafficWithoutABodyIsReportedAndStillFails) {
    DriftRig rig;
    engine::GameObject& other = rig.tw->CreateGameObject("Parked");
    other.SetTag("TrafficCar");
    other.transform().SetPosition({50, 0, 0});
    auto* collider = other.AddComponent<engine::BoxCollider>();
    rig.Slide(true, 60);
    // The rigidbody field is left unset, which is the case under test. The handler has to report
    // it, must not throw, and must still go on to fail the drift.
    engine::Collision hit;
    hit.collider = collider;
    hit.gameObject = &other;
    EXPECT_NO_THROW(rig.scorer->OnCollisionEnter(hit));
    EXPECT_EQ(rig.events(), "error: Error at OcCollision 'Parked' has no rigid body to set loose\n");
    EXPECT_FALSE(rig.scorer->isDrifting);
    EXPECT_GT(rig.scorer->waitDriftFailed, 0);
}

// A failed drift (here a collision with nothing in progress) shows the bad
// end and starts a one-second cooldown, in which a slide starts no drift and
// a collision fails nothing.
TEST(DriftScoring, CooldownAfterAFailure) {
    DriftRig rig;
    engine::GameObject& wall = rig.tw->CreateGameObject("Wall");
    // The wall is given no tag, so it counts among the objects that fail a drift.
    wall.transform().SetPosition({50, 0, 0});
    auto* collider = wall.AddComponent<engine::BoxCollider>();
    engine::Collision hit;
    hit.collider = collider;
    hit.gameObject = &wall;
    rig.scorer->OnCollisionEnter(hit);
    EXPECT_TRUE(rig.endText->gameObject().activeSelf());
    EXPECT_EQ(rig.endText->text(), "");
    EXPECT_TRUE(rig.endAnimation->IsInState("PointBad"));
    EXPECT_FLOAT_EQ(rig.scorer->waitDriftFailed, 1);

    // Set to the opposite sign so that the reset to 1 during the cooldown can be seen.
    rig.scorer->sensDrift = -1;
    rig.Slide(true, 30);
    EXPECT_FALSE(rig.scorer->isDrifting);
    EXPECT_EQ(rig.scorer->sensDrift, 1);
    // Puts the animator back by hand. Without this it would still be in PointBad from the first
    // hit, and a second bad end could not be told apart.
    rig.endAnimation->Play("Idle");
    rig.scorer->OnCollisionEnter(hit);
    EXPECT_TRUE(rig.endAnimation->IsInState("Idle")) << "no second bad end during the cooldown";
    // With the 30 frames before, this makes 62, just over a second at 60 frames a second.
    rig.Slide(true, 32);
    EXPECT_TRUE(rig.scorer->isDrifting) << "the cooldown is over after a second";
}

TEST(DriftScoring, EndTextHidesThreeSecondsAfterTheLastEnd) {
    DriftRig rig;
    rig.scorer->DriftEnd(true);
    EXPECT_TRUE(rig.endText->gameObject().activeSelf());
    EXPECT_TRUE(rig.effect->activeSelf());
    rig.tw.StepSeconds(2);
    rig.scorer->DriftEnd(true);  // restarts the countdown
    // This is 4.5 seconds after the first end but only 2.5 after the second, so the text is still
    // up only if the second end restarted the time. The next step brings it to 3.1 seconds.
    rig.tw.StepSeconds(2.5);
    EXPECT_TRUE(rig.endText->gameObject().activeSelf());
    rig.tw.StepSeconds(0.6);
    EXPECT_FALSE(rig.endText->gameObject().activeSelf());
    EXPECT_FALSE(rig.effect->activeSelf());
}

TEST(DriftScoring, WithoutTheDisplaysSoundNoAnimationPlays) {
    DriftRig rig;
    // The disabled sound holds back the end animation only. The drift still banks, and 50 points
    // pay 5 coins.
    rig.goodSound->SetEnabled(false);
    rig.scorer->driftPoint = 50;
    rig.scorer->DriftEnd(true);
    EXPECT_TRUE(rig.endAnimation->IsInState("Idle"));
    EXPECT_EQ(rig.endText->text(), "") << "the points text was empty: no slide reached full";
    EXPECT_EQ(PrefsManager::GetCoinsValue(), 1005);
}

// The total shows the bonus for 1.3 s, then counts up to the new total in
// about 0.56 s with the coin sound.
TEST(DriftScoring, CoinTotalCountsUpAfterTheBonus) {
    // 400 points pay 40 coins, which takes 9 990 to 10 030 and so across a change in the number of
    // digits.
    DriftRig rig(nullptr, 9990);
    rig.scorer->driftPoint = 400;
    rig.scorer->DriftEnd(true);
    EXPECT_EQ(rig.total->text(), Bonus("9 990", 40));
    // The checks straddle the change at 1.3 seconds, at 1.25 and 1.35. The next one, at 1.65,
    // falls inside the count of about 0.56 seconds, and the last, at 1.95, comes after it.
    rig.tw.StepSeconds(1.25);
    EXPECT_EQ(rig.display->StepDrawCoins, 1);
    rig.tw.StepSeconds(0.1);
    EXPECT_EQ(rig.display->StepDrawCoins, 2);
    EXPECT_TRUE(rig.coinSound->isPlaying());
    rig.tw.StepSeconds(0.3);
    const std::string midway = rig.total->text();
    EXPECT_NE(midway, "9 990");
    EXPECT_NE(midway, "10 030");
    rig.tw.StepSeconds(0.3);
    EXPECT_EQ(rig.total->text(), "10 030");
    EXPECT_EQ(rig.display->StepDrawCoins, 0);
}

TEST(DriftScoring, BankedCoinsAreStoredAndShownAfterARestart) {
    testing_support::TempDir dir{"drift-restart"};
    const auto file = dir.path() / "prefs.db";
    int banked = 0;
    {
        // The first rig lives in its own block, so its world and store are gone before the same
        // file is opened again.
        DriftRig rig(engine::PrefsStore::Open(file), 250);
        rig.DriftAndBank(90);
        banked = rig.scorer->driftPointTotal;
        ASSERT_GT(banked, 100);
        rig.tw.Step();  // the frame's writes are committed
    }
    // The -1 matters: the default of 1000 coins would overwrite the stored balance, and the test
    // would no longer show what survived.
    DriftRig again(engine::PrefsStore::Open(file), -1);
    EXPECT_EQ(engine::Prefs::GetInt("COINSEARNED", 0), 250 + banked / 10);
    EXPECT_EQ(DriftCanvasManager::COINS, 250 + banked / 10);
    EXPECT_EQ(again.total->text(), Utils::FormatSpaceNumber(250 + banked / 10));
}

}  // namespace
}  // namespace gameplay_test
