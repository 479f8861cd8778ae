/*
 * Restores the scene look to its defaults and chooses the light that acts as the sun.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/ComponentList.h"

namespace engine {

void RenderSettings::Reset() {
    fog = false;
    fogColor = {0.5f, 0.5f, 0.5f, 1.0f};
    fogDensity = 0.01f;
    ambientLight = {0.21f, 0.23f, 0.26f, 1.0f};
    skybox.reset();
    sun.Reset();
}

// Among active directional lights the lowest instance ID wins, so the choice does not hang on list
// order.
Light* RenderSettings::ActiveSun() {
    if (Light* s = sun.Get(); s && s->isActiveAndEnabled())
        return s;
    Light* best = nullptr;
    for (Light* l : ComponentList<Light>::Items())
        if (l->type() == LightType::Directional && l->isActiveAndEnabled() &&
            (!best || l->GetInstanceID() < best->GetInstanceID()))
            best = l;
    return best;
}

}  // namespace engine
