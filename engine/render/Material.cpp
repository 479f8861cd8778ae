/*
 * Stores a material's properties and finds them by name. "_Color", "_EmissionColor", "_RimColor"
 * and "_MainTex" live in fields of their own, and other names go to one map per value type. The
 * setters and getters must route the same names to the same fields, or a value set by name would
 * not show in the direct accessors.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(ShaderKind shader, std::string name) : _name(std::move(name)), _shader(shader) {
    // A sky starts with these entries because a missing colour reads as clear and a missing float
    // as 0. The colour given to Create() goes to "_Color" and leaves them alone.
    if (shader == ShaderKind::Sky) {
        _colors["_SkyTint"] = Color(0.33f, 0.55f, 0.85f);
        _colors["_HorizonColor"] = Color(0.78f, 0.84f, 0.9f);
        _colors["_GroundColor"] = Color(0.36f, 0.34f, 0.32f);
        _floats["_SunSize"] = 0.04f;
        _floats["_Exposure"] = 1.0f;
    }
    if (shader == ShaderKind::Particle)
        _blend = BlendMode::Additive;
}

std::shared_ptr<Material> Material::Create(ShaderKind shader, const Color& color, std::string name) {
    auto m = std::make_shared<Material>(shader, std::move(name));
    m->SetColor(color);
    return m;
}

std::shared_ptr<Material> Material::Clone() const {
    // The assignment copies the maps, so later property changes stay separate, but the textures
    // are shared pointers and both materials keep using the same ones.
    auto m = std::make_shared<Material>(_shader, _name);
    *m = *this;
    return m;
}

void Material::SetColor(std::string_view name, const Color& c) {
    if (name == "_Color") {
        _color = c;
    } else if (name == "_EmissionColor") {
        _emission = c;
    } else if (name == "_RimColor") {
        _rim = c;
    } else if (auto it = _colors.find(name); it != _colors.end()) {
        it->second = c;
    } else {
        _colors.emplace(std::string(name), c);
    }
}

Color Material::GetColor(std::string_view name) const {
    if (name == "_Color")
        return _color;
    if (name == "_EmissionColor")
        return _emission;
    if (name == "_RimColor")
        return _rim;
    auto it = _colors.find(name);
    return it == _colors.end() ? Color::clear() : it->second;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> t) {
    if (name == "_MainTex") {
        _mainTexture = std::move(t);
        return;
    }
    _textures[std::string(name)] = std::move(t);
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    if (name == "_MainTex")
        return _mainTexture;
    auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : it->second;
}

void Material::SetFloat(std::string_view name, float v) {
    if (auto it = _floats.find(name); it != _floats.end()) {
        it->second = v;
        return;
    }
    _floats.emplace(std::string(name), v);
}

float Material::GetFloat(std::string_view name) const {
    auto it = _floats.find(name);
    // An absent name and a stored 0 look alike here; HasProperty() tells them apart.
    return it == _floats.end() ? 0.0f : it->second;
}

bool Material::HasProperty(std::string_view name) const {
    // These have fields in every material, so they count as present even when no main texture is
    // set.
    if (name == "_Color" || name == "_MainTex" || name == "_EmissionColor" || name == "_RimColor")
        return true;
    return _colors.count(name) || _floats.count(name) || _textures.count(name);
}

}  // namespace engine
