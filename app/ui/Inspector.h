#pragma once
// The debug inspector, an ImGui window: the scene tree (every root and its
// children, inactive objects greyed) and, for the selected object, its own
// fields and each component's reflected fields with their live values.
// Booleans, numbers, texts, vectors, rotations and colours can be edited
// (through the field's setter; what went wrong shows under the field), and
// every operation without parameters has a button.

#include <imgui.h>

#include <string>
#include <vector>

#include "app/ui/ReflectedMembers.h"
#include "engine/core/World.h"

namespace app::ui {

class Inspector {
public:
    // Where the window first opens, in points.
    static constexpr float kFirstLeft = 12, kFirstTop = 12;
    static constexpr float kFirstWidth = 760, kFirstHeight = 560;

    void Draw(engine::World& world);

    engine::GameObject* selected() const { return selected_.get(); }
    // Selects `object` and opens the tree down to it.
    void Select(engine::GameObject* object) {
        selected_ = object;
        revealSelection_ = true;
    }

private:
    struct Note {  // the last outcome of an edit or a call, shown under it
        engine::Ref<engine::Object> target;
        std::string member;
        Outcome outcome;
    };

    void DrawTree(engine::World& world);
    void DrawTreeNode(engine::GameObject& object);
    void DrawDetails(engine::GameObject& object);
    void DrawMembers(engine::Object& target);
    void DrawField(engine::Object& target, const engine::TypeInfo::Field& field);
    void DrawActions(engine::Object& target);
    void Apply(engine::Object& target, const engine::TypeInfo::Field& field, const engine::Value& value);
    void Remember(engine::Object& target, const std::string& member, Outcome outcome);
    void DrawNote(const engine::Object& target, const std::string& member) const;

    engine::Ref<engine::GameObject> selected_;
    bool revealSelection_ = false;
    MemberAccess access_;
    std::vector<Note> notes_;
    std::vector<const engine::TypeInfo::Field*> fields_;
    std::vector<const engine::TypeInfo::Operation*> actions_;
};

}  // namespace app::ui
