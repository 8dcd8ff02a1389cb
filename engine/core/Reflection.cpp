/*
 * Keeps the registry of types and answers lookups by name on each TypeInfo. A lookup starts at the
 * type itself and follows base_ upwards, so a derived class's field hides one of the same name in
 * its base. Call and CallStatic find the operation first and then run its stored closure, which
 * checks and converts the arguments. The registry's mutex covers the map, not the contents of a
 * TypeInfo.
 */
#include "engine/core/Reflection.h"

#include <mutex>
#include <stdexcept>

namespace engine {
namespace {

struct Registry {
    std::mutex mutex;
    // Entries are never removed and each TypeInfo keeps its address, so base links and callers can
    // hold raw pointers. std::less<> lets Find search by string_view without building a string.
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types;
};

Registry& TheRegistry() {
    // Built on first use, since static initialisers in other source files may register types
    // before this file's own have run.
    static Registry registry;
    return registry;
}

// Without an arity the first operation of that name wins. With one, only an exact match counts, so
// the caller can go on to a base class.
template <class List>
const TypeInfo::Operation* FindIn(const List& list, std::string_view name, std::optional<size_t> arity) {
    const TypeInfo::Operation* any = nullptr;
    for (const auto& op : list) {
        if (op.name != name) continue;
        if (!arity || op.arity == *arity) return &op;
        if (!any) any = &op;
    }
    return arity ? nullptr : any;
}

}  // namespace

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t == &other) return true;
    return false;
}

const TypeInfo::Field* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const Field& f : t->fields_)
            if (f.name == name) return &f;
    return nullptr;
}

const TypeInfo::Operation* TypeInfo::FindOperation(std::string_view name, std::optional<size_t> arity) const {
    // An exact arity anywhere up the chain comes before a nearer overload of another arity.
    for (const TypeInfo* t = this; t; t = t->base_)
        if (const Operation* op = FindIn(t->operations_, name, arity)) return op;
    if (arity) {
        // No overload of that arity: report against any of that name.
        for (const TypeInfo* t = this; t; t = t->base_)
            if (const Operation* op = FindIn(t->operations_, name, std::nullopt)) return op;
    }
    return nullptr;
}

const TypeInfo::StaticField* TypeInfo::FindStaticField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (const StaticField& f : t->staticFields_)
            if (f.name == name) return &f;
    return nullptr;
}

const TypeInfo::Operation* TypeInfo::FindStaticOperation(std::string_view name, std::optional<size_t> arity) const {
    for (const TypeInfo* t = this; t; t = t->base_) {
        if (const Operation* op = FindIn(t->staticOperations_, name, arity)) return op;
        if (arity)
            if (const Operation* op = FindIn(t->staticOperations_, name, std::nullopt)) return op;
    }
    return nullptr;
}

CallResult TypeInfo::Call(Object& self, std::string_view name, std::span<const Value> args) const {
    // With a wrong argument count this still finds an operation of that name, and its closure
    // reports the count it takes. self must be of the type that registered the operation or
    // derived from it, as the closure casts without checking.
    const Operation* op = FindOperation(name, args.size());
    if (!op) return CallResult::Fail(name_ + " has no operation " + std::string(name));
    return op->call(&self, args);
}

CallResult TypeInfo::CallStatic(std::string_view name, std::span<const Value> args) const {
    const Operation* op = FindStaticOperation(name, args.size());
    if (!op) return CallResult::Fail(name_ + " has no static operation " + std::string(name));
    return op->call(nullptr, args);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto it = r.types.find(name);
    return it == r.types.end() ? nullptr : it->second.get();
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::vector<const TypeInfo*> out;
    for (const auto& [name, info] : r.types) out.push_back(info.get());
    return out;
}

TypeInfo& TypeRegistry::Create(std::string name, const TypeInfo* base) {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    auto& slot = r.types[name];
    // Two classes under one name would make lookups by name ambiguous.
    if (slot) throw std::logic_error("type registered twice: " + name);
    slot = std::make_unique<TypeInfo>(name, base);
    return *slot;
}

}  // namespace engine
