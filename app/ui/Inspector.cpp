/*
 * Draws the inspector window anew each frame: the tree sets selected_, and the details pane beside
 * it shows that object and its components. Fields and actions are found through each type's
 * reflection data; edits go through Apply and calls through DrawActions, both by way of access_.
 * Their outcomes end up in notes_, which outlasts the frame, and DrawNote shows them under the
 * member they belong to.
 */
#include "app/ui/Inspector.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "app/ui/Theme.h"
#include "engine/core/GameObject.h"

namespace app::ui {
namespace {

using engine::TypeInfo;
using engine::Value;

ImVec4 Vec(const engine::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// Typed values (numbers, texts, vectors) apply on Enter, so typing never sends half a value.
constexpr ImGuiInputTextFlags kApplyOnEnter = ImGuiInputTextFlags_EnterReturnsTrue;

}  // namespace

void Inspector::Draw(engine::World& world) {
    // Only a first placement: once the window has been seen, the user's own position and size
    // hold.
    ImGui::SetNextWindowPos({kFirstLeft, kFirstTop}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({kFirstWidth, kFirstHeight}, ImGuiCond_FirstUseEver);
    if (!ImGui::Begin("Inspector")) {
        // ImGui wants End even when Begin returns false for a collapsed window; the same goes for
        // EndChild below.
        ImGui::End();
        return;
    }
    // Notes about objects that are gone go with them.
    std::erase_if(notes_, [](const Note& n) { return !n.target; });
    ImGui::TextColored(Vec(theme::kSteelLight), "Scene '%s', %zu objects, F1 hides", world.activeScene().name.c_str(),
                       world.ObjectCount());
    ImGui::BeginChild("tree", {ImGui::GetContentRegionAvail().x * 0.38f, 0}, true);
    DrawTree(world);
    ImGui::EndChild();
    ImGui::SameLine();
    ImGui::BeginChild("details", {0, 0}, true);
    // Looked up again every frame, after the tree, so a click there already changes the details in
    // this frame.
    if (engine::GameObject* object = selected_.get())
        DrawDetails(*object);
    else
        ImGui::TextDisabled("Select an object in the tree.");
    ImGui::EndChild();
    ImGui::End();
}

// --- Tree -----------------------------------------------------------------------

void Inspector::DrawTree(engine::World& world) {
    for (engine::GameObject* root : world.RootObjects()) DrawTreeNode(*root);
    // Cleared only after the whole tree, since every ancestor of the selection needs the flag in
    // the same pass.
    revealSelection_ = false;
}

void Inspector::DrawTreeNode(engine::GameObject& object) {
    const auto& children = object.transform().children();
    ImGuiTreeNodeFlags flags =
        ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_OpenOnDoubleClick | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (children.empty()) flags |= ImGuiTreeNodeFlags_Leaf;
    if (selected_.get() == &object) flags |= ImGuiTreeNodeFlags_Selected;
    // Opens the ancestors of the selection but not the selection itself. Parents are drawn before
    // their children, so one pass opens the whole path.
    if (revealSelection_ && selected_ && selected_.get() != &object &&
        selected_->transform().IsChildOf(object.transform()))
        ImGui::SetNextItemOpen(true);
    const bool inactive = !object.activeInHierarchy();
    // The style is popped right after the node's own label, so each child picks its own colour.
    if (inactive) ImGui::PushStyleColor(ImGuiCol_Text, ImGui::GetStyleColorVec4(ImGuiCol_TextDisabled));
    // The address serves as the ID, which keeps siblings of the same name apart; the name goes
    // through "%s", so a percent sign in it is harmless.
    const bool open = ImGui::TreeNodeEx(&object, flags, "%s", object.name().c_str());
    if (inactive) ImGui::PopStyleColor();
    // A click that opens or closes the node leaves the selection as it was.
    if (ImGui::IsItemClicked() && !ImGui::IsItemToggledOpen()) selected_ = &object;
    if (!open) return;
    for (size_t i = 0; i < children.size(); ++i) DrawTreeNode(children[i]->gameObject());
    // Needed for each node that reported open, leaves included, and must not run for closed ones,
    // hence the return above.
    ImGui::TreePop();
}

// --- Details --------------------------------------------------------------------

void Inspector::DrawDetails(engine::GameObject& object) {
    // Scopes the widget IDs to this object, so a half-typed value does not carry over to a field
    // of the same name when the selection changes.
    ImGui::PushID(&object);
    ImGui::TextColored(Vec(theme::kAmber), "%s", object.path().c_str());
    if (!object.activeInHierarchy()) {
        ImGui::SameLine();
        ImGui::TextDisabled("(inactive)");
    }
    DrawMembers(object);
    const auto& components = object.components();
    // Goes by index and reads the size anew each turn, because an action button inside the loop
    // runs engine code that may change the list.
    for (size_t i = 0; i < components.size(); ++i) {
        engine::Component& component = *components[i];
        // A component waiting to be destroyed can still be in the list; it is neither shown nor
        // editable.
        if (component.IsDestroyPending()) continue;
        ImGui::PushID(&component);
        if (ImGui::CollapsingHeader(component.GetType().name().c_str(), ImGuiTreeNodeFlags_DefaultOpen))
            DrawMembers(component);
        ImGui::PopID();
    }
    ImGui::PopID();
}

// fields_ and actions_ are scratch lists shared by all targets, refilled for each one, so their
// contents hold only while that target is drawn.
void Inspector::DrawMembers(engine::Object& target) {
    CollectFields(target.GetType(), fields_);
    for (const TypeInfo::Field* field : fields_) DrawField(target, *field);
    DrawActions(target);
}

// Reads the current value each frame and picks the widget by the type it holds. The widgets edit a
// local copy, and the object changes only when Apply is called.
void Inspector::DrawField(engine::Object& target, const TypeInfo::Field& field) {
    const Value value = field.get(target);
    const char* label = field.name.c_str();
    // The "select" buttons have the same label in every reference field; the field's name tells
    // them apart.
    ImGui::PushID(label);
    // A negative width leaves that many points at the right, here 150 for the label.
    ImGui::SetNextItemWidth(-150);
    if (value.is<bool>()) {
        bool on = value.as<bool>();
        if (ImGui::Checkbox(label, &on)) Apply(target, field, on);
    } else if (value.is<int64_t>()) {
        // ImGui reads a 64-bit scalar as long long, while int64_t may be plain long on some
        // platforms.
        auto number = static_cast<long long>(value.as<int64_t>());
        if (ImGui::InputScalar(label, ImGuiDataType_S64, &number, nullptr, nullptr, nullptr, kApplyOnEnter))
            Apply(target, field, static_cast<int64_t>(number));
    } else if (value.is<double>()) {
        double number = value.as<double>();
        if (ImGui::InputDouble(label, &number, 0, 0, "%.4g", kApplyOnEnter)) Apply(target, field, number);
    } else if (value.is<std::string>()) {
        std::array<char, 1024> buffer{};
        const std::string& text = value.as<std::string>();
        std::memcpy(buffer.data(), text.data(), std::min(text.size(), buffer.size() - 1));
        if (ImGui::InputText(label, buffer.data(), buffer.size(), kApplyOnEnter))
            Apply(target, field, std::string(buffer.data()));
    } else if (value.is<engine::Vector3>()) {
        engine::Vector3 v = value.as<engine::Vector3>() + engine::Vector3(0);  // no "-0.000"
        if (ImGui::InputFloat3(label, &v.x, "%.3f", kApplyOnEnter)) Apply(target, field, v);
    } else if (value.is<engine::Quaternion>()) {
        // Shown and typed as Euler angles, which the field accepts as three numbers.
        engine::Vector3 e = engine::math::EulerAngles(value.as<engine::Quaternion>()) + engine::Vector3(0);
        if (ImGui::InputFloat3(label, &e.x, "%.1f", kApplyOnEnter))
            Apply(target, field, Value::List{Value(e.x), Value(e.y), Value(e.z)});
    } else if (value.is<engine::Color>()) {
        engine::Color c = value.as<engine::Color>();
        // No Enter needed here: each change while dragging is applied at once, so the colour can
        // be seen live.
        if (ImGui::ColorEdit4(label, &c.r, ImGuiColorEditFlags_AlphaBar)) Apply(target, field, c);
    } else {
        // Types without an editor are shown as read-only text.
        ImGui::LabelText(label, "%s", FormatValue(value).c_str());
        if (value.is<engine::Ref<engine::Object>>()) {
            engine::Object* referred = value.as<engine::Ref<engine::Object>>().get();
            auto* go = dynamic_cast<engine::GameObject*>(referred);
            // A reference to a component leads to the object that carries it. An empty reference
            // fails both casts, so no button appears.
            if (auto* component = dynamic_cast<engine::Component*>(referred)) go = &component->gameObject();
            if (go) {
                ImGui::SameLine();
                if (ImGui::SmallButton("select")) selected_ = go;
            }
        }
    }
    DrawNote(target, field.name);
    ImGui::PopID();
}

void Inspector::DrawActions(engine::Object& target) {
    CollectActions(target.GetType(), actions_);
    for (size_t i = 0; i < actions_.size(); ++i) {
        const TypeInfo::Operation& op = *actions_[i];
        if (i > 0) ImGui::SameLine();
        ImGui::PushID(op.name.c_str());
        // The call runs at once, in the middle of drawing. The "()" in the key keeps its note
        // apart from that of a field with the same name.
        if (ImGui::Button(op.name.c_str())) Remember(target, op.name + "()", access_.Run(target, op));
        ImGui::PopID();
    }
    // A second loop, so the notes come below the whole row of buttons; a call made above shows its
    // result in this same frame.
    for (const TypeInfo::Operation* op : actions_) DrawNote(target, op->name + "()");
}

void Inspector::Apply(engine::Object& target, const TypeInfo::Field& field, const Value& value) {
    // Successes are passed on as well, since that is what removes an earlier error on the field.
    Remember(target, field.name, access_.Write(target, field, value));
}

void Inspector::Remember(engine::Object& target, const std::string& member, Outcome outcome) {
    auto same = [&](const Note& n) { return n.target.get() == &target && n.member == member; };
    // Keeps at most one note per target and member: the old one goes first, whatever the new
    // outcome is. A refused edit leaves a red note until the next attempt, and a silent success
    // just clears it.
    std::erase_if(notes_, same);
    // A successful edit needs no note; a call's returned value does.
    if (!outcome.ok || !outcome.message.empty()) notes_.push_back({&target, member, std::move(outcome)});
}

void Inspector::DrawNote(const engine::Object& target, const std::string& member) const {
    for (const Note& n : notes_) {
        // Matched by the object's identity, so two components of the same type never show each
        // other's notes.
        if (n.target.get() != &target || n.member != member) continue;
        if (n.outcome.ok)
            ImGui::TextColored(Vec(theme::kSteelLight), "%s → %s", member.c_str(), n.outcome.message.c_str());
        else
            ImGui::TextColored(Vec(theme::kRed), "%s", n.outcome.message.c_str());
    }
}

}  // namespace app::ui
