#pragma once
// Turns the touching pairs found after each physics step into Enter, Stay and
// Exit callbacks. Pairs are keyed by the two colliders' registration ids, so
// a pair lives on while both stay registered, whatever is rebuilt beneath.
//
// Delivery is safe against handlers that destroy, disable or deactivate
// anything: the events of a step are a snapshot, targets are reached through
// weak handles, and a pair ended meanwhile (its collider unregistered, which
// delivers that pair's exit at once) gets nothing more.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

namespace engine {
class Behaviour;
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace engine::physics_detail {

struct ColliderRecord;

class ContactReporter {
public:
    ContactReporter();
    ~ContactReporter();

    void BeginStep();
    // One contact point found by the step; `normalOnB` points from b to a.
    void AddPoint(const ColliderRecord& a, const ColliderRecord& b, const Vector3& pointOnA, const Vector3& pointOnB,
                  const Vector3& normalOnB, float separation, float impulse);
    // Compares with the previous step and delivers the callbacks.
    void EndStep();
    // The collider has left the simulation: its pairs exit now.
    void ColliderRemoved(uint64_t id);
    size_t pairCount() const { return pairs_.size(); }

private:
    struct Key {
        uint64_t a, b;
        bool trigger;
        auto operator<=>(const Key&) const = default;
    };
    struct Sample {
        Key key;
        const ColliderRecord* a;
        const ColliderRecord* b;
        Vector3 point, normal;
        float separation, impulse;
    };
    struct Side {
        Ref<Collider> collider;
        Ref<Rigidbody> body;
        Vector3 velocity{0};  // before the step
    };
    // Consecutive samples of one pair: the points of one contact manifold.
    struct Run {
        Key key;
        uint32_t first, count;  // in samples_
    };
    struct Pair {
        Key key;
        Side a, b;
        uint32_t firstRun = 0, runCount = 0;  // its runs in this step
        bool announced = false;               // its Enter went out; only then may an Exit follow
    };
    enum class Kind { Enter, Stay, Exit };
    struct Event {
        Kind kind;
        Key key;
        size_t index;  // in ended_ for an exit, else where the pair was in pairs_
    };

    void BuildPairs();
    void Compare();
    void Deliver(Kind kind, const Pair& pair, size_t hint, bool withContacts);
    void DeliverToSide(Kind kind, const Pair& pair, bool sideA, bool withContacts);
    void FillCollision(Collision& out, const Pair& pair, bool sideA, bool withContacts) const;
    // The live pair of `key`; `hint` is where it was before any was removed.
    Pair* FindLive(const Key& key, size_t hint);

    std::vector<Sample> samples_;
    std::vector<Run> runs_;
    std::vector<Pair> pairs_;  // touching after the last step, sorted by key
    std::vector<Pair> ended_;  // the step before, kept while its exits are delivered
    std::vector<Event> events_;
    struct Scratch {
        std::vector<Behaviour*> listeners;
        Collision collision;
    };
    std::vector<std::unique_ptr<Scratch>> scratch_;  // one per nesting depth of delivery
    size_t depth_ = 0;
};

}  // namespace engine::physics_detail
