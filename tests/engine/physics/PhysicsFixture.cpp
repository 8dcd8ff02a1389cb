/*
 * The builders create an object, add one component and set it up inside a single Construct call,
 * then hand back a reference for the test to use. Body and Log attach to an object that exists
 * already, found through any of its components. ContactLog turns callbacks into lines of text,
 * which Count searches and Summarize folds.
 */
#include "PhysicsFixture.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace physics_test {

PATROL_REFLECT(ContactLog) {}

// A run always holds at least its first line, so the outer loop moves on each time. Only
// neighbours fold: a, b, b, a gives "a b x2 a".
std::string Summarize(const std::vector<std::string>& lines) {
    std::string out;
    for (size_t i = 0; i < lines.size();) {
        size_t end = i;
        while (end < lines.size() && lines[end] == lines[i]) ++end;
        if (!out.empty()) out += ' ';
        out += lines[i];
        if (end - i > 1) out += " x" + std::to_string(end - i);
        i = end;
    }
    return out;
}

int ContactLog::Count(const std::string& line) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

void ContactLog::Note(const char* callback, engine::Collider& other) {
    lines.push_back(std::string(callback) + ":" + other.name());
    if (react) react(*this, other);
}

// The copy goes in before react runs, so a reaction finds it at collisions.back(). Trigger
// callbacks add a line but no copy, so the indexes of the two vectors drift apart once both kinds
// arrive.
void ContactLog::Note(const char* callback, const engine::Collision& c) {
    lines.push_back(std::string(callback) + ":" + c.collider->name());
    collisions.push_back(c);
    if (react) react(*this, *c.collider);
}

PhysicsFixture::PhysicsFixture() {
    tw.frameDt = 0.02;
}

engine::GameObject& PhysicsFixture::Object(const std::string& name, const Vector3& position, int layer) {
    engine::GameObject& go = tw->CreateGameObject(name);
    go.transform().SetPosition(position);
    go.SetLayer(layer);
    return go;
}

engine::BoxCollider& PhysicsFixture::Box(const std::string& name, const Vector3& position, const Vector3& size,
                                         bool trigger, int layer) {
    engine::BoxCollider* box = nullptr;
    // The lambda sets the captured pointer that is dereferenced below, so Construct has to run it
    // before returning.
    tw->Construct([&] {
        box = Object(name, position, layer).AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
    });
    return *box;
}

engine::SphereCollider& PhysicsFixture::Sphere(const std::string& name, const Vector3& position, float radius,
                                               bool trigger, int layer) {
    engine::SphereCollider* sphere = nullptr;
    tw->Construct([&] {
        sphere = Object(name, position, layer).AddComponent<engine::SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetIsTrigger(trigger);
    });
    return *sphere;
}

engine::BoxCollider& PhysicsFixture::Ground(int layer) {
    // The centre at -0.5 plus half the height of 1 gives the top at 0, so a unit box placed at y =
    // 0.5 starts out resting on it.
    return Box("ground", {0, -0.5f, 0}, {40, 1, 40}, false, layer);
}

engine::Rigidbody& PhysicsFixture::Body(engine::Component& on, bool kinematic, bool gravity) {
    engine::Rigidbody* body = nullptr;
    tw->Construct([&] {
        body = on.gameObject().AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(kinematic);
        body->SetUseGravity(gravity);
    });
    return *body;
}

ContactLog& PhysicsFixture::Log(engine::Component& on) {
    return *on.gameObject().AddComponent<ContactLog>();
}

}  // namespace physics_test
