#pragma once
// An animation controller reduced to what game logic sees: named states played
// by name, each with a length and a loop flag, a playback speed, and stored
// parameters (bools, floats, integers, triggers). The states come from the
// scene (AddState); the first added is where the controller starts. Time runs
// on scaled game time while the animator is enabled.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Animator final : public Behaviour {
    PATROL_OBJECT(Animator, Behaviour);

    void AddState(std::string name, float length = 1, bool loop = false);
    bool HasState(std::string_view name) const;

    // Switches to `state` at `normalizedTime` (0 = its start). An unknown state
    // logs a warning naming it and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0);
    const std::string& currentState() const;
    bool IsInState(std::string_view name) const { return currentState() == name; }
    // Progress through the current state: whole loops count up for a looping
    // state, a one-shot state stops at 1.
    float normalizedTime() const { return normalizedTime_; }
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // A trigger stays set until something consumes it or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    void Update() override;

private:
    struct State {
        std::string name;
        float length;
        bool loop;
    };
    enum class ParameterKind { Bool, Float, Integer, Trigger };
    struct Parameter {
        std::string name;
        ParameterKind kind;
        double value;  // wide enough for any int
    };

    void Set(std::string_view name, ParameterKind kind, double value);
    double Get(std::string_view name, ParameterKind kind) const;
    const State* FindState(std::string_view name) const;
    // Reflection speaks in texts.
    void PlayByName(std::string state) { Play(state); }
    void SetBoolByName(std::string name, bool value) { SetBool(name, value); }
    void SetFloatByName(std::string name, float value) { SetFloat(name, value); }
    void SetIntegerByName(std::string name, int value) { SetInteger(name, value); }
    void SetTriggerByName(std::string name) { SetTrigger(name); }
    void ResetTriggerByName(std::string name) { ResetTrigger(name); }
    bool GetBoolByName(std::string name) const { return GetBool(name); }
    float GetFloatByName(std::string name) const { return GetFloat(name); }
    int GetIntegerByName(std::string name) const { return GetInteger(name); }
    bool IsInStateByName(std::string name) const { return IsInState(name); }

    std::vector<State> states_;
    std::vector<Parameter> parameters_;
    int current_ = -1;
    float normalizedTime_ = 0;
    float speed_ = 1;
};

}  // namespace engine
