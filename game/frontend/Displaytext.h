#pragma once
// The player profile: the name typed into `Display`, kept in "user_name" and
// shown in `Obj_Text`, and the avatar picked from `Avtar`, kept in "player"
// and shown by `Avtarimage` (the sprite of the chosen avatar's Image). Both
// are saved at once. Browsing the avatars never touches the chosen vehicle.

#include <vector>

#include "engine/core/World.h"

namespace engine {
class Image;
class InputField;
class Text;
}  // namespace engine

class Displaytext : public engine::Behaviour {
    PATROL_OBJECT(Displaytext, engine::Behaviour);

    engine::Ref<engine::Text> Obj_Text;
    engine::Ref<engine::InputField> Display;
    std::vector<engine::Ref<engine::GameObject>> Avtar;
    engine::Ref<engine::Image> Avtarimage;
    engine::Ref<engine::GameObject> nextBtn;
    engine::Ref<engine::GameObject> backBtn;
    int selectedPlayerValue = 0;
    int ActivePlayervalue = 1;
    engine::Ref<engine::GameObject> CurrentPlayer;

    static constexpr const char* kNameKey = "user_name";
    static constexpr const char* kAvatarKey = "player";

    void Start() override;
    void Update() override;

    void create();
    void slectavtar();
    void OnNextPressed();
    void OnBackPressed();
    void ShowPlayerNow(int val);
};
