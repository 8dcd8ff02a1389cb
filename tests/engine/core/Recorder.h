#pragma once
// A behaviour that writes every callback it receives to a shared journal.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace core_test {

using Journal = std::vector<std::string>;

class Recorder : public engine::Behaviour {
    PATROL_OBJECT(Recorder, engine::Behaviour);

    Recorder() = default;
    // For a recorder that wakes inside AddComponent, before its fields could be set.
    Recorder(Journal* journal, std::string label, std::function<void(Recorder&)> onAwake)
        : journal(journal), label(std::move(label)), onAwake(std::move(onAwake)) {}

    Journal* journal = nullptr;
    std::string label;
    std::function<void(Recorder&)> onAwake;    // extra work inside Awake
    std::function<void(Recorder&)> onUpdate;   // extra work inside Update
    std::function<void(Recorder&)> onDestroy;  // extra work inside OnDestroy

    void Awake() override {
        Note("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

    int pings = 0;
    void Ping() {
        ++pings;
        Note("Ping");
    }

private:
    void Note(const char* what) {
        if (journal) journal->push_back(label + ":" + what);
    }
};

// Only Awake: never ticked.
class Quiet : public engine::Behaviour {
    PATROL_OBJECT(Quiet, engine::Behaviour);
    int awakes = 0;
    void Awake() override { ++awakes; }
};

// Makes a recorder with its fields set before it wakes; `configure` runs then too.
Recorder& MakeRecorder(engine::World& world, Journal& journal, std::string label, engine::Transform* parent = nullptr,
                       const std::function<void(Recorder&)>& configure = nullptr);

// Journal entries that start with `label + ":"`.
Journal EntriesOf(const Journal& journal, const std::string& label);

}  // namespace core_test
