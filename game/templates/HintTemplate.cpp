/*
 * Builds a hint on an object the caller supplies: that object gets the canvas and the
 * TutorialText_UI script holding the time, while a child label carries the words and the scale
 * that shrinks them.
 */
#include "game/templates/HintTemplate.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/TutorialText_UI.h"

namespace HintTemplate {

namespace {
// World units per canvas unit: a 64-unit glyph stands about 2.5 m tall, readable across a street.
constexpr float UnitsToWorld = 0.04f;
}  // namespace

void Build(engine::GameObject& hint, const std::string& text, float time) {
    auto* canvas = hint.AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    hint.AddComponent<engine::RectTransform>()->SetSizeDelta({1400, 160});
    engine::GameObject* label = engine::GameObject::Create("TxtHint", hint.transform());
    label->AddComponent<engine::RectTransform>()->SetSizeDelta({1400, 160});
    // The scale sits on the label, so the hint object keeps its own. With the hint unscaled, 1400
    // by 160 units come to 56 by 6.4 in the world.
    label->transform()->SetLocalScale(engine::Vector3::one() * UnitsToWorld);
    auto* words = label->AddComponent<engine::Text>();
    words->SetText(text);
    words->SetFontSize(64);
    words->SetFontStyle(engine::FontStyle::Bold);
    words->SetAlignment(engine::TextAnchor::MiddleCenter);
    words->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    words->SetRaycastTarget(false);
    words->SetColor(engine::Color::Hex(0xffd60a));
    words->SetShadow(true, {4, -4});
    hint.AddComponent<TutorialText_UI>()->Time = time;
}

}  // namespace HintTemplate
