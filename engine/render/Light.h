#pragma once
// A directional light (the sun: shines along its transform's forward) or a point light (muzzle
// flashes, lamps) with a range. Up to RenderSystem::MaxPointLights point lights nearest to the
// camera light a frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Directional, Point };

class Light final : public Component {
public:
    explicit Light(LightType type = LightType::Directional);
    ~Light() override;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool v) { _enabled = v; }
    bool isActiveAndEnabled() const;
    LightType type() const { return _type; }
    void SetType(LightType t) { _type = t; }
    const Color& color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    float intensity() const { return _intensity; }
    void SetIntensity(float v) { _intensity = v; }
    float range() const { return _range; }
    void SetRange(float v) { _range = v; }

private:
    LightType _type;
    bool _enabled = true;
    Color _color = Color::white();
    float _intensity = 1.0f;
    float _range = 10.0f;
};

}  // namespace engine
