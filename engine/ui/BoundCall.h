#pragma once
// A call bound in a scene: an operation of a component, found by name through
// reflection when the event fires, so a scene can bind any registered
// operation without code. What it names is resolved at call time; anything
// missing is reported then, naming what was not found.

#include <optional>
#include <span>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Value.h"

namespace engine {

class Component;

struct BoundCall {
    Ref<Object> target = nullptr;  // a game object or one of its components
    std::string component;         // type on the target's object to call; "GameObject" for the
                                   // object itself; empty for the target as given
    std::string operation;
    std::optional<Value> argument = std::nullopt;  // the fixed argument set in the scene
    bool passEventArguments = false;               // call with the event's own values instead (a slider's value)
};

// Makes the call with `eventArguments` (used when the call passes them on).
// Empty text on success, else what went wrong.
std::string CallBound(const BoundCall& call, std::span<const Value> eventArguments);

// Logs one error for a failed call of `owner`'s event `eventName`.
void ReportFailedCall(const Component& owner, std::string_view eventName, const std::string& error);

}  // namespace engine
