/*
 * Resets the label's position and opacity, then fades and raises it with two tweens; the end of
 * the rise hides the panel.
 */
#include "game/ui/TooltipUI.h"

#include "engine/tween/Tweens.h"

void TooltipUI::Show(const std::string& text) {
    if (Panel)
        Panel->SetActive(true);
    engine::Text* label = TxtMessage.Get();
    if (!label)
        return;
    label->transform()->SetLocalPosition(engine::Vector3::zero());
    label->SetText(text);
    label->SetAlpha(1.0f);
    // Starts 0.05 s late, so the rise finishes first.
    engine::Tweens::Fade([label] { return label->color().a; }, [label](float a) { label->SetAlpha(a); }, 0.0f,
                         Duration, label)
        .SetDelay(FadeDelay);
    engine::Tweens::LocalMoveY(label->transform(), RiseHeight, Duration).OnComplete([panel = Panel] {
        if (panel)
            panel->SetActive(false);
    });
}
