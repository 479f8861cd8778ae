/*
 * Gives each object a fresh id and a shared control block, whose pointer its destructor clears.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
int g_nextId = 1;
}

Object::Object() : _control(std::make_shared<detail::ObjectControl>()), _id(g_nextId++) {
    _control->object = this;
}

Object::~Object() { _control->object = nullptr; }

}  // namespace engine
