#pragma once
// How a surface is drawn: a shader and its properties, looked up by name as scene code names them
// ("_Color", "_MainTex", "_EmissionColor"; for the sky "_SkyTint", "_HorizonColor", "_GroundColor",
// "_SunSize", "_Exposure"). Renderers share materials; Renderer::materials() makes private copies.
// A Lit or Unlit material with "_WorldUvScale" > 0 maps "_MainTex" in world space, that many tiles
// per metre: facades by (horizontal, height), so one unit box scaled to any building keeps its windows
// one size; surfaces facing up or down by (x, z) at "_WorldUvTopScale", or without it show the plain
// texel at the tile's corner. "_RimColor" (alpha the strength, 0 by default) blends the silhouette's
// edges toward that colour, strongest where the surface turns away from the eye.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class ShaderKind {
    Lit,       // diffuse lighting from the sun, ambient and point lights, fog, emission
    Unlit,     // colour times texture, fog
    Sky,       // procedural gradient sky with a sun disc (RenderSettings::skybox)
    Particle,  // camera-facing particles
};

enum class BlendMode { Opaque, Alpha, Additive };

class Material {
public:
    explicit Material(ShaderKind shader = ShaderKind::Lit, std::string name = {});
    static std::shared_ptr<Material> Create(ShaderKind shader, const Color& color = Color::white(),
                                            std::string name = {});
    // A copy with the same shader and properties.
    std::shared_ptr<Material> Clone() const;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    ShaderKind shader() const { return _shader; }
    BlendMode blendMode() const { return _blend; }
    void SetBlendMode(BlendMode mode) { _blend = mode; }
    bool doubleSided() const { return _doubleSided; }
    void SetDoubleSided(bool v) { _doubleSided = v; }
    bool transparent() const { return _blend != BlendMode::Opaque; }

    // Shorthands for "_Color" and "_MainTex".
    const Color& color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    const std::shared_ptr<Texture>& mainTexture() const { return _mainTexture; }
    void SetMainTexture(std::shared_ptr<Texture> t) { _mainTexture = std::move(t); }
    const Color& emission() const { return _emission; }
    const Color& rim() const { return _rim; }

    void SetColor(std::string_view name, const Color& c);
    Color GetColor(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t);
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

private:
    std::string _name;
    ShaderKind _shader;
    BlendMode _blend = BlendMode::Opaque;
    bool _doubleSided = false;
    Color _color = Color::white();
    Color _emission = Color::black();
    Color _rim = Color::clear();
    std::shared_ptr<Texture> _mainTexture;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> _textures;
};

}  // namespace engine
