/*
 * Registers the test behaviours for reflection and gives tests a way to build recorders and to
 * read their journal.
 */
#include "Recorder.h"

namespace core_test {

PATROL_REFLECT(Recorder) {
    type.field("label", &Recorder::label);
    type.field("pings", &Recorder::pings);
    type.method("Ping", &Recorder::Ping);
}

PATROL_REFLECT(Quiet) {
    type.field("awakes", &Quiet::awakes);
}

Recorder& MakeRecorder(engine::World& world, Journal& journal, std::string label, engine::Transform* parent,
                       const std::function<void(Recorder&)>& configure) {
    Recorder* r = nullptr;
    world.Construct([&] {
        // The label is copied here as the object's name, so it may be moved from only afterwards.
        r = world.CreateGameObject(label, parent).AddComponent<Recorder>();
        r->journal = &journal;
        r->label = std::move(label);
        if (configure) configure(*r);
    });
    return *r;
}

// Matching includes the colon, so label "a" does not pick up "ab:Awake"; "a:Awake" becomes
// "Awake".
Journal EntriesOf(const Journal& journal, const std::string& label) {
    Journal out;
    for (const auto& e : journal)
        if (e.rfind(label + ":", 0) == 0) out.push_back(e.substr(label.size() + 1));
    return out;
}

}  // namespace core_test
