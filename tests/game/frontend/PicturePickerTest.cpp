/*
 * Checks that picking a picture shows it on two images, stores its index under "player", closes
 * the list and is remembered by a picker built later. The harness has one more button than
 * pictures, which separates an index that is too large for the pictures from one that is too large
 * for the buttons. Both images begin with the sprite "none", so a picker that left them alone can
 * be told from one that set them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frontend/ButtonSelection.h"
#include "support/TestWorld.h"

namespace frontend_test {
namespace {

using testing_support::TestWorld;

// A picker of four picture buttons but three pictures, "pic0".."pic2".
struct PickerHarness {
    explicit PickerHarness(engine::World& world) {
        world.Construct([&] {
            engine::GameObject& root = world.CreateGameObject("Picker");
            picker = root.AddComponent<ButtonSelection>();
            list = &world.CreateGameObject("List", &root.transform());
            // The list starts closed, so the test can see onpenal open it.
            list->SetActive(false);
            for (int i = 0; i < 4; ++i) {
                auto& object = world.CreateGameObject("Pick" + std::to_string(i), &list->transform());
                object.AddComponent<engine::Image>();
                buttons.push_back(object.AddComponent<engine::Button>());
                // The picker's order matches the harness's vector, so an index means the same
                // button in both.
                picker->buttons.emplace_back(buttons.back());
            }
            picker->sprites = {"pic0", "pic1", "pic2"};
            shown = world.CreateGameObject("Shown", &root.transform()).AddComponent<engine::Image>();
            badge = world.CreateGameObject("Badge", &root.transform()).AddComponent<engine::Image>();
            shown->SetSprite("none");
            badge->SetSprite("none");
            picker->panel = shown;
            picker->profilepanel = badge;
            picker->SCROLpanel = list;
        });
    }
    ButtonSelection* picker = nullptr;
    engine::GameObject* list = nullptr;
    std::vector<engine::Button*> buttons;
    engine::Image* shown = nullptr;
    engine::Image* badge = nullptr;
};

struct PickCase {
    int index;
    const char* picture;  // on both images; a fresh profile shows the first
    // -1 means that nothing was stored, as it is the fallback the test passes when reading.
    int kept;             // "player"
    // An ignored index leaves the list open.
    bool listOpen;
};

class PicturePickTest : public ::testing::TestWithParam<PickCase> {};

TEST_P(PicturePickTest, ShowsKeepsAndClosesOrIgnoresTheIndex) {
    const PickCase& c = GetParam();
    TestWorld tw;
    PickerHarness h(tw.world());
    tw.Step();
    EXPECT_EQ(ButtonSelection::mange.get(), h.picker);
    h.picker->onpenal();
    ASSERT_TRUE(h.list->activeSelf());
    h.picker->SelectButton(c.index);
    EXPECT_EQ(h.shown->sprite(), c.picture);
    EXPECT_EQ(h.badge->sprite(), c.picture);
    EXPECT_EQ(engine::Prefs::GetInt("player", -1), c.kept);
    EXPECT_EQ(h.list->activeSelf(), c.listOpen);
    // A closed list means the index was accepted and names a real button. For 4 or -1 the lookup
    // below would run outside the vector.
    if (!c.listOpen) {
        EXPECT_EQ(h.picker->selectedButton.get(), h.buttons[static_cast<size_t>(c.index)]);
    }
}

INSTANTIATE_TEST_SUITE_P(Indices, PicturePickTest,
                         ::testing::Values(PickCase{1, "pic1", 1, false},
                                           PickCase{3, "pic2", 2, false},  // past the pictures: the last one
                                           PickCase{4, "pic0", -1, true}, PickCase{-1, "pic0", -1, true}),
                         [](const auto& info) {
                             // Test names cannot contain a minus sign, so the index is shifted by
                             // one: -1 becomes Index0Of4 and 4 becomes Index5Of4.
                             return "Index" + std::to_string(info.param.index + 1) + "Of" + std::to_string(4);
                         });

TEST(PicturePickerTest, TheKeptPictureIsShownAgainInTheNextScene) {
    TestWorld tw;
    {
        // Leaving this block drops the harness's pointers, while the preferences stay with tw for
        // the next picker to read.
        PickerHarness h(tw.world());
        tw.Step();
        h.picker->SelectButton(2);
        // Checked before another frame is stepped, as a frame could commit the change by itself.
        EXPECT_FALSE(tw->prefs().HasPendingChanges()) << "saved at once";
    }
    PickerHarness again(tw.world());
    tw.Step();
    EXPECT_EQ(again.shown->sprite(), "pic2");
    EXPECT_EQ(again.badge->sprite(), "pic2");
    // The button is restored along with the picture, not just the images.
    EXPECT_EQ(again.picker->selectedButton.get(), again.buttons[2]);

    engine::Prefs::SetInt("player", 9);  // from an install with more pictures
    PickerHarness other(tw.world());
    tw.Step();
    // A stored index past the pictures is not limited to the last one, unlike a pick: the image is
    // left untouched.
    EXPECT_EQ(other.shown->sprite(), "none");
}

}  // namespace
}  // namespace frontend_test
