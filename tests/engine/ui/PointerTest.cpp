// Event order for presses and drags, and the widgets driven by them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Slider.h"

namespace ui_test {

// Notes every pointer event it gets, with the pointer's x.
class PointerJournal : public engine::Behaviour,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
    PATROL_OBJECT(PointerJournal, engine::Behaviour);

    // Entries read like "down@640": the event's short name, then the pointer's x. Only x is kept,
    // which is enough because the journal tests move the pointer along y = 360.
    std::vector<std::string> entries;

    void OnPointerDown(const engine::PointerEventData& d) override { Note("down", d); }
    void OnPointerUp(const engine::PointerEventData& d) override { Note("up", d); }
    void OnPointerClick(const engine::PointerEventData& d) override { Note("click", d); }
    void OnBeginDrag(const engine::PointerEventData& d) override { Note("begin", d); }
    void OnDrag(const engine::PointerEventData& d) override { Note("drag", d); }
    void OnEndDrag(const engine::PointerEventData& d) override { Note("end", d); }

private:
    void Note(const char* what, const engine::PointerEventData& d) {
        // The cast to int drops the fraction, so 640.0f is written as "640" and not as
        // "640.000000", and the expected strings stay short.
        entries.push_back(std::string(what) + "@" + std::to_string(static_cast<int>(d.position.x)));
    }
};

PATROL_REFLECT(PointerJournal) {}

namespace {

using engine::Vector2;
using Entries = std::vector<std::string>;

// One gesture and the exact journal it must leave. The label also becomes the test's name, so it
// has to be unique and made of letters, digits or underscores.
struct DragCase {
    const char* label;
    std::vector<float> xs;  // press at the first, move through the middle, release at the last (y = 360)
    Entries expected;
};

class DragTest : public UiFixture, public ::testing::WithParamInterface<DragCase> {};

// Traced for "Drag": the press at 640 gives down, and 645 is 5 pixels away and gives nothing. At
// 660 the drag starts, so begin and the first drag arrive in the same frame. Then 700 gives
// another drag, and the release gives up before end.
TEST_P(DragTest, DeliversEventsInOrder) {
    // The handler sits on the panel; the press lands on the image inside it.
    PointerJournal& journal = *Place("Panel", {{640, 360}, {600, 300}}).gameObject().AddComponent<PointerJournal>();
    // The Image is on the child and the journal on its parent, so the events are recorded only if
    // they travel up from the object that was hit.
    Place("Picture", {{640, 360}, {600, 300}}, &journal.transform()).gameObject().AddComponent<engine::Image>();
    const auto& xs = GetParam().xs;
    Press({xs.front(), 360});
    // Writing i + 1 < size() keeps the last x for the release. "Tap" has two values, so the loop
    // does not run and the release directly follows the press.
    for (size_t i = 1; i + 1 < xs.size(); ++i) Move({xs[i], 360});
    Release({xs.back(), 360});
    EXPECT_EQ(journal.entries, GetParam().expected);
}

// Moves of 5 and 6 pixels from the press still end in a click, while 20 pixels start a drag, so
// the rows hold the threshold between those distances. A started drag swaps the click for an end.
INSTANTIATE_TEST_SUITE_P(
    Sequences, DragTest,
    ::testing::Values(DragCase{"Tap", {640, 640}, {"down@640", "up@640", "click@640"}},
                      DragCase{"WobbleUnderThresholdStillClicks", {640, 645, 646}, {"down@640", "up@646", "click@646"}},
                      DragCase{"Drag",
                               {640, 645, 660, 700, 700},
                               {"down@640", "begin@660", "drag@660", "drag@700", "up@700", "end@700"}},
                      // Released outside everything: still up and end to the dragged object, no click.
                      DragCase{"DragOffTheScreenEdge",
                               {640, 1000, 1200},
                               {"down@640", "begin@1000", "drag@1000", "up@1200", "end@1200"}}),
    [](const auto& info) { return std::string(info.param.label); });

// The pointer comes back to its starting point before the release. The click must still be lost,
// because the drag began on the way, even though press and release hit the same button.
TEST_F(UiFixture, ADragOverAButtonCancelsItsClick) {
    // A scrolling list: the panel drags, the button inside it clicks.
    PointerJournal& list = *Place("List", {{640, 360}, {600, 300}}).gameObject().AddComponent<PointerJournal>();
    int clicks = 0;
    Widget<engine::Button>("Item", {{640, 360}, {200, 100}}, &list.transform()).onClick.AddListener([&] { ++clicks; });

    Press({640, 360});
    Move({660, 360});
    Release({640, 360});
    EXPECT_EQ(clicks, 0);
    // The button takes no down or up, so those reach the list too.
    EXPECT_EQ(list.entries, (Entries{"down@640", "begin@660", "drag@660", "up@640", "end@640"}));

    // A plain tap afterwards clicks once, so the cancelled press has left nothing behind that
    // blocks the next one.
    Tap({640, 360});
    EXPECT_EQ(clicks, 1);
}

// The value is the pointer's place along the 400 pixel width: (540 - 440) / 400 = 0.25, 542 gives
// 0.255 and 740 gives 0.75. At 2000 the pointer is past the right end and the value stops at 1.
// The release there changes nothing, so no fifth entry appears.
TEST_F(UiFixture, SliderFollowsThePointerFromThePressOn) {
    auto& slider = Widget<engine::Slider>("Volume", {{640, 360}, {400, 40}});  // x 440..840
    std::vector<float> seen;
    slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    Press({540, 360});
    Move({542, 360});  // under the drag threshold, followed all the same
    Move({740, 360});
    Move({2000, 360});
    Release({2000, 360});
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.255f, 0.75f, 1.0f}));
}

// Follows one edit from selection to its end. Each accepted change is reported with the whole text
// so far, while the end of the edit is reported once, with the final text.
TEST_F(UiFixture, InputFieldTakesTypingWhileSelectedAndEndsEditWhenLeft) {
    auto& field = Widget<engine::InputField>("Name", {{640, 500}, {300, 60}});
    std::vector<std::string> changes, ends;
    field.onValueChanged.AddListener([&](std::string t) { changes.push_back(t); });
    field.onEndEdit.AddListener([&](std::string t) { ends.push_back(t); });

    events().TypeText("ignored");  // nothing selected yet
    Tap({640, 500});
    EXPECT_TRUE(field.isFocused());
    events().TypeText("Jo");
    // The line break is dropped: the field goes from "Jo" to "Jo Smith" in one notice, and the
    // edit stays open. The deletion then takes off the last letter.
    events().TypeText(" Smith\n");
    events().DeleteBackward();
    tw.Step();
    EXPECT_EQ(field.text(), "Jo Smit");
    EXPECT_EQ(changes, (std::vector<std::string>{"Jo", "Jo Smith", "Jo Smit"}));
    EXPECT_TRUE(ends.empty());

    // The field covers x 490 to 790 and y 470 to 530, so this tap misses it, clears the focus and
    // ends the edit.
    Tap({100, 100});  // empty space
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"Jo Smit"});
    events().TypeText("x");
    tw.Step();
    EXPECT_EQ(field.text(), "Jo Smit");
}

// Two more ways to end an edit, each of which must notify once and clear the selection. The second
// tap reopens the edit, so the count goes from 1 to 2.
TEST_F(UiFixture, HidingOrSubmittingAFocusedInputFieldEndsTheEdit) {
    auto& field = Widget<engine::InputField>("Name", {{640, 500}, {300, 60}});
    int ends = 0;
    field.onEndEdit.AddListener([&](std::string) { ++ends; });

    Tap({640, 500});
    events().Submit();
    tw.Step();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(events().selected(), nullptr);

    Tap({640, 500});
    // No frame is stepped after this call, so the edit must end inside SetActive itself.
    field.gameObject().SetActive(false);
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(events().selected(), nullptr);
}

TEST_F(UiFixture, AnIdleFrameDeliversNothing) {
    PointerJournal& journal = *Place("Panel", {{640, 360}, {600, 300}}).gameObject().AddComponent<PointerJournal>();
    journal.gameObject().AddComponent<engine::Image>();
    // Calls the event system directly, since Press would also step a frame and hide the queueing
    // that is checked next.
    events().PointerDown({640, 360});
    EXPECT_TRUE(journal.entries.empty());  // queued until the frame starts
    // Three frames pass with one queued press. A second "down" or a stray "drag" from the frames
    // without input would make the comparison fail.
    tw.Step(3);
    EXPECT_EQ(journal.entries, Entries{"down@640"});
    EXPECT_TRUE(events().IsPointerPressed());
}

}  // namespace
}  // namespace ui_test
