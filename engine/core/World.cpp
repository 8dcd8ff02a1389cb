/*
 * Owns the game objects and drives their lives: creation, activation, start, ticking, destruction,
 * scene changes and the order of work in a frame. Construct holds activation back until a whole
 * tree is built, after which Awake and OnEnable run, and Start follows from a queue before the
 * first tick. Destroy only marks and queues; SweepDestroyed runs the callbacks and frees the
 * memory late in the frame. User callbacks can create, disable or destroy things at nearly every
 * step, so flags are set before calls and lists are walked by index, by Ref or from copies.
 */
#include "engine/core/World.h"

#include <algorithm>

namespace engine {
namespace {

// The current world: the one service slot through which the static fronts
// (Time, routines, Destroy) reach the engine. Main thread only.
World* g_current = nullptr;

// Without a clock the world runs on a virtual one, so clock_ is never null.
std::unique_ptr<Clock> OrVirtual(std::unique_ptr<Clock> clock) {
    return clock ? std::move(clock) : std::make_unique<VirtualClock>();
}

std::unique_ptr<PrefsStore> OrInMemory(std::unique_ptr<PrefsStore> prefs) {
    return prefs ? std::move(prefs) : PrefsStore::InMemory();
}

}  // namespace

World::World(WorldOptions options)
    : clock_(OrVirtual(std::move(options.clock))),
      prefs_(OrInMemory(std::move(options.prefs))),
      scheduler_(time_),
      random_(options.seed),
      logScope_(log_) {
    prefsScope_.emplace(*prefs_);
    // The former world is remembered and restored by the destructor, so nested worlds must be
    // destroyed in the reverse order of creation.
    previous_ = g_current;
    g_current = this;
    // The first frame measures its time from here, not from the clock's own zero.
    lastClock_ = clock_->Now();
    activeScene_ = {"", -1, nextSceneHandle_++, true};
}

World::~World() {
    // OnDestroy handlers may still use routines, preferences and the static fronts, so objects go
    // first. Preferences are committed after that to include what the handlers wrote, and the
    // current world is switched last.
    DestroyEverything();
    scheduler_.Clear();
    CommitPrefs();
    systems_.clear();
    g_current = previous_;
}

World* World::Current() {
    return g_current;
}

// --- Objects -------------------------------------------------------------------

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& go = *owned;
    go.serial_ = nextSerial_++;
    go.sceneHandle_ = activeScene_.handle;
    // The list holds pointers, so the reference stays valid even if an Awake below creates more
    // objects and the list reallocates.
    objects_.push_back(std::move(owned));
    // Parented before activation, so Awake already sees the parent. Passing false keeps the local
    // pose, which places the object relative to that parent.
    if (parent) go.transform().SetParent(parent, false);
    if (constructing()) {
        pendingObjects_.emplace_back(&go);
    } else {
        go.RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
    }
    return go;
}

// Runs a builder with activation held back, so that no Awake sees a half-built tree. Calls may
// nest: an inner one takes the depth from 1 to 2 and back without activating anything, and only
// the return to 0 activates it all.
void World::Construct(const std::function<void()>& build) {
    ++constructionDepth_;
    try {
        build();
    } catch (...) {
        // Whatever was built before the exception stays in the world, so it is activated like the
        // rest before the error goes on.
        if (--constructionDepth_ == 0) ActivatePending();
        throw;
    }
    if (--constructionDepth_ == 0) ActivatePending();
}

void World::ActivatePending() {
    // The queues are swapped out first, because Awake may construct more objects and refill them.
    // The Ref entries turn null if an earlier callback led to the object being freed.
    std::vector<Ref<GameObject>> objects;
    objects.swap(pendingObjects_);
    std::vector<Ref<Component>> components;
    components.swap(pendingComponents_);
    for (const Ref<GameObject>& ref : objects) {
        GameObject* go = ref.get();
        // Activating an ancestor earlier in this loop may have covered this object already.
        if (!go || go->activated_) continue;
        // Activate from the topmost object that has not been activated yet.
        GameObject* top = go;
        while (Transform* p = top->transform().parent()) {
            if (p->gameObject().activated_) break;
            top = &p->gameObject();
        }
        // A parent found here has been activated, so its active state is settled and can be passed
        // down.
        Transform* parent = top->transform().parent();
        top->RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
    }
    // These were attached during construction to objects that were already active, so no object
    // activation reaches them.
    for (const Ref<Component>& ref : components) {
        auto* b = dynamic_cast<Behaviour*>(ref.get());
        if (!b || b->awoken_) continue;
        GameObject& go = b->gameObject();
        if (go.activated_ && go.activeInHierarchy()) Activate(*b);
    }
}

// Decides when a newly added component wakes: with its object, at the end of the running
// construction, or at once.
void World::ComponentAttached(GameObject& go, Component& component) {
    if (!go.activated_) return;  // the object's own activation covers it
    if (constructing()) {
        pendingComponents_.emplace_back(&component);
        return;
    }
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (b && go.activeInHierarchy()) Activate(*b);
}

GameObject& World::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
    GameObject* root = nullptr;
    // The pose is set inside Construct so that Awake already reads the final one. Position and
    // rotation are in world space even when a parent is given.
    Construct([&] {
        root = &prefab.build(*this);
        if (parent) root->transform().SetParent(parent, false);
        root->transform().SetPositionAndRotation(position, rotation);
    });
    return *root;
}

GameObject& World::Instantiate(const Prefab& prefab, Transform* parent) {
    GameObject* root = nullptr;
    Construct([&] {
        root = &prefab.build(*this);
        // The pose given by the prefab is kept as local, so it is taken relative to the parent.
        if (parent) root->transform().SetParent(parent, false);
    });
    return *root;
}

void World::DontDestroyOnLoad(GameObject& object) {
    // The scene handle is consulted only on roots, so marking the root keeps its whole tree, not
    // just this object.
    object.transform().root().gameObject().sceneHandle_ = kKeptScene;
}

// Children may carry an outdated handle after being moved between trees, so the root's is the one
// that counts.
int World::RootSceneHandle(const GameObject& go) const {
    const Transform* t = &go.transform();
    while (t->parent()) t = t->parent();
    return t->gameObject().sceneHandle_;
}

// --- Enable, disable, Start and ticking -------------------------------------------

void World::Activate(Behaviour& b) {
    if (b.IsDestroyPending()) return;
    if (!b.awoken_) {
        // Set before the call, so an activation triggered from inside Awake does not run Awake
        // again.
        b.awoken_ = true;
        b.Awake();
    }
    // Awake may have disabled it, hidden its object or destroyed it.
    if (b.enabled_ && !b.notifiedEnabled_ && b.gameObject().activeInHierarchy() && !b.IsDestroyPending())
        NotifyEnabled(b);
}

void World::NotifyEnabled(Behaviour& b) {
    // Set before OnEnable, so that a behaviour disabling itself there goes through NotifyDisabled,
    // which clears the flag again for the check below.
    b.notifiedEnabled_ = true;
    b.OnEnable();
    if (!b.notifiedEnabled_ || b.IsDestroyPending()) return;  // turned itself off
    // A behaviour that has started before resumes ticking at once; a new one has to pass through
    // Start first.
    if (b.started_) {
        Register(b);
    } else if (!b.queuedStart_) {
        // The flag prevents a second entry when a behaviour is switched off and on again before
        // its Start.
        b.queuedStart_ = true;
        pendingStart_.emplace_back(&b);
    }
}

void World::NotifyDisabled(Behaviour& b) {
    b.notifiedEnabled_ = false;
    // It leaves the tick lists before OnDisable runs, so it gets no further tick unless it is
    // enabled again.
    Unregister(b);
    b.OnDisable();
}

// Calls OnEnable or OnDisable only on a real change, by comparing enabled_ with what was last
// notified. Before Awake or on an inactive object nothing is called, and a later activation reads
// enabled_ instead.
void World::BehaviourEnabledChanged(Behaviour& b) {
    if (!b.awoken_ || b.IsDestroyPending() || !b.gameObject().activeInHierarchy()) return;
    if (b.enabled_ && !b.notifiedEnabled_)
        NotifyEnabled(b);
    else if (!b.enabled_ && b.notifiedEnabled_)
        NotifyDisabled(b);
}

void World::FlushStarts() {
    // Starts may enable more behaviours; they start in this same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        // Fetched by index each round, since Start may append to the queue and move its storage.
        Behaviour* b = pendingStart_[i].get();
        if (!b) continue;
        // Cleared before the checks, so a behaviour disabled ahead of its Start is dropped now and
        // can queue again when it is next enabled.
        b->queuedStart_ = false;
        if (b->started_ || !b->notifiedEnabled_ || b->IsDestroyPending()) continue;
        b->started_ = true;
        b->Start();
        // Start may have disabled or destroyed it, in which case it must not tick.
        if (b->notifiedEnabled_ && !b->IsDestroyPending()) Register(*b);
    }
    pendingStart_.clear();
}

void World::Register(Behaviour& b) {
    // The order has to match the TickList values, since the same index selects both the flag and
    // the list.
    static constexpr uint8_t kFlags[3] = {detail::kTickUpdate, detail::kTickFixed, detail::kTickLate};
    for (int k = 0; k < 3; ++k) {
        // A slot of 0 or more means it is already in that list, so registering twice adds nothing.
        if (!(b.tickFlags_ & kFlags[k]) || b.slots_[k] >= 0) continue;
        b.slots_[k] = static_cast<int32_t>(tickLists_[k].size());
        tickLists_[k].push_back(&b);
    }
}

// Leaves a null hole instead of erasing, because RunTickList may be walking the list and other
// behaviours remember their slots. Removing B from [A, B, C] gives [A, null, C], and compaction
// later makes it [A, C] with C in slot 1.
void World::Unregister(Behaviour& b) {
    for (int k = 0; k < 3; ++k) {
        if (b.slots_[k] < 0) continue;
        tickLists_[k][static_cast<size_t>(b.slots_[k])] = nullptr;
        b.slots_[k] = -1;
        ++tickHoles_[k];
    }
}

// Closes the holes while keeping the tick order, and rewrites the slot of each survivor so that
// Unregister still hits the right entry. It must not run while the list is being walked, as
// entries would shift under the index.
void World::CompactTickList(TickList k) {
    auto& list = tickLists_[k];
    size_t out = 0;
    for (Behaviour* b : list) {
        if (!b) continue;
        b->slots_[k] = static_cast<int32_t>(out);
        list[out++] = b;
    }
    list.resize(out);
    tickHoles_[k] = 0;
}

void World::RunTickList(TickList k) {
    auto& list = tickLists_[k];
    // Holes left since the last run are closed before the loop bound is taken.
    if (tickHoles_[k]) CompactTickList(k);
    iterating_[k] = true;
    // Behaviours registered during the loop are appended and wait for the next frame.
    const size_t n = list.size();
    switch (k) {
        case kUpdateList:
            for (size_t i = 0; i < n; ++i)
                if (Behaviour* b = list[i]) b->Update();
            break;
        case kFixedList:
            for (size_t i = 0; i < n; ++i)
                if (Behaviour* b = list[i]) b->FixedUpdate();
            break;
        case kLateList:
            for (size_t i = 0; i < n; ++i)
                if (Behaviour* b = list[i]) b->LateUpdate();
            break;
    }
    iterating_[k] = false;
    // Behaviours that left during the loop became null and were skipped; now that the walk is over
    // their holes can go.
    if (tickHoles_[k]) CompactTickList(k);
}

// --- Destruction -----------------------------------------------------------------

void World::Destroy(Object* object, float delay) {
    // Destroying null or an object already marked does nothing, so callers may repeat the call.
    if (!object || object->IsDestroyPending()) return;
    if (delay > 0) {
        // The delay counts in scaled game time: 2 seconds requested at time 10 fall due at 12, and
        // a time scale of 0 holds the destruction off.
        delayedDestroys_.push_back({Ref<Object>(object), time_.time + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        MarkDestroyed(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError("Destroying the transform component is not permitted. Destroy the game object instead.");
            return;
        }
        MarkDestroyed(*c);
    }
}

// Marks the object and its subtree and stops their ticks at once, but runs no callbacks and frees
// nothing. That is left to SweepDestroyed, so pointers stay usable until then.
void World::MarkDestroyed(GameObject& go) {
    if (go.destroyPending_) return;
    go.destroyPending_ = true;
    destroyQueue_.push_back(&go);
    for (auto& c : go.components_) {
        c->destroyPending_ = true;
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) Unregister(*b);
    }
    for (Transform* child : go.transform().children()) {
        GameObject& cg = child->gameObject();
        // A child destroyed on its own earlier has its own queue entry, and destroyedNotified_
        // keeps its callbacks from running twice.
        if (cg.destroyPending_) continue;
        MarkDestroyed(cg);
        // The recursive call leaves exactly one entry behind, the child itself. For P with child C
        // and grandchild G the queue grows to P, C, G, then loses G and C, and only P remains.
        destroyQueue_.pop_back();  // children go with their parent
    }
}

void World::MarkDestroyed(Component& c) {
    if (c.destroyPending_) return;
    c.destroyPending_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(&c)) Unregister(*b);
    // A component destroyed alone is queued itself, while its object and its siblings live on.
    destroyQueue_.push_back(&c);
}

void World::RunDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    std::vector<Object*> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        Object* target = d.target.get();
        // Entries whose object has gone in the meantime are dropped without waiting for their
        // time.
        if (!target) return true;
        if (time_.time < d.due) return false;
        due.push_back(target);
        return true;
    });
    // This only marks them; the SweepDestroyed that follows in Frame does the rest.
    for (Object* o : due) Destroy(o);
}

// Runs the farewell callbacks at most once per behaviour and only as counterparts of earlier ones:
// OnDisable if it was notified as enabled, OnDestroy if it was awake. One that never woke gets
// neither.
void World::NotifyDestroyed(Component& c) {
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b || b->destroyedNotified_) return;
    b->destroyedNotified_ = true;
    if (b->notifiedEnabled_) {
        b->notifiedEnabled_ = false;
        b->OnDisable();
    }
    if (b->awoken_) b->OnDestroy();
}

void World::NotifySubtreeDestroyed(GameObject& go) {
    const auto& children = go.transform().children();
    // Children are told before their parent. The loops go by index and read the size again each
    // round, as the callbacks may attach more.
    for (size_t i = 0; i < children.size(); ++i) NotifySubtreeDestroyed(children[i]->gameObject());
    for (size_t i = 0; i < go.components().size(); ++i) NotifyDestroyed(*go.components()[i]);
}

namespace {

template <class Fn>
void ForSubtree(GameObject& go, Fn&& fn) {
    for (Transform* child : go.transform().children()) ForSubtree(child->gameObject(), fn);
    fn(go);
}

}  // namespace

// Lets systems and the scheduler drop what they hold for this component. It does not free it, so
// it has to run before the owner erases the pointer.
void World::DestroyComponentNow(Component& c) {
    for (auto& s : systems_) s->OnComponentDestroyed(*this, c);
    scheduler_.DropOwner(c);
}

void World::SweepDestroyed() {
    // The queue is swapped out each round, so anything destroyed by the callbacks lands in a fresh
    // queue and gets its own round.
    while (!destroyQueue_.empty()) {
        std::vector<Object*> queue;
        queue.swap(destroyQueue_);
        std::vector<GameObject*> objects;
        std::vector<Component*> components;  // destroyed alone, their object lives on
        for (Object* o : queue) {
            if (auto* go = dynamic_cast<GameObject*>(o))
                objects.push_back(go);
            else
                components.push_back(static_cast<Component*>(o));
        }
        // Callbacks first, while everything is still readable. They may destroy more.
        for (GameObject* go : objects) NotifySubtreeDestroyed(*go);
        // A component whose object is also going was reached by the subtree walk above.
        for (Component* c : components)
            if (!c->gameObject().IsDestroyPending()) NotifyDestroyed(*c);
        for (Component* c : components) {
            if (c->gameObject().IsDestroyPending()) continue;  // goes with its object
            DestroyComponentNow(*c);
            auto& list = c->gameObject().components_;
            // Erasing the owning pointer is what frees the component, so this comes after all
            // references to it were dropped.
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        for (GameObject* go : objects) {
            ForSubtree(*go, [&](GameObject& g) {
                // Anything attached during the callbacks goes too, without them.
                g.destroyPending_ = true;
                g.swept_ = true;
                for (auto& c : g.components_) DestroyComponentNow(*c);
                scheduler_.DropOwner(g);
            });
            // A surviving parent would otherwise keep a pointer to freed memory in its child list.
            go->transform().DetachFromParent();
        }
        // Objects marked by the callbacks above wait for the next round: they
        // have not had theirs yet.
        if (!objects.empty()) std::erase_if(objects_, [](const std::unique_ptr<GameObject>& g) { return g->swept_; });
    }
}

void World::DestroyEverything() {
    // OnDestroy handlers may create new objects, so marking and sweeping repeat; the limit of 8
    // rounds ends it when handlers never stop creating.
    for (int pass = 0; pass < 8 && !objects_.empty(); ++pass) {
        // Marking the roots is enough, as MarkDestroyed goes down the tree.
        for (auto& go : objects_)
            if (!go->transform().parent()) MarkDestroyed(*go);
        SweepDestroyed();
    }
    // Objects still made by OnDestroy handlers after that many rounds go without
    // their callbacks, but systems still drop every reference to them.
    for (auto& go : objects_)
        for (auto& c : go->components_) DestroyComponentNow(*c);
    objects_.clear();
}

// --- Finding -------------------------------------------------------------------

Component* World::FindComponent(const TypeInfo& type, size_t index, bool includeInactive) const {
    // The index counts matches across objects: if the first object has two matching components,
    // index 1 is its second and index 2 the first match on a later object.
    Component* found = nullptr;
    ForEachObjectUntil([&](GameObject& go) {
        if (!includeInactive && !go.activeInHierarchy()) return false;
        for (const auto& c : go.components()) {
            if (c->IsDestroyPending() || !c->GetType().IsA(type)) continue;
            if (index == 0) {
                found = c.get();
                return true;
            }
            --index;
        }
        return false;
    });
    return found;
}

size_t World::CountComponents(const TypeInfo& type, bool includeInactive) const {
    size_t n = 0;
    ForEachObject([&](GameObject& go) {
        if (!includeInactive && !go.activeInHierarchy()) return;
        // IsA also accepts derived types, and pending components are left out, so the count agrees
        // with what FindComponent can return.
        for (const auto& c : go.components())
            if (!c->IsDestroyPending() && c->GetType().IsA(type)) ++n;
    });
    return n;
}

GameObject* World::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    // Inactive objects are never matched, and the search stops at the first hit.
    ForEachObjectUntil([&](GameObject& go) {
        if (go.activeInHierarchy() && go.CompareTag(tag)) found = &go;
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    ForEachObject([&](GameObject& go) {
        if (go.activeInHierarchy() && go.CompareTag(tag)) out.push_back(&go);
    });
    return out;
}

GameObject* World::FindByPath(std::string_view path, bool includeInactive) const {
    // A leading slash is optional: "/Canvas/Panel" and "Canvas/Panel" both split into the root
    // "Canvas" and the rest "Panel".
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    GameObject* found = nullptr;
    ForEachObjectUntil([&](GameObject& go) {
        // Only roots can match the first name. If the rest is not found below one root, the search
        // goes on with the next root of that name.
        if (go.transform().parent() || go.name() != first) return false;
        GameObject* candidate = &go;
        if (!rest.empty()) {
            Transform* t = go.transform().Find(rest);
            candidate = t ? &t->gameObject() : nullptr;
        }
        if (candidate && (includeInactive || candidate->activeInHierarchy())) found = candidate;
        return found != nullptr;
    });
    return found;
}

GameObject* World::Find(std::string_view nameOrPath, bool includeInactive) const {
    // Any slash makes it a path, so "/Door" finds only a root while "Door" also finds children.
    if (nameOrPath.find('/') != std::string_view::npos) return FindByPath(nameOrPath, includeInactive);
    GameObject* found = nullptr;
    ForEachObjectUntil([&](GameObject& go) {
        if (go.name() == nameOrPath && (includeInactive || go.activeInHierarchy())) found = &go;
        return found != nullptr;
    });
    return found;
}

std::vector<GameObject*> World::RootObjects() const {
    std::vector<GameObject*> out;
    ForEachObject([&](GameObject& go) {
        if (!go.transform().parent()) out.push_back(&go);
    });
    return out;
}

// --- Scenes --------------------------------------------------------------------

void World::RegisterScene(std::string name, SceneBuilder builder) {
    // The position in this list is the scene's build index, so the order of registration matters.
    scenes_.push_back({std::move(name), std::move(builder)});
}

bool World::HasScene(std::string_view name) const {
    return std::any_of(scenes_.begin(), scenes_.end(), [&](const SceneEntry& s) { return s.name == name; });
}

std::vector<std::string> World::SceneNames() const {
    std::vector<std::string> out;
    for (const auto& s : scenes_) out.push_back(s.name);
    return out;
}

bool World::LoadScene(std::string_view name) {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) {
            // Only notes the request. Frame carries it out after the sweep, so callers can finish
            // their work on the old scene, and a later request in the same frame replaces this
            // one.
            pendingLoad_ = static_cast<int>(i);
            return true;
        }
    Debug::LogError("Scene '" + std::string(name) +
                    "' couldn't be loaded because it has not been added to the build settings");
    return false;
}

bool World::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes_.size())) {
        Debug::LogError("Cannot load scene: invalid scene index " + std::to_string(buildIndex));
        return false;
    }
    pendingLoad_ = buildIndex;
    return true;
}

// Loads before returning, unlike LoadScene. Objects of the old scene are freed during the call, so
// the caller must not be running in one of them or use pointers to them afterwards.
bool World::LoadSceneNow(std::string_view name) {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == name) {
            PerformSceneLoad(static_cast<int>(i));
            return true;
        }
    Debug::LogError("Scene '" + std::string(name) +
                    "' couldn't be loaded because it has not been added to the build settings");
    return false;
}

// Knows just the kept and the active scene; the handle of a scene that has been replaced gives
// null.
const Scene* World::SceneByHandle(int handle) const {
    if (handle == kKeptScene) return &keptScene_;
    if (handle == activeScene_.handle) return &activeScene_;
    return nullptr;
}

void World::AddSceneLoadedListener(std::function<void(const Scene&)> listener) {
    sceneLoaded_.push_back(std::move(listener));
}

void World::PerformSceneLoad(int buildIndex) {
    for (auto& go : objects_)
        if (!go->transform().parent() && go->sceneHandle_ != kKeptScene) MarkDestroyed(*go);
    SweepDestroyed();
    const SceneEntry& entry = scenes_[static_cast<size_t>(buildIndex)];
    // Set before the builder runs, because CreateGameObject stamps new objects with the active
    // handle. Each load takes a fresh handle, even when the same scene is loaded again.
    activeScene_ = {entry.name, buildIndex, nextSceneHandle_++, true};
    const SceneBuilder builder = entry.builder;  // the builder may register scenes
    Construct([&] { builder(*this); });
    // A copy, so every listener gets the same scene even if one of them loads another. They are
    // called after Construct, when the new objects have been activated.
    const Scene loaded = activeScene_;
    for (size_t i = 0; i < sceneLoaded_.size(); ++i) sceneLoaded_[i](loaded);
}

// --- Frame -----------------------------------------------------------------------

void World::BeginFrameTime() {
    const double now = clock_->Now();
    // A clock that steps backwards counts as no time passed.
    const double real = std::max(0.0, now - lastClock_);
    lastClock_ = now;
    // Limits a long hitch: after a real second, with the default maximum of 1/3 and a time scale
    // of 2, unscaledDeltaTime is 0.333, deltaTime 0.667, and realtimeSinceStartup still grows by
    // 1.
    const float clamped = static_cast<float>(std::min<double>(real, time_.maximumDeltaTime));
    time_.unscaledDeltaTime = clamped;
    // Checked again each frame, since code holding the TimeState can write the field without
    // passing through Time::SetTimeScale.
    time_.timeScale = SaneTimeScale(time_.timeScale);
    // A paused application (in the background, or under a full-screen
    // advert) runs no game time, as a phone stops the game's frames then.
    time_.deltaTime = paused_ ? 0 : clamped * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += clamped;
    time_.realtimeSinceStartup += real;
    ++time_.frameCount;
}

void World::RunFixedSteps() {
    // Leftover time carries over: with steps of 0.02, a frame of 0.05 runs two and keeps 0.01, and
    // the next frame of 0.05 then has 0.06 and runs three.
    fixedAccumulator_ += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    // The tolerance keeps steps of exactly fixedDeltaTime from being lost to rounding.
    for (int steps = 0; fixedAccumulator_ + 1e-7 >= step; ++steps) {
        // The remaining debt is dropped after 50 steps, so physics falls behind the clock instead
        // of slowing each following frame further.
        if (steps == kMaxFixedStepsPerFrame) {
            fixedAccumulator_ = 0;
            break;
        }
        fixedAccumulator_ -= step;
        time_.fixedTime += step;
        time_.inFixedStep = true;
        RunTickList(kFixedList);
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFixedStep(*this, time_.fixedDeltaTime);
        // Cleared before the waiting routines resume, so they read the frame's time and not the
        // step's.
        time_.inFixedStep = false;
        scheduler_.RunFixedStepWaits();
    }
    // The tolerance can take the last step slightly too early and leave a tiny negative rest.
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
}

// The order here is what game code relies on: time first, then queued main-thread work, starts,
// fixed steps, updates, routines, late updates and rendering. Destruction and scene loads come
// last, when no tick list is being walked.
void World::Frame() {
    BeginFrameTime();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnFrameStart(*this);
    mainThread_.Drain();
    FlushStarts();
    RunFixedSteps();
    // Behaviours enabled during the fixed steps get their Start here, so that they can join this
    // frame's Update.
    FlushStarts();
    RunTickList(kUpdateList);
    scheduler_.RunDue();
    RunTickList(kLateList);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnRender(*this);
    scheduler_.RunEndOfFrameWaits();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnEndOfFrame(*this);
    RunDelayedDestroys();
    SweepDestroyed();
    if (pendingLoad_) {
        const int index = *pendingLoad_;
        // Cleared before loading, so a load requested by the new scene's own Awake is kept for the
        // next frame.
        pendingLoad_.reset();
        PerformSceneLoad(index);
    }
    CommitPrefs();
}

void World::CommitPrefs() {
    // Runs every frame, so the store is written only when something has changed.
    if (prefs_->HasPendingChanges()) prefs_->Commit();
}

// --- Application ---------------------------------------------------------------

template <class Fn>
void World::ForEachActiveBehaviour(Fn&& fn) {
    // Targets are gathered first because the callbacks may create or destroy objects. Each is
    // checked again before its call, as an earlier callback may have disabled or removed it.
    std::vector<Ref<Behaviour>> targets;
    ForEachObject([&](GameObject& go) {
        if (!go.activeInHierarchy()) return;
        for (auto& c : go.components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled()) targets.emplace_back(b);
    });
    for (auto& t : targets)
        if (Behaviour* b = t.get(); b && b->isActiveAndEnabled()) fn(*b);
}

void World::SetApplicationPaused(bool paused) {
    // Repeating the current state sends no second notification.
    if (paused == paused_) return;
    paused_ = paused;
    ForEachActiveBehaviour([&](Behaviour& b) { b.OnApplicationPause(paused); });
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->OnApplicationPause(*this, paused);
    // Committed at once, after the callbacks, so that what they saved does not depend on another
    // frame running.
    if (paused) CommitPrefs();
}

void World::Quit() {
    if (quitRequested_) return;
    // Set before the callbacks, so a Quit called from OnApplicationQuit returns at once and each
    // behaviour is told only once.
    quitRequested_ = true;
    ForEachActiveBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
    CommitPrefs();
}

void Destroy(Object* object, float delay) {
    // Without a current world the call does nothing.
    if (World* w = World::Current()) w->Destroy(object, delay);
}

void DontDestroyOnLoad(GameObject& object) {
    if (World* w = World::Current()) w->DontDestroyOnLoad(object);
}

}  // namespace engine
