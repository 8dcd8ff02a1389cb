/*
 * Checks the player's profile: the name typed into the input field and the avatar chosen with the
 * next and back buttons. Both are kept in Prefs, under "user_name" and "player", and must be saved
 * at once, which the tests verify before stepping another frame. The avatar tests also watch the
 * selected car, because its index is a separate setting that browsing avatars must not touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/boot/PrefsManager.h"
#include "game/frontend/Displaytext.h"
#include "support/TestWorld.h"

namespace frontend_test {
namespace {

using engine::Prefs;
using testing_support::TestWorld;

// A profile panel with three avatars whose images show "avatar0".."avatar2".
struct ProfileHarness {
    explicit ProfileHarness(engine::World& world) {
        world.Construct([&] {
            engine::GameObject& root = world.CreateGameObject("Profile");
            profile = root.AddComponent<Displaytext>();
            auto object = [&](std::string name) { return &world.CreateGameObject(std::move(name), &root.transform()); };
            for (int i = 0; i < 3; ++i) {
                avatars.push_back(object("Avatar" + std::to_string(i)));
                // Each avatar has its own sprite name, so the sprite on the profile image tells
                // which avatar it was taken from.
                avatars.back()->AddComponent<engine::Image>()->SetSprite("avatar" + std::to_string(i));
                profile->Avtar.emplace_back(avatars.back());
            }
            name = object("Name")->AddComponent<engine::Text>();
            input = object("Input")->AddComponent<engine::InputField>();
            shown = object("Shown")->AddComponent<engine::Image>();
            next = object("Next");
            back = object("Back");
            profile->Obj_Text = name;
            profile->Display = input;
            profile->Avtarimage = shown;
            profile->nextBtn = next;
            profile->backBtn = back;
        });
    }
    Displaytext* profile = nullptr;
    std::vector<engine::GameObject*> avatars;
    engine::Text* name = nullptr;
    engine::InputField* input = nullptr;
    engine::Image* shown = nullptr;
    engine::GameObject* next = nullptr;
    engine::GameObject* back = nullptr;
};

TEST(ProfileNameTest, ShowsTheSavedNameAndSavesANewOne) {
    TestWorld tw;
    // Stored before the profile exists, so the name on the label can only have come from the
    // store.
    Prefs::SetString("user_name", "Ana");
    ProfileHarness h(tw.world());
    tw.Step(1);
    EXPECT_EQ(h.name->text(), "Ana");

    h.input->SetText("Officer Bo");
    // Takes the text from the input field and puts it in both the label and the store.
    h.profile->create();
    EXPECT_EQ(h.name->text(), "Officer Bo");
    EXPECT_EQ(Prefs::GetString("user_name"), "Officer Bo");
    EXPECT_FALSE(tw->prefs().HasPendingChanges()) << "saved at once, not at the end of the frame";
}

struct AvatarCase {
    const char* name;
    int start;                 // shown first
    // Pressed in order, each one starting from the avatar the last one left.
    std::vector<int> presses;  // +1 next, -1 back
    int avatar;                // shown and stored in "player"
    // Whether each arrow is still visible after the last press; an arrow hides when there is
    // nothing further on its side.
    bool nextShown, backShown;
};

class ProfileAvatarTest : public ::testing::TestWithParam<AvatarCase> {};

// The avatar is the profile's "player" key, not a vehicle: the chosen car stays.
TEST_P(ProfileAvatarTest, BrowsesStoresAndShowsTheAvatarButNotTheCar) {
    const AvatarCase& c = GetParam();
    TestWorld tw;
    // Car 4 matches none of the avatar indices used here, so a mix-up of the two settings would
    // change it visibly.
    PrefsManager::SetSelectedPlayerValue(4);
    Prefs::SetInt("player", c.start);
    ProfileHarness h(tw.world());
    tw.Step(1);
    // Shows the starting avatar explicitly, so the presses count from a known place.
    h.profile->ShowPlayerNow(c.start);
    for (int press : c.presses) press > 0 ? h.profile->OnNextPressed() : h.profile->OnBackPressed();
    // This has to stay ahead of the next step, since the end of a frame may commit changes and
    // hide a missing save.
    EXPECT_FALSE(tw->prefs().HasPendingChanges()) << "saved at once";
    tw.Step(1);

    EXPECT_EQ(Prefs::GetInt("player", -1), c.avatar);
    EXPECT_EQ(h.shown->sprite(), "avatar" + std::to_string(c.avatar));
    // Exactly one avatar may be active, so the ones passed on the way must have been switched off
    // again.
    for (size_t i = 0; i < h.avatars.size(); ++i)
        EXPECT_EQ(h.avatars[i]->activeSelf(), static_cast<int>(i) == c.avatar) << "avatar " << i;
    EXPECT_EQ(h.next->activeSelf(), c.nextShown);
    EXPECT_EQ(h.back->activeSelf(), c.backShown);
    EXPECT_EQ(PrefsManager::GetSelectedPlayerValue(), 4);
    // Choosing an avatar must not unlock the car with the same number: after avatar 2, car 2 still
    // has state 0.
    EXPECT_EQ(PrefsManager::GetPlayerState(c.avatar), 0);
}

// Browsing stops at both ends and does not wrap: next on 2 stays at 2 and back on 0 stays at 0. In
// the middle, at avatar 1, both arrows show.
INSTANTIATE_TEST_SUITE_P(Avatars, ProfileAvatarTest,
                         ::testing::Values(AvatarCase{"Next", 0, {+1}, 1, true, true},
                                           AvatarCase{"ToTheLast", 0, {+1, +1}, 2, false, true},
                                           AvatarCase{"NextOnTheLast", 2, {+1}, 2, false, true},
                                           AvatarCase{"BackOnTheFirst", 0, {-1}, 0, true, false},
                                           AvatarCase{"BackFromTheLast", 2, {-1}, 1, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileAvatarTest, AStoredAvatarOutsideTheListLeavesTheImageAlone) {
    TestWorld tw;
    Prefs::SetInt("player", 9);
    ProfileHarness h(tw.world());
    // A recognisable sprite, set before the first frame, shows whether starting up with the stored
    // 9 touches the image.
    h.shown->SetSprite("frame");
    tw.Step(2);
    EXPECT_EQ(h.shown->sprite(), "frame");
    // With three avatars the valid indices are 0 to 2, so 3 is the first one past the end. The
    // request is refused with a log message.
    h.profile->ShowPlayerNow(3);
    EXPECT_TRUE(tw.LogContains("Displaytext: no avatar 3 (3 avatars)"));
}

}  // namespace
}  // namespace frontend_test
