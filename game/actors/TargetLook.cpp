/*
 * Both public functions go through one helper that creates a lit material of the body's colour and
 * then writes the rim property, so they differ only in the rim constant.
 */
#include "game/actors/TargetLook.h"

namespace TargetLook {

namespace {

std::shared_ptr<engine::Material> WithRim(const engine::Color& color, const engine::Color& rim) {
    auto material = engine::Material::Create(engine::ShaderKind::Lit, color);
    material->SetColor("_RimColor", rim);
    return material;
}

}  // namespace

std::shared_ptr<engine::Material> Enemy(const engine::Color& color) {
    return WithRim(color, EnemyRim);
}

std::shared_ptr<engine::Material> Girl(const engine::Color& color) {
    return WithRim(color, GirlRim);
}

}  // namespace TargetLook
