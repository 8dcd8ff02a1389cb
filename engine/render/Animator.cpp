/*
 * Plays named states and stores typed parameters for one animator. AddState appends states and
 * picks the first as the starting one, Play moves the current index, and Update advances the
 * progress of the state it points at. Parameters live in one list of doubles tagged with a kind,
 * which the typed setters and getters convert to and from. Parameters never drive a state change
 * here; only AddState and Play move the index.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

PATROL_REFLECT(Animator) {
    type.readonly("currentState", &Animator::currentState);
    type.readonly("normalizedTime", &Animator::normalizedTime);
    type.property("speed", &Animator::speed, &Animator::SetSpeed);
    type.method("Play", &Animator::PlayByName);
    type.method("IsInState", &Animator::IsInStateByName);
    type.method("SetBool", &Animator::SetBoolByName);
    type.method("GetBool", &Animator::GetBoolByName);
    type.method("SetFloat", &Animator::SetFloatByName);
    type.method("GetFloat", &Animator::GetFloatByName);
    type.method("SetInteger", &Animator::SetIntegerByName);
    type.method("GetInteger", &Animator::GetIntegerByName);
    type.method("SetTrigger", &Animator::SetTriggerByName);
    type.method("ResetTrigger", &Animator::ResetTriggerByName);
}

namespace {
// currentState() returns a reference, so the empty answer needs storage that outlives the call.
const std::string kNoState;
}

void Animator::AddState(std::string name, float length, bool loop) {
    if (HasState(name)) {
        // The parameter hides the name() method, hence this->.
        Debug::LogWarning("Animator on '" + this->name() + "': state '" + name + "' is already defined");
        return;
    }
    // Update divides by the length, so a length of 0 is stored as 0.0001.
    states_.push_back({std::move(name), std::max(length, 1e-4f), loop});
    if (current_ < 0) current_ = 0;
}

const Animator::State* Animator::FindState(std::string_view name) const {
    auto it = std::find_if(states_.begin(), states_.end(), [&](const State& s) { return s.name == name; });
    return it == states_.end() ? nullptr : &*it;
}

bool Animator::HasState(std::string_view name) const {
    return FindState(name) != nullptr;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const State* found = FindState(state);
    if (!found) {
        Debug::LogWarning("Animator on '" + name() + "': there is no state '" + std::string(state) + "' to play");
        return;
    }
    // An index stays valid when a later AddState makes the vector reallocate; the found pointer
    // would not.
    current_ = static_cast<int>(found - states_.data());
    // Only the lower end is limited here: a one-shot state started at 1.5 reads 1.5 until the next
    // Update brings it to 1.
    normalizedTime_ = std::max(0.0f, normalizedTime);
}

const std::string& Animator::currentState() const {
    return current_ < 0 ? kNoState : states_[static_cast<size_t>(current_)].name;
}

void Animator::Update() {
    if (current_ < 0) return;
    const State& s = states_[static_cast<size_t>(current_)];
    // With a delta of 0.5, speed 2 and length 4, progress grows by 0.25.
    normalizedTime_ += Time::deltaTime() * speed_ / s.length;
    // A negative speed runs backwards, and both branches stop at 0, so a looping state holds at
    // its start instead of wrapping.
    if (!s.loop)
        normalizedTime_ = std::clamp(normalizedTime_, 0.0f, 1.0f);
    else
        normalizedTime_ = std::max(0.0f, normalizedTime_);
}

// The name alone is the key: setting a known name with another kind replaces both kind and value.
// After SetFloat("x", 2) and SetBool("x", true), GetFloat("x") gives 0.
void Animator::Set(std::string_view name, ParameterKind kind, double value) {
    auto it = std::find_if(parameters_.begin(), parameters_.end(), [&](const Parameter& p) { return p.name == name; });
    if (it == parameters_.end()) {
        parameters_.push_back({std::string(name), kind, value});
    } else {
        it->kind = kind;
        it->value = value;
    }
}

// A missing name and a kind mismatch both read as 0, without a warning.
double Animator::Get(std::string_view name, ParameterKind kind) const {
    auto it = std::find_if(parameters_.begin(), parameters_.end(),
                           [&](const Parameter& p) { return p.name == name && p.kind == kind; });
    return it == parameters_.end() ? 0.0 : it->value;
}

void Animator::SetBool(std::string_view name, bool value) {
    Set(name, ParameterKind::Bool, value ? 1 : 0);
}
bool Animator::GetBool(std::string_view name) const {
    return Get(name, ParameterKind::Bool) != 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    Set(name, ParameterKind::Float, value);
}
float Animator::GetFloat(std::string_view name) const {
    return static_cast<float>(Get(name, ParameterKind::Float));
}
void Animator::SetInteger(std::string_view name, int value) {
    Set(name, ParameterKind::Integer, value);
}
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(Get(name, ParameterKind::Integer));
}
void Animator::SetTrigger(std::string_view name) {
    Set(name, ParameterKind::Trigger, 1);
}
void Animator::ResetTrigger(std::string_view name) {
    Set(name, ParameterKind::Trigger, 0);
}
// Reading leaves the trigger set; ResetTrigger stores the 0 that clears it.
bool Animator::IsTriggerSet(std::string_view name) const {
    return Get(name, ParameterKind::Trigger) != 0;
}

}  // namespace engine
