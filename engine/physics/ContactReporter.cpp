/*
 * Gathers the contact points of a physics step, groups them into collider pairs and tells the
 * behaviours on both sides which pairs began, continued or ended. BeginStep comes first, then
 * AddPoint for each point, then EndStep, which sets the previous pairs aside, builds the new
 * sorted list, compares the two and delivers the events. Handlers can cause ColliderRemoved to run
 * during delivery, so live pairs are looked up again before use, and buffers are kept per nesting
 * depth.
 */
#include "engine/physics/ContactReporter.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics_detail {
namespace {

bool IsDynamic(const ColliderRecord& r) {
    return r.owner && !r.owner->kinematic;
}

// The behaviours of `go` that may want the callback: active, and not the
// physics components themselves, whose handlers are empty.
void CollectListeners(GameObject& go, std::vector<Behaviour*>& out) {
    static const TypeInfo& behaviour = TypeOf<Behaviour>();
    static const TypeInfo& collider = TypeOf<Collider>();
    static const TypeInfo& rigidbody = TypeOf<Rigidbody>();
    for (const auto& component : go.components()) {
        // Every component declares its reflected base, so the type chain tells
        // a behaviour as a dynamic_cast would, without its string compares on
        // each of the thousands of contacts a step may report.
        const TypeInfo& type = component->GetType();
        if (!type.IsA(behaviour) || type.IsA(collider) || type.IsA(rigidbody)) continue;
        auto* b = static_cast<Behaviour*>(component.get());
        assert(b == dynamic_cast<Behaviour*>(component.get()));
        if (b->isActiveAndEnabled()) out.push_back(b);
    }
}

Vector3 CurrentVelocity(const Ref<Rigidbody>& body) {
    const Rigidbody* rb = body.get();
    return rb ? rb->velocity() : Vector3(0);
}

}  // namespace

ContactReporter::ContactReporter() = default;
ContactReporter::~ContactReporter() = default;

// Only the samples go; pairs_ must survive until EndStep as the state to compare with.
void ContactReporter::BeginStep() {
    samples_.clear();
}

void ContactReporter::AddPoint(const ColliderRecord& a, const ColliderRecord& b, const Vector3& pointOnA,
                               const Vector3& pointOnB, const Vector3& normalOnB, float separation, float impulse) {
    const bool trigger = a.trigger || b.trigger;
    if (a.owner == b.owner) return;  // static with static, or parts of one body
    // A trigger pair is reported even between kinematic bodies, but a collision needs at least one
    // dynamic side.
    if (trigger) {
        if (separation > 0) return;  // a trigger counts overlap, not nearness
    } else if (!IsDynamic(a) && !IsDynamic(b)) {
        return;
    }
    // Ordering by id gives a pair the same key whichever way round it is reported: ids 7 and 3
    // become 3 and 7, and the normal is then negated because it must point from b to a.
    const bool swap = b.id < a.id;
    Sample s;
    s.key = {swap ? b.id : a.id, swap ? a.id : b.id, trigger};
    s.a = swap ? &b : &a;
    s.b = swap ? &a : &b;
    s.point = (pointOnA + pointOnB) * 0.5f;
    s.normal = swap ? -normalOnB : normalOnB;
    s.separation = separation;
    s.impulse = impulse;
    samples_.push_back(s);
}

void ContactReporter::EndStep() {
    ended_.clear();
    // After the swap ended_ holds the previous step's pairs and pairs_ is empty, ready for
    // BuildPairs.
    std::swap(ended_, pairs_);
    BuildPairs();
    Compare();
    for (size_t e = 0; e < events_.size(); ++e) {
        const Event event = events_[e];
        if (event.kind == Kind::Exit) {
            Deliver(Kind::Exit, ended_[event.index], 0, false);
        } else if (Pair* live = FindLive(event.key, event.index)) {
            // Set before the call, so that if a handler removes one of the colliders,
            // ColliderRemoved knows to send the Exit.
            live->announced = true;
            const Pair pair = *live;  // handlers may end pairs and so move the list
            Deliver(event.kind, pair, event.index, true);
        }
    }
}

void ContactReporter::ColliderRemoved(uint64_t id) {
    auto involves = [id](const Pair& p) { return p.key.a == id || p.key.b == id; };
    std::vector<Pair> gone;
    for (const Pair& p : pairs_)
        if (involves(p) && p.announced) gone.push_back(p);
    // Erased before delivery, so a handler that removes another collider finds these pairs already
    // gone and cannot make them exit twice.
    std::erase_if(pairs_, involves);
    for (const Pair& p : gone) Deliver(Kind::Exit, p, 0, false);
}

void ContactReporter::BuildPairs() {
    // A manifold's points arrive together, so sorting its runs, not every
    // point, brings each pair's contacts together.
    runs_.clear();
    for (uint32_t i = 0; i < samples_.size();) {
        uint32_t end = i;
        while (end < samples_.size() && samples_[end].key == samples_[i].key) ++end;
        runs_.push_back({samples_[i].key, i, end - i});
        i = end;
    }
    std::sort(runs_.begin(), runs_.end(),
              [](const Run& l, const Run& r) { return l.key != r.key ? l.key < r.key : l.first < r.first; });
    // Handles and velocities are copied out of the records here, so delivery no longer needs
    // records that a handler may cause to be removed.
    auto sideOf = [](const ColliderRecord& r) {
        return Side{r.ref, r.owner ? r.owner->ref : Ref<Rigidbody>(),
                    r.owner ? r.owner->velocityBeforeStep : Vector3(0)};
    };
    for (uint32_t i = 0; i < runs_.size();) {
        uint32_t end = i;
        while (end < runs_.size() && runs_[end].key == runs_[i].key) ++end;
        const Sample& first = samples_[runs_[i].first];
        Pair p;
        p.key = runs_[i].key;
        p.a = sideOf(*first.a);
        p.b = sideOf(*first.b);
        p.firstRun = i;
        p.runCount = end - i;
        pairs_.push_back(std::move(p));
        i = end;
    }
}

// Walks two lists sorted by key in step, like a merge. If the previous step announced pairs (1, 2)
// and (1, 3) and this one has (1, 3) and (2, 3), it yields Exit, Stay and Enter in that order.
void ContactReporter::Compare() {
    events_.clear();
    size_t i = 0, j = 0;
    while (i < ended_.size() || j < pairs_.size()) {
        if (j == pairs_.size() || (i < ended_.size() && ended_[i].key < pairs_[j].key)) {
            if (ended_[i].announced) events_.push_back({Kind::Exit, ended_[i].key, i});
            ++i;
        } else if (i == ended_.size() || pairs_[j].key < ended_[i].key) {
            events_.push_back({Kind::Enter, pairs_[j].key, j});
            ++j;
        } else {
            pairs_[j].announced = ended_[i].announced;
            events_.push_back({ended_[i].announced ? Kind::Stay : Kind::Enter, pairs_[j].key, j});
            ++i;
            ++j;
        }
    }
}

ContactReporter::Pair* ContactReporter::FindLive(const Key& key, size_t hint) {
    // Removing pairs shifts the later ones forward, so the hint can miss; removal keeps the order,
    // so a binary search still works.
    if (hint < pairs_.size() && pairs_[hint].key == key) return &pairs_[hint];
    auto it =
        std::lower_bound(pairs_.begin(), pairs_.end(), key, [](const Pair& p, const Key& k) { return p.key < k; });
    return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

void ContactReporter::Deliver(Kind kind, const Pair& pair, size_t hint, bool withContacts) {
    DeliverToSide(kind, pair, true, withContacts);
    // The first side's handlers may have ended the pair, whose exits have then gone out already;
    // an Enter or Stay now would come after them. Exits skip the test, since their pairs are no
    // longer in pairs_.
    if (kind != Kind::Exit && !FindLive(pair.key, hint)) return;
    DeliverToSide(kind, pair, false, withContacts);
}

void ContactReporter::DeliverToSide(Kind kind, const Pair& pair, bool sideA, bool withContacts) {
    const Side& self = sideA ? pair.a : pair.b;
    Collider* own = self.collider.get();
    Collider* other = (sideA ? pair.b : pair.a).collider.get();
    if (!own || !other) return;

    // Handlers may deliver more (an exit on deactivation): each depth of
    // nesting has its own buffers.
    if (depth_ == scratch_.size()) scratch_.push_back(std::make_unique<Scratch>());
    // Nested delivery may grow scratch_, but that moves only the unique_ptrs, so this reference
    // stays valid.
    Scratch& scratch = *scratch_[depth_];
    struct DepthGuard {
        size_t& depth;
        ~DepthGuard() { --depth; }
    } guard{++depth_};

    // The listeners are fixed before the first is called; those a handler
    // adds hear from the next event on.
    scratch.listeners.clear();
    CollectListeners(own->gameObject(), scratch.listeners);
    // The body's object hears about colliders on its other objects too; when it is the collider's
    // own object it is not collected twice.
    if (Rigidbody* body = self.body.get(); body && &body->gameObject() != &own->gameObject())
        CollectListeners(body->gameObject(), scratch.listeners);
    if (scratch.listeners.empty()) return;

    if (pair.key.trigger) {
        for (Behaviour* b : scratch.listeners) {
            // A listener called earlier may have disabled this one.
            if (!b->isActiveAndEnabled()) continue;
            switch (kind) {
                case Kind::Enter:
                    b->OnTriggerEnter(*other);
                    break;
                case Kind::Stay:
                    b->OnTriggerStay(*other);
                    break;
                case Kind::Exit:
                    b->OnTriggerExit(*other);
                    break;
            }
        }
        return;
    }
    FillCollision(scratch.collision, pair, sideA, withContacts);
    for (Behaviour* b : scratch.listeners) {
        if (!b->isActiveAndEnabled()) continue;
        switch (kind) {
            case Kind::Enter:
                b->OnCollisionEnter(scratch.collision);
                break;
            case Kind::Stay:
                b->OnCollisionStay(scratch.collision);
                break;
            case Kind::Exit:
                b->OnCollisionExit(scratch.collision);
                break;
        }
    }
}

void ContactReporter::FillCollision(Collision& out, const Pair& pair, bool sideA, bool withContacts) const {
    const Side& self = sideA ? pair.a : pair.b;
    const Side& other = sideA ? pair.b : pair.a;
    out.collider = other.collider.get();
    out.rigidbody = other.body.get();
    out.gameObject = out.rigidbody ? &out.rigidbody->gameObject() : &out.collider->gameObject();
    out.transform = &out.gameObject->transform();
    // An exit has no impact to measure, so it uses the velocities of the moment, with zero for a
    // static or destroyed body.
    out.relativeVelocity =
        withContacts ? other.velocity - self.velocity : CurrentVelocity(other.body) - CurrentVelocity(self.body);
    out.impulse = Vector3(0);
    out.contacts.clear();
    // An ended pair's run indices may refer to the previous contents of runs_, so they must not be
    // followed.
    if (!withContacts) return;
    for (uint32_t r = pair.firstRun; r < pair.firstRun + pair.runCount; ++r) {
        const Run& run = runs_[r];
        for (uint32_t k = run.first; k < run.first + run.count; ++k) {
            const Sample& s = samples_[k];
            const Vector3 normal = sideA ? s.normal : -s.normal;
            out.contacts.push_back({s.point, normal, s.separation, self.collider.get(), other.collider.get()});
            // Two points with normal (0, 1, 0) and impulses 2 and 3 give side a (0, 5, 0) and side
            // b (0, -5, 0).
            out.impulse += normal * s.impulse;
        }
    }
}

}  // namespace engine::physics_detail
