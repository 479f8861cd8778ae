/*
 * Keeps a light listed in ComponentList<Light> from construction to destruction; it counts as
 * active only when enabled on an active game object.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/render/ComponentList.h"

namespace engine {

Light::Light(LightType type) : _type(type) {
    ComponentList<Light>::Add(this);
}
Light::~Light() {
    ComponentList<Light>::Remove(this);
}

bool Light::isActiveAndEnabled() const {
    return _enabled && gameObject() && gameObject()->activeInHierarchy();
}

}  // namespace engine
