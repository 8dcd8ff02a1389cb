#pragma once
// The tyre variants fitted at one wheel position of a car; a tyre choice
// number indexes `Models` at every position alike. `name` is a label only.
//
// Reflection has no records inside fields, so a TyresModel travels as the
// list [name, [models...]].

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

struct TyresModel {
    PATROL_STATIC_CLASS(TyresModel);

    std::string name;
    std::vector<engine::Ref<engine::GameObject>> Models;
};

namespace engine {

template <>
struct ValueTraits<TyresModel> {
    static constexpr const char* kName = "TyresModel";
    static Value To(const TyresModel& v) {
        return Value(Value::List{ValueTraits<std::string>::To(v.name), ValueTraits<decltype(v.Models)>::To(v.Models)});
    }
    static bool From(const Value& v, TyresModel& out, std::string& error) {
        if (!v.is<Value::List>() || v.as<Value::List>().size() != 2) {
            error = "TyresModel: expected [name, [models...]], got " + std::string(v.kindName());
            return false;
        }
        const Value::List& parts = v.as<Value::List>();
        TyresModel read;
        if (!ValueTraits<std::string>::From(parts[0], read.name, error)) {
            error = "TyresModel name: " + error;
            return false;
        }
        if (!ValueTraits<decltype(read.Models)>::From(parts[1], read.Models, error)) {
            error = "TyresModel Models: " + error;
            return false;
        }
        out = std::move(read);
        return true;
    }
};

}  // namespace engine
