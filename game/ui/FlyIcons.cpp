/*
 * Runs the icon celebration as a chain of tweens for each icon: pop out from the centre, wait, fly
 * to the target, switch off. HideAll puts the icons in the state Play expects between runs, and
 * Play resets position and scale itself, so it can be called again.
 */
#include "game/ui/FlyIcons.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/sound/SoundUtils.h"

namespace FlyIcons {

void HideAll(const std::vector<engine::Ref<engine::Transform>>& icons) {
    for (const auto& icon : icons)
        if (icon)
            icon->gameObject()->SetActive(false);
}

void Play(const engine::Ref<engine::GameObject>& panel, const engine::Ref<engine::Transform>& target,
          const std::vector<engine::Ref<engine::Transform>>& icons, bool shrink) {
    if (panel)
        panel->SetActive(true);
    for (size_t i = 0; i < icons.size(); ++i) {
        engine::Transform* icon = icons[i].Get();
        if (!icon)
            continue;
        // The delay follows the slot index, so an empty slot leaves a gap. Icon 10 pops at 0.3 s,
        // takes off at 0.8 s and switches off at 1.3 s.
        const float delay = Stagger * static_cast<float>(i);
        icon->gameObject()->SetActive(true);
        icon->SetLocalPosition(engine::Vector3::zero());
        icon->SetLocalScale(engine::Vector3::zero());
        const engine::Vector3 burst{engine::Random::Range(-Spread, Spread),
                                    engine::Random::Range(-Spread, Spread), 0};
        engine::Tweens::Scale(icon, 1.0f, PopTime).SetDelay(delay);
        engine::Tweens::LocalMove(icon, burst, PopTime).SetDelay(delay);
        engine::Tweens::Delay(
            delay + PopTime,
            [icon, target, shrink] {
                SoundUtils::CoinCollect();
                // The target is read at take-off, not when Play is called. If it is gone, the icon
                // stays where it is until it switches off.
                const engine::Vector3 to = target ? target->position() : icon->position();
                engine::Tweens::Move(icon, to, FlyTime).OnComplete([icon] {
                    icon->gameObject()->SetActive(false);
                });
                if (shrink)
                    engine::Tweens::Scale(icon, ShrunkScale, FlyTime);
            },
            icon);
    }
}

}  // namespace FlyIcons
