#pragma once
// The world: every live object, the frame loop, scenes, time and services.
//
// Frame order (World::Frame):
//   1. systems' frame start (input)
//   2. main-thread queue
//   3. pending Starts; fixed steps (accumulator of scaled time, fixedDeltaTime
//      each): FixedUpdate, systems' fixed step (physics, contact callbacks),
//      routines waiting for the fixed step
//   4. pending Starts; Update
//   5. due invokes, routines and async continuations
//   6. LateUpdate
//   7. systems' render
//   8. end of frame: end-of-frame routines, due delayed destroys, deferred
//      destroys (OnDisable, OnDestroy), a requested scene load, prefs commit
//
// Scene load: every object not kept with DontDestroyOnLoad is destroyed, the
// builder runs with activation held back, then every new object gets Awake and
// OnEnable in creation order, then the sceneLoaded listeners run; Start follows
// at the next frame, before its first FixedUpdate or Update.
//
// One world is current at a time (the static fronts Time, Prefs and Debug, and
// routines, reach it); it becomes current when made and stops being so when it
// is destroyed.

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {

// A service the world calls at fixed points of the frame (physics, input,
// audio, rendering). Systems are called in the order they were added.
class System {
public:
    virtual ~System() = default;
    virtual void OnFrameStart(World&) {}
    virtual void OnFixedStep(World&, float /*dt*/) {}
    virtual void OnRender(World&) {}
    virtual void OnEndOfFrame(World&) {}
    virtual void OnApplicationPause(World&, bool /*paused*/) {}
    // A component is about to be freed: drop every reference to it.
    virtual void OnComponentDestroyed(World&, Component&) {}
};

struct WorldOptions {
    std::unique_ptr<Clock> clock;       // default: a virtual clock
    std::unique_ptr<PrefsStore> prefs;  // default: an in-memory store
    uint32_t seed = 0x9e3779b9u;        // of Random
};

class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    // --- Objects ---------------------------------------------------------------
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    // A new object with one component of type T; returns the component.
    template <class T, class... Args>
    T& Create(std::string name, Args&&... args) {
        GameObject& go = CreateGameObject(std::move(name));
        return *go.AddComponent<T>(std::forward<Args>(args)...);
    }
    // Runs `build` with activation held back: the objects and components it makes
    // get Awake and OnEnable together when it returns, after their fields are set.
    void Construct(const std::function<void()>& build);
    GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);

    // Marks for destruction at the end of this frame (or after `delay` seconds of
    // scaled time). A game object takes its children and components with it.
    void Destroy(Object* object, float delay = 0);
    void DontDestroyOnLoad(GameObject& object);

    // --- Finding ---------------------------------------------------------------
    // Every object in load order: kept objects first, then by creation.
    // Objects created by `fn` are not visited.
    template <class Fn>
    void ForEachObject(Fn&& fn) const {
        ForEachObjectUntil([&](GameObject& go) {
            fn(go);
            return false;
        });
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObjectUntil([&](GameObject& go) {
            if (!includeInactive && !go.activeInHierarchy()) return false;
            found = go.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObject([&](GameObject& go) {
            if (!includeInactive && !go.activeInHierarchy()) return;
            for (T* c : go.GetComponents<T>()) out.push_back(c);
        });
        return out;
    }
    // The index-th live component whose type is or derives from `type`.
    Component* FindComponent(const TypeInfo& type, size_t index = 0, bool includeInactive = true) const;
    size_t CountComponents(const TypeInfo& type, bool includeInactive = true) const;
    // Active objects only, as the game expects.
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // "Root/Child/Leaf" from a scene root; a name without '/' matches any object.
    GameObject* Find(std::string_view nameOrPath, bool includeInactive = false) const;
    GameObject* FindByPath(std::string_view path, bool includeInactive = true) const;
    std::vector<GameObject*> RootObjects() const;
    size_t ObjectCount() const { return objects_.size(); }

    // --- Scenes ----------------------------------------------------------------
    // Appends a scene to the build order.
    void RegisterScene(std::string name, SceneBuilder builder);
    // Asks for a load at the end of this frame. An unknown scene logs an error,
    // leaves the current scene running and returns false.
    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    // Loads at once (start-up, tests).
    bool LoadSceneNow(std::string_view name);
    bool HasScene(std::string_view name) const;
    std::vector<std::string> SceneNames() const;
    const Scene& activeScene() const { return activeScene_; }
    const Scene& keptScene() const { return keptScene_; }
    const Scene* SceneByHandle(int handle) const;
    void AddSceneLoadedListener(std::function<void(const Scene&)> listener);
    bool IsSceneLoadPending() const { return pendingLoad_.has_value(); }

    // --- Frame -----------------------------------------------------------------
    // Runs one frame with the time the clock has moved since the last frame.
    void Frame();
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    Clock& clock() { return *clock_; }
    Scheduler& scheduler() { return scheduler_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    PrefsStore& prefs() { return *prefs_; }
    LogSink& log() { return log_; }
    std::mt19937& random() { return random_; }

    // --- Application -------------------------------------------------------------
    // Pause or resume as a phone sends it: OnApplicationPause on every active
    // behaviour; a pause commits the prefs at once.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    // OnApplicationQuit on every active behaviour, then the prefs commit.
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    // --- Systems ---------------------------------------------------------------
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // --- Engine internals (used by GameObject, Behaviour and the scheduler) ---
    static constexpr int kKeptScene = -1;
    bool constructing() const { return constructionDepth_ > 0; }
    void ComponentAttached(GameObject& go, Component& component);
    // The one way a behaviour on an object active in the hierarchy wakes: Awake
    // the first time, then OnEnable unless Awake left it disabled, hidden or
    // destroyed. Object activation, construction and AddComponent all use it.
    void Activate(Behaviour& b);
    void NotifyEnabled(Behaviour& b);
    void NotifyDisabled(Behaviour& b);
    void BehaviourEnabledChanged(Behaviour& b);
    int RootSceneHandle(const GameObject& go) const;
    void CommitPrefs();

private:
    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    enum TickList { kUpdateList = 0, kFixedList = 1, kLateList = 2 };

    template <class Fn>
    void ForEachObjectUntil(Fn&& fn) const {
        const size_t n = objects_.size();
        for (int pass = 0; pass < 2; ++pass)
            for (size_t i = 0; i < n && i < objects_.size(); ++i) {
                GameObject& go = *objects_[i];
                if (!go.IsDestroyPending() && (RootSceneHandle(go) == kKeptScene) == (pass == 0))
                    if (fn(go)) return;
            }
    }

    void BeginFrameTime();
    void FlushStarts();
    void RunFixedSteps();
    void RunTickList(TickList list);
    void CompactTickList(TickList list);
    void Register(Behaviour& b);
    void Unregister(Behaviour& b);
    void ActivatePending();
    void MarkDestroyed(GameObject& go);
    void MarkDestroyed(Component& c);
    void RunDelayedDestroys();
    void SweepDestroyed();
    void DestroyComponentNow(Component& c);
    void NotifyDestroyed(Component& c);
    void NotifySubtreeDestroyed(GameObject& go);
    void PerformSceneLoad(int buildIndex);
    void DestroyEverything();
    template <class Fn>
    void ForEachActiveBehaviour(Fn&& fn);

    std::unique_ptr<Clock> clock_;
    std::unique_ptr<PrefsStore> prefs_;
    LogSink log_;
    TimeState time_;
    Scheduler scheduler_;
    MainThreadQueue mainThread_;
    std::mt19937 random_;
    std::vector<std::unique_ptr<System>> systems_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    uint64_t nextSerial_ = 1;
    std::vector<Behaviour*> tickLists_[3];
    size_t tickHoles_[3] = {0, 0, 0};
    bool iterating_[3] = {false, false, false};
    std::vector<Ref<Behaviour>> pendingStart_;
    int constructionDepth_ = 0;
    std::vector<Ref<GameObject>> pendingObjects_;
    std::vector<Ref<Component>> pendingComponents_;
    std::vector<Object*> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;

    std::vector<SceneEntry> scenes_;
    Scene activeScene_;
    Scene keptScene_{"DontDestroyOnLoad", -1, kKeptScene, true};
    int nextSceneHandle_ = 1;
    std::optional<int> pendingLoad_;
    std::vector<std::function<void(const Scene&)>> sceneLoaded_;

    double lastClock_ = 0;
    double fixedAccumulator_ = 0;
    bool paused_ = false;
    bool quitRequested_ = false;

    World* previous_ = nullptr;
    LogSink::Scope logScope_;
    std::optional<PrefsStore::Scope> prefsScope_;
};

// Static helpers on the current world, in the words game code uses.
void Destroy(Object* object, float delay = 0);
inline void Destroy(Object& object, float delay = 0) {
    Destroy(&object, delay);
}
void DontDestroyOnLoad(GameObject& object);
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    World* w = World::Current();
    return w ? w->FindObjectOfType<T>(includeInactive) : nullptr;
}

}  // namespace engine
