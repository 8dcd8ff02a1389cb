/*
 * Checks the in-app review flow in its two forms, one that only logs and one that shows a dialog.
 * The flow has two steps, a request and then a launch, and each answers through a callback in a
 * later frame, so the tests step the world between a call and its check. A launch uses up the
 * request before it and needs a new one the next time. The requester component runs both steps by
 * itself when it becomes active.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "platform/services/InAppReview.h"
#include "platform/services/ReviewRequester.h"
#include "support/TestWorld.h"

namespace services_test {
namespace {

using services::InAppReview;
using testing_support::TestWorld;

TEST(InAppReview, HeadlessFlowLogsEachStepAndAnswersAtTheNextFrame) {
    TestWorld tw;
    InAppReview& review = InAppReview::Of(tw.world());
    std::vector<std::string> answers;
    review.RequestReviewFlow([&](bool ok) { answers.push_back(ok ? "requested" : "refused"); });
    EXPECT_TRUE(tw.LogContains("In-app review requested"));
    EXPECT_TRUE(answers.empty()) << "the answer comes later, as from a store";
    tw.Step();
    ASSERT_EQ(answers, std::vector<std::string>{"requested"});

    review.LaunchReviewFlow([&] { answers.push_back("launched"); });
    EXPECT_TRUE(tw.LogContains("In-app review launched"));
    tw.Step();
    EXPECT_EQ(answers, (std::vector<std::string>{"requested", "launched"}));
    EXPECT_EQ(review.dialog(), nullptr);

    // Clears the "launched" line of the first launch, which would otherwise make the check for its
    // absence fail.
    tw.TakeLog();
    review.LaunchReviewFlow([&] { answers.push_back("launched again"); });
    tw.Step();
    EXPECT_TRUE(tw.LogContains("In-app review: LaunchReviewFlow without a successful RequestReviewFlow"))
        << "a launch uses up its request";
    EXPECT_FALSE(tw.LogContains("In-app review launched"));
    // The callback runs even when the launch is refused, so a game that waits for it does not get
    // stuck.
    EXPECT_EQ(answers.back(), "launched again") << "the caller's flow still goes on";
}

TEST(InAppReview, WindowShowsAThankYouDialogThatAnswersOnOk) {
    TestWorld tw;
    tw->RegisterScene("Other", [](engine::World&) {});
    InAppReview& review = InAppReview::Of(tw.world());
    review.SetPresentsDialog(true);
    int launched = 0;
    // Launching from inside the request's callback is allowed, and is how the two steps are
    // chained.
    review.RequestReviewFlow([&](bool ok) {
        if (ok) review.LaunchReviewFlow([&] { ++launched; });
    });
    // Gives the request time to answer and the launch inside that answer time to put up the
    // dialog.
    tw.Step(2);
    engine::GameObject* dialog = review.dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(launched, 0) << "the dialog waits for the player";

    tw->LoadScene("Other");
    tw.Step();
    // The same pointer is expected, so the dialog must be kept, not built again in the new scene.
    ASSERT_EQ(review.dialog(), dialog) << "the dialog outlives a scene load";

    engine::Transform* ok = dialog->transform().Find("Window/OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->gameObject().GetComponent<engine::Button>()->Click(), "");
    tw.Step();
    EXPECT_EQ(launched, 1);
    EXPECT_EQ(review.dialog(), nullptr);
}

TEST(InAppReview, RequesterStartsTheFlowOnEveryActivation) {
    TestWorld tw;
    auto& requester = tw->Create<services::ReviewRequester>("ReviewObject");
    tw.Step(2);
    // The first flow has had its frames by now, so the two counts below are one for creation and
    // one for switching the object back on.
    requester.gameObject().SetActive(false);
    requester.gameObject().SetActive(true);
    tw.Step(2);
    EXPECT_EQ(tw.LogCount("In-app review requested"), 2u);
    EXPECT_EQ(tw.LogCount("In-app review launched"), 2u);
}

}  // namespace
}  // namespace services_test
