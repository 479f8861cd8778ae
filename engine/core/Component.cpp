/*
 * Answers transform, name and tag queries by asking the owning game object, whose pointer must be
 * set first, and reports the component to ObjectRegistry on destruction.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {

Component::~Component() {
    ObjectRegistry::Removed(this);
}

Transform* Component::transform() const { return _gameObject->transform(); }
const std::string& Component::name() const { return _gameObject->name(); }
const std::string& Component::tag() const { return _gameObject->tag(); }
bool Component::CompareTag(std::string_view tag) const { return _gameObject->CompareTag(tag); }

}  // namespace engine
