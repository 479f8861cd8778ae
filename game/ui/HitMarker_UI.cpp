/*
 * Turns the session's shot and death events into a short mark on screen. Show sets the mark and
 * restarts its time, Update runs that time down, and Draw derives visibility, colour and size from
 * the two, so each change ends with a Draw.
 */
#include "game/ui/HitMarker_UI.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void HitMarker_UI::Awake() {
    SingletonGame::Awake();
    const engine::Ref<HitMarker_UI> self(this);
    _onShotLanded =
        GameSession::Listen(GameSession::Current().ShotLanded, [self](GameEnum::ShootKillType kind) {
            if (self)
                self->Show(kind == GameEnum::ShootKillType::HeadShot ? Mark::Head : Mark::Body);
        });
    _onEnemyDied = GameSession::Listen(GameSession::Current().EnemyDied, [self](const EnemyDeath& death) {
        // A death that does not count as a kill shows no mark.
        if (self && death.CountsKill)
            self->Show(Mark::Kill);
    });
}

void HitMarker_UI::Start() {
    // Applies the initial state to the icon before any event arrives.
    Draw();
}

void HitMarker_UI::Show(Mark mark) {
    // A kill outranks the hit that made it, for as long as it shows.
    if (mark == Mark::None || (Shown() == Mark::Kill && mark != Mark::Kill))
        return;
    _mark = mark;
    _timeLeft = ShowSeconds;
    Draw();
}

void HitMarker_UI::Update() {
    if (_timeLeft <= 0.0f)
        return;
    // Uses unscaled time, so slow motion does not stretch the mark. The draw below also runs in
    // the frame that reaches 0; later frames return above.
    _timeLeft = std::max(0.0f, _timeLeft - engine::Time::unscaledDeltaTime());
    Draw();
}

void HitMarker_UI::Draw() {
    engine::Image* icon = Icon.Get();
    if (!icon)
        return;
    const Mark mark = Shown();
    icon->gameObject()->SetActive(mark != Mark::None);
    if (mark == Mark::None)
        return;
    engine::Color color = mark == Mark::Kill   ? engine::Color::Hex(0xff3b30)
                          : mark == Mark::Head ? engine::Color::Hex(0xffd54f)
                                               : engine::Color::white();
    // Full for the first half of its time, then fading.
    color.a = std::min(1.0f, 2.0f * _timeLeft / ShowSeconds);
    icon->SetColor(color);
    const float size = mark == Mark::Kill ? 1.3f : 1.0f;
    icon->transform()->SetLocalScale({size, size, 1.0f});
}
