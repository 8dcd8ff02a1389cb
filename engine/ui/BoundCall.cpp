/*
 * Turns a stored call into a reflected one: Receiver finds the object from the target and
 * component name, then CallBound picks the arguments and runs the operation by name on that
 * object's type. Failures travel back as text and are not logged on the way, so the caller decides
 * whether to pass them to ReportFailedCall.
 */
#include "engine/ui/BoundCall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::string Describe(const BoundCall& call) {
    return call.component.empty() ? call.operation : call.component + "." + call.operation;
}

// The object the operation runs on, or the reason there is none.
Object* Receiver(const BoundCall& call, std::string& error) {
    Object* target = call.target.get();
    if (!target) {
        error = "the target of " + Describe(call) + " is missing (destroyed or never set)";
        return nullptr;
    }
    if (call.component.empty()) return target;
    GameObject* object = detail::AdaptObject<GameObject>(target);
    if (!object) {
        error = "the target of " + Describe(call) + " is neither a game object nor a component";
        return nullptr;
    }
    // Answered before the component lookup, because the game object itself is the receiver here.
    if (call.component == GameObject::kTypeName) return object;
    // Tells a type name that does not exist apart from an object that merely lacks such a
    // component.
    if (!TypeRegistry::Find(call.component)) {
        error = "no component type named " + call.component + " for " + Describe(call);
        return nullptr;
    }
    Component* component = object->GetComponent(call.component);
    if (!component) error = "'" + object->path() + "' has no " + call.component + " for " + Describe(call);
    return component;
}

}  // namespace

std::string CallBound(const BoundCall& call, std::span<const Value> eventArguments) {
    std::string error;
    Object* receiver = Receiver(call, error);
    if (!receiver) return error;
    std::span<const Value> arguments;
    // The event's values win over a fixed argument; with neither, the operation is called with no
    // arguments.
    if (call.passEventArguments)
        arguments = eventArguments;
    else if (call.argument)
        arguments = std::span<const Value>(&*call.argument, 1);
    const CallResult result = receiver->GetType().Call(*receiver, call.operation, arguments);
    return result.ok ? std::string() : result.error;
}

void ReportFailedCall(const Component& owner, std::string_view eventName, const std::string& error) {
    Debug::LogError(std::string(eventName) + " of " + owner.GetType().name() + " '" + owner.gameObject().path() +
                    "': " + error);
}

}  // namespace engine
