/*
 * Gives each object a life token and clears it on destruction, so Refs read null.
 */
#include "engine/core/Object.h"

#include "engine/core/Reflection.h"

namespace engine {

Object::Object() : life_(std::make_shared<detail::LifeToken>()) {}

Object::~Object() {
    life_->alive = false;
}

void Object::Reflect(TypeBuilder<Object>&) {}

}  // namespace engine
