/*
 * Gathers a type's members along its base chain, turns values into short display text, and writes
 * fields or runs operations while listening to the log. Write and Run share one pattern:
 * LoggedErrors sends the log into probe_ while the action runs, then forwards the lines, and a
 * refusal or a logged error becomes a failed Outcome, the refusal first.
 */
#include "app/ui/ReflectedMembers.h"

#include <cinttypes>
#include <cstdio>
#include <functional>

#include "engine/core/GameObject.h"

namespace app::ui {
namespace {

using engine::TypeInfo;
using engine::Value;

std::string Number(double v) {
    // Negative zero compares equal to 0 and is replaced by the positive one; a tiny negative such
    // as -0.00001 is left alone and prints as -1e-05.
    if (v == 0) v = 0;  // no "-0"
    char buffer[32];
    // Four significant digits: 1234.56 becomes 1235 and 0.123456 becomes 0.1235. Even a result
    // like -1.235e-308 fits easily in the buffer.
    std::snprintf(buffer, sizeof buffer, "%.4g", v);
    return buffer;
}

std::string Numbers(std::initializer_list<float> values) {
    std::string out;
    for (float v : values) out += (out.empty() ? "" : ", ") + Number(v);
    return out;
}

std::string Reference(const engine::Object* object) {
    if (!object) return "null";
    if (const auto* go = dynamic_cast<const engine::GameObject*>(object)) return "'" + go->path() + "'";
    if (const auto* c = dynamic_cast<const engine::Component*>(object))
        return "the " + c->GetType().name() + " of '" + c->gameObject().path() + "'";
    return object->GetType().name();
}

// Bases first: the chain is walked from the most derived type up, then reversed.
template <class Member, class Members>
void Collect(const TypeInfo& type, std::vector<const Member*>& out, Members members, bool (*keep)(const Member&)) {
    // Cleared first, so a vector reused between calls holds only this type's members.
    out.clear();
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = &type; t; t = t->base()) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const Member& m : std::invoke(members, **it))
            if (keep(m)) out.push_back(&m);
}

}  // namespace

void CollectFields(const TypeInfo& type, std::vector<const TypeInfo::Field*>& out) {
    Collect<TypeInfo::Field>(type, out, &TypeInfo::fields, [](const TypeInfo::Field&) { return true; });
}

void CollectActions(const TypeInfo& type, std::vector<const TypeInfo::Operation*>& out) {
    // Run calls with an empty argument list, so only operations of arity 0 are let through.
    Collect<TypeInfo::Operation>(type, out, &TypeInfo::operations,
                                 [](const TypeInfo::Operation& op) { return op.arity == 0; });
}

std::string FormatValue(const Value& value) {
    if (value.isNull()) return "null";
    if (value.is<bool>()) return value.as<bool>() ? "true" : "false";
    if (value.is<int64_t>()) return std::to_string(value.as<int64_t>());
    if (value.is<double>()) return Number(value.as<double>());
    if (value.is<std::string>()) return "\"" + value.as<std::string>() + "\"";
    if (value.is<engine::Vector3>()) {
        const auto& v = value.as<engine::Vector3>();
        return "(" + Numbers({v.x, v.y, v.z}) + ")";
    }
    if (value.is<engine::Quaternion>()) {
        const engine::Vector3 e = engine::math::EulerAngles(value.as<engine::Quaternion>());
        return "euler (" + Numbers({e.x, e.y, e.z}) + ")";
    }
    if (value.is<engine::Color>()) {
        const auto& c = value.as<engine::Color>();
        return "rgba(" + Numbers({c.r, c.g, c.b, c.a}) + ")";
    }
    if (value.is<engine::Ref<engine::Object>>()) return Reference(value.as<engine::Ref<engine::Object>>().get());
    if (value.is<Value::List>()) {
        constexpr size_t kShown = 6;
        const auto& list = value.as<Value::List>();
        std::string out = "[";
        // Elements go through FormatValue again, so nested lists are shortened the same way. A
        // list of 9 prints 6 values and then "… 3 more".
        for (size_t i = 0; i < list.size() && i < kShown; ++i) out += (i ? ", " : "") + FormatValue(list[i]);
        if (list.size() > kShown) out += ", … " + std::to_string(list.size() - kShown) + " more";
        return out + "]";
    }
    if (value.is<engine::Callback>()) return value.as<engine::Callback>() ? "callback" : "no callback";
    return value.kindName();
}

MemberAccess::MemberAccess() {
    probe_.SetEcho(nullptr);
    probe_.SetCapture(true);
}

template <class Action>
std::string MemberAccess::LoggedErrors(Action&& action) {
    // Fetched before the scope puts probe_ in place, so the captured lines can be handed back to
    // the sink that was current. The inner block ends the redirection before that forwarding
    // starts.
    engine::LogSink& destination = engine::LogSink::Current();
    {
        engine::LogSink::Scope scope(probe_);
        action();
    }
    std::string errors;
    for (const engine::LogLine& line : probe_.Take()) {
        destination.Write(line.level, line.text);
        if (line.level == engine::LogLevel::Error) errors += (errors.empty() ? "" : "; ") + line.text;
    }
    return errors;
}

Outcome MemberAccess::Write(engine::Object& target, const TypeInfo::Field& field, const Value& value) {
    std::string refused;
    std::string logged = LoggedErrors([&] { refused = field.set(target, value); });
    // An empty string from the setter means it did not refuse. A refusal hides any logged errors
    // from the Outcome, though those lines have already been passed on.
    if (!refused.empty()) return {false, refused};
    if (!logged.empty()) return {false, logged};
    return {};
}

Outcome MemberAccess::Run(engine::Object& target, const TypeInfo::Operation& operation) {
    engine::CallResult result;
    std::string logged = LoggedErrors([&] { result = operation.call(&target, {}); });
    if (!result.ok) return {false, result.error};
    if (!logged.empty()) return {false, logged};
    // A call without a result gives an ok Outcome with an empty message, while a null Value that
    // was returned gives the text "null".
    return {true, result.value ? FormatValue(*result.value) : std::string()};
}

}  // namespace app::ui
