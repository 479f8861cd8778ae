#include "game/templates/FloatTextTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/actors/FloatText.h"
#include "game/foundation/PoolConstants.h"

namespace FloatTextTemplate {

namespace {
// Canvas units per world unit at scale 1: a 64-unit glyph is about 3 world units tall before the
// label's own scale (0.2 to 0.3) brings it to under a unit.
constexpr float UnitsToWorld = 0.05f;
}  // namespace

engine::PrefabRef Make() {
    return engine::MakePrefab(std::string(PoolConstants::FloatText), [](engine::GameObject& root) {
        auto* canvas = root.AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::WorldSpace);
        root.AddComponent<engine::RectTransform>()->SetSizeDelta({600, 120});

        engine::GameObject* label = engine::GameObject::Create("TxtMessage", root.transform());
        auto* rect = label->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({600, 120});
        label->transform()->SetLocalScale(engine::Vector3::one() * UnitsToWorld);
        auto* text = label->AddComponent<engine::Text>();
        text->SetFontSize(64);
        text->SetFontStyle(engine::FontStyle::Bold);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
        text->SetRaycastTarget(false);
        text->SetShadow(true, {4, -4});

        auto* floatText = root.AddComponent<FloatText>();
        floatText->TxtMessage = text;
        // HeadShot, HelpMe, KillEnemy.
        floatText->ColorList = {engine::Color::Hex(0xff3b30), engine::Color::Hex(0xffffff),
                                engine::Color::Hex(0xffd60a)};
    });
}

}  // namespace FloatTextTemplate
