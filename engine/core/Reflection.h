/*
 * Describes classes at run time, so that fields can be read and written and operations called with
 * Value arguments. The static initialiser in PATROL_REFLECT calls TypeOf, which registers the base
 * type first, creates the TypeInfo and hands a TypeBuilder to the class's Reflect. The builder
 * wraps each member pointer in a closure that converts through ValueTraits, so a TypeInfo can hold
 * members of different types in uniform lists. A later call runs from TypeInfo::Call to the
 * closure, then through CallWith to the function, and arguments that do not convert come back as
 * error text.
 */
#pragma once
// Reflection of types, fields and operations by name.
//
// Every class the scenes, the driver or the inspector reach declares itself with
// PATROL_OBJECT(Class, Base) (or PATROL_STATIC_CLASS(Class) for a class of static
// members only) and defines its registration with PATROL_REFLECT(Class) { ... },
// one line per member:
//
//     PATROL_REFLECT(MainMenu_KT) {
//         type.field("coinsText", &MainMenu_KT::coinsText);
//         type.method("Claim", &MainMenu_KT::Claim);
//         type.staticField("instance", &MainMenu_KT::instance);
//     }
//
// A class without its own PATROL_REFLECT fails to link; a member type without a
// Value conversion fails to compile.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ValueTraits.h"

namespace engine {

// What an operation call produced: a value when it returns one, or an error.
struct CallResult {
    // Test this and not `value`: a void operation that succeeds leaves `value` empty, just as a
    // failure does.
    bool ok = true;
    std::optional<Value> value;
    std::string error;
    static CallResult Fail(std::string error) { return {false, std::nullopt, std::move(error)}; }
};

// TypeOf makes one TypeInfo per class and the registry owns it, so types are compared by address,
// as IsA does.
class TypeInfo {
public:
    // Both closures cast the Object to the registering class without a check, so pass only objects
    // whose type IsA that class.
    struct Field {
        std::string name;
        // Not owned: it points at the kName of the ValueTraits for the member's type.
        const char* typeName;
        std::function<Value(const Object&)> get;
        // Empty text on success, else what was wrong.
        std::function<std::string(Object&, const Value&)> set;
    };
    // Each overload is an entry of its own under the same name. `arity` equals the number of
    // `parameterTypes`.
    struct Operation {
        std::string name;
        size_t arity;
        std::vector<const char*> parameterTypes;
        std::function<CallResult(Object*, std::span<const Value>)> call;  // null self: static
    };
    // The closures take no object, since they reach the variable or functions captured at
    // registration.
    struct StaticField {
        std::string name;
        const char* typeName;
        std::function<Value()> get;
        std::function<std::string(const Value&)> set;
    };

    TypeInfo(std::string name, const TypeInfo* base) : name_(std::move(name)), base_(base) {}

    const std::string& name() const { return name_; }
    const TypeInfo* base() const { return base_; }
    bool IsA(const TypeInfo& other) const;

    // Lookups walk the base classes.
    const Field* FindField(std::string_view name) const;
    // The operation of that name taking `arity` arguments, or any arity when none fits.
    const Operation* FindOperation(std::string_view name, std::optional<size_t> arity = std::nullopt) const;
    const StaticField* FindStaticField(std::string_view name) const;
    const Operation* FindStaticOperation(std::string_view name, std::optional<size_t> arity = std::nullopt) const;

    // Own members, in registration order.
    const std::vector<Field>& fields() const { return fields_; }
    const std::vector<Operation>& operations() const { return operations_; }
    const std::vector<StaticField>& staticFields() const { return staticFields_; }
    const std::vector<Operation>& staticOperations() const { return staticOperations_; }

    // Calls an operation by name with arguments, with an error naming the
    // operation when the arguments do not fit.
    CallResult Call(Object& self, std::string_view name, std::span<const Value> args) const;
    CallResult CallStatic(std::string_view name, std::span<const Value> args) const;

private:
    template <class T>
    friend class TypeBuilder;
    std::string name_;
    const TypeInfo* base_;
    // The Find functions return pointers into these vectors. Appending can move the elements, so a
    // type's registration must be finished before anyone keeps such a pointer.
    std::vector<Field> fields_;
    std::vector<Operation> operations_;
    std::vector<StaticField> staticFields_;
    std::vector<Operation> staticOperations_;
};

// Every reflected type by name. Filled as types are first used (and at static
// initialisation by PATROL_REFLECT); read-only afterwards.
class TypeRegistry {
public:
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();
    static TypeInfo& Create(std::string name, const TypeInfo* base);
};

namespace detail {

// Returns empty text when `v` converts into `out`, else a message naming the operation and the
// argument. `index` counts from 0 but is reported from 1, so index 1 reads as "argument 2".
template <class T>
std::string ConvertArgument(const Value& v, T& out, const std::string& op, size_t index) {
    std::string error;
    if (ValueTraits<T>::From(v, out, error)) return {};
    std::string text =
        op + " argument " + std::to_string(index + 1) + ": expected " + ValueTraits<T>::kName + ", got " + v.kindName();
    if (!error.empty()) text += " (" + error + ")";
    return text;
}

// Checks the argument count, converts each Value to its parameter type, then calls `invoke` and
// wraps the result. `invoke` runs only when every argument has converted, so a failed call has no
// side effects from the operation itself.
template <class R, class... A, class Invoke>
CallResult CallWith(const std::string& op, std::span<const Value> args, Invoke&& invoke) {
    // Must come first: the conversions below index `args` without a bounds check.
    if (args.size() != sizeof...(A)) {
        return CallResult::Fail(op + " takes " + std::to_string(sizeof...(A)) + " argument" +
                                (sizeof...(A) == 1 ? "" : "s") + ", got " + std::to_string(args.size()));
    }
    // Decayed types give each argument storage of its own, so a parameter such as const
    // std::string& refers to a string that lives until the call returns. Each type must be default
    // constructible.
    std::tuple<std::decay_t<A>...> converted;
    std::string error;
    // The comma fold runs left to right and stops converting once `error` is set, so the message
    // is about the first bad argument.
    [&]<size_t... I>(std::index_sequence<I...>) {
        ((error.empty() ? (void)(error = ConvertArgument(args[I], std::get<I>(converted), op, I)) : (void)0), ...);
    }
    (std::index_sequence_for<A...>{});
    if (!error.empty()) return CallResult::Fail(error);
    if constexpr (std::is_void_v<R>) {
        // The arguments arrive as rvalues, so an operation that takes a non-const lvalue reference
        // does not compile here.
        std::apply(invoke, std::move(converted));
        return {};
    } else {
        using Plain = std::decay_t<R>;
        // A returned reference is converted to a Value through its decayed type, so const T& and T
        // use the same ValueTraits.
        return {true, ValueTraits<Plain>::To(std::apply(invoke, std::move(converted))), {}};
    }
}

// True for classes declared with PATROL_OBJECT. Object and the static classes have no Super, which
// ends the base chain.
template <class T>
concept HasSuper = requires {
    typename T::Super;
};

// Declared ahead because TypeOf and BaseTypeOf call each other.
template <class T>
const TypeInfo* BaseTypeOf();

}  // namespace detail

// Fills one TypeInfo during Reflect. Each call appends an entry whose closures capture the member
// pointer or function, and returns the builder so that calls can be chained.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // C is deduced apart from T because a pointer to an inherited member has the base class in its
    // type. This lets a class register a field that its base declares.
    template <class C, class M>
    TypeBuilder& field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        info_.fields_.push_back(
            {name, ValueTraits<M>::kName,
             [member](const Object& o) { return ValueTraits<M>::To(static_cast<const T&>(o).*member); },
             [member, name](Object& o, const Value& v) -> std::string {
                 // The value is converted into a temporary first, so a failed conversion leaves
                 // the object's field as it was.
                 M converted{};
                 std::string error;
                 if (!ValueTraits<M>::From(v, converted, error))
                     return name + ": expected " + ValueTraits<M>::kName + ", got " + v.kindName() +
                            (error.empty() ? "" : " (" + error + ")");
                 static_cast<T&>(o).*member = std::move(converted);
                 return {};
             }});
        return *this;
    }

    // A field read and written through operations of the class.
    template <class G, class S>
    TypeBuilder& property(std::string name, G getter, S setter) {
        using M = std::decay_t<decltype((std::declval<const T&>().*getter)())>;
        // M is the getter's return type without const or reference, so a getter returning const
        // std::string& gives a std::string field. The getter is called on a const object and must
        // be a const member function.
        info_.fields_.push_back(
            {name, ValueTraits<M>::kName,
             [getter](const Object& o) { return ValueTraits<M>::To((static_cast<const T&>(o).*getter)()); },
             [setter, name](Object& o, const Value& v) -> std::string {
                 M converted{};
                 std::string error;
                 if (!ValueTraits<M>::From(v, converted, error))
                     return name + ": expected " + ValueTraits<M>::kName + ", got " + v.kindName() +
                            (error.empty() ? "" : " (" + error + ")");
                 (static_cast<T&>(o).*setter)(std::move(converted));
                 return {};
             }});
        return *this;
    }

    // A read-only field.
    template <class G>
    TypeBuilder& readonly(std::string name, G getter) {
        using M = std::decay_t<decltype((std::declval<const T&>().*getter)())>;
        // `set` is still filled in and returns an error, so callers can invoke it on a field of
        // either kind without testing for an empty function.
        info_.fields_.push_back(
            {name, ValueTraits<M>::kName,
             [getter](const Object& o) { return ValueTraits<M>::To((static_cast<const T&>(o).*getter)()); },
             [name](Object&, const Value&) -> std::string { return name + " is read-only"; }});
        return *this;
    }

    // For an overloaded function the caller must cast to the wanted signature, as its bare address
    // is ambiguous. Overloads may share a name, and lookups tell them apart by arity.
    template <class C, class R, class... A>
    TypeBuilder& method(std::string name, R (C::*fn)(A...)) {
        static_assert(std::is_base_of_v<C, T>);
        info_.operations_.push_back({name,
                                     sizeof...(A),
                                     {ValueTraits<std::decay_t<A>>::kName...},
                                     [fn, name](Object* self, std::span<const Value> args) {
                                         // Dereferences `self` unchecked, so instance operations
                                         // must not be called with null.
                                         T& target = static_cast<T&>(*self);
                                         // The explicit return type R keeps a returned reference
                                         // from decaying to a copy inside the lambda.
                                         return detail::CallWith<R, A...>(name, args, [&](auto&&... a) -> R {
                                             return (target.*fn)(std::forward<decltype(a)>(a)...);
                                         });
                                     }});
        return *this;
    }

    // Const member functions have a different pointer type, which the overload above cannot match.
    template <class C, class R, class... A>
    TypeBuilder& method(std::string name, R (C::*fn)(A...) const) {
        static_assert(std::is_base_of_v<C, T>);
        info_.operations_.push_back({name,
                                     sizeof...(A),
                                     {ValueTraits<std::decay_t<A>>::kName...},
                                     [fn, name](Object* self, std::span<const Value> args) {
                                         const T& target = static_cast<const T&>(*self);
                                         return detail::CallWith<R, A...>(name, args, [&](auto&&... a) -> R {
                                             return (target.*fn)(std::forward<decltype(a)>(a)...);
                                         });
                                     }});
        return *this;
    }

    // Keeps the address, not the value: each read sees the variable as it is then, and the
    // variable must outlive the registered type.
    template <class V>
    TypeBuilder& staticField(std::string name, V* variable) {
        info_.staticFields_.push_back(
            {name, ValueTraits<V>::kName, [variable] { return ValueTraits<V>::To(*variable); },
             [variable, name](const Value& v) -> std::string {
                 V converted{};
                 std::string error;
                 if (!ValueTraits<V>::From(v, converted, error))
                     return name + ": expected " + ValueTraits<V>::kName + ", got " + v.kindName();
                 *variable = std::move(converted);
                 return {};
             }});
        return *this;
    }

    // A static value read and written through static functions.
    template <class G, class S>
    TypeBuilder& staticProperty(std::string name, G getter, S setter) {
        using V = std::decay_t<decltype(getter())>;
        // The getter runs on every read, and the setter only after the value has converted.
        info_.staticFields_.push_back({name, ValueTraits<V>::kName, [getter] { return ValueTraits<V>::To(getter()); },
                                       [setter, name](const Value& v) -> std::string {
                                           V converted{};
                                           std::string error;
                                           if (!ValueTraits<V>::From(v, converted, error))
                                               return name + ": expected " + ValueTraits<V>::kName + ", got " +
                                                      v.kindName() + (error.empty() ? "" : " (" + error + ")");
                                           setter(std::move(converted));
                                           return {};
                                       }});
        return *this;
    }

    // The getter runs on each read, so the value need not be constant: Random registers "value"
    // this way, and every read of it draws a new number.
    template <class G>
    TypeBuilder& staticReadonly(std::string name, G getter) {
        using V = std::decay_t<decltype(getter())>;
        info_.staticFields_.push_back({name, ValueTraits<V>::kName, [getter] { return ValueTraits<V>::To(getter()); },
                                       [name](const Value&) -> std::string { return name + " is read-only"; }});
        return *this;
    }

    // The closure ignores its object argument, and CallStatic passes null for it.
    template <class R, class... A>
    TypeBuilder& staticMethod(std::string name, R (*fn)(A...)) {
        info_.staticOperations_.push_back({name,
                                           sizeof...(A),
                                           {ValueTraits<std::decay_t<A>>::kName...},
                                           [fn, name](Object*, std::span<const Value> args) {
                                               return detail::CallWith<R, A...>(name, args, [&](auto&&... a) -> R {
                                                   return fn(std::forward<decltype(a)>(a)...);
                                               });
                                           }});
        return *this;
    }

private:
    // Borrowed from the registry; the builder itself lasts only for the call to Reflect in TypeOf.
    TypeInfo& info_;
};

// The reflected type of T, built on first use from T::Reflect.
template <class T>
const TypeInfo& TypeOf() {
    // A function-local static runs this once, even when several threads ask for the type together.
    // Reflect must not call TypeOf for its own class, since re-entering the initialisation of a
    // static is undefined.
    static const TypeInfo& info = []() -> const TypeInfo& {
        // The base type is an argument, so it is fully registered before Create runs. That puts
        // bases first and keeps Create from being entered again while it holds the registry's
        // mutex.
        TypeInfo& created = TypeRegistry::Create(std::string(T::kTypeName), detail::BaseTypeOf<T>());
        TypeBuilder<T> builder(created);
        T::Reflect(builder);
        return created;
    }();
    return info;
}

namespace detail {
template <class T>
const TypeInfo* BaseTypeOf() {
    if constexpr (HasSuper<T>) {
        // Recurses up the chain: if B derives from A and A from Object, asking for B registers
        // Object, then A, then B.
        return &TypeOf<typename T::Super>();
    } else {
        return nullptr;
    }
}
}  // namespace detail

}  // namespace engine

// Declares a reflected class deriving from a reflected base. Leaves access public.
#define PATROL_OBJECT(Class, Base)                        \
public:                                                   \
    using Super = Base;                                   \
    static constexpr std::string_view kTypeName = #Class; \
    const ::engine::TypeInfo& GetType() const override {  \
        return ::engine::TypeOf<Class>();                 \
    }                                                     \
    static void Reflect(::engine::TypeBuilder<Class>& type)

// Declares a reflected class of static members only.
#define PATROL_STATIC_CLASS(Class)                        \
public:                                                   \
    static constexpr std::string_view kTypeName = #Class; \
    static void Reflect(::engine::TypeBuilder<Class>& type)

// Defines the registration of a class and registers it by name at start-up.
// Use it inside the class's namespace.
#define PATROL_REFLECT(Class)                                                                         \
    [[maybe_unused]] static const bool patrol_registered_##Class = (::engine::TypeOf<Class>(), true); \
    void Class::Reflect([[maybe_unused]] ::engine::TypeBuilder<Class>& type)
