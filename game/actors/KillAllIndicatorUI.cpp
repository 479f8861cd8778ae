/*
 * Two routines and Update share one target: the search fills it and starts the blinking, while
 * Update turns the arrow toward it on screen or, when it is gone, inactive or dead, puts the arrow
 * to rest and stops the blinking.
 */
#include "game/actors/KillAllIndicatorUI.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/actors/EnemyBase.h"

using engine::Vector3;

void KillAllIndicatorUI::Start() {
    rt = GetComponent<engine::RectTransform>();
    StartRoutine("SearchRoutine", SearchRoutine());
}

engine::Routine KillAllIndicatorUI::SearchRoutine() {
    while (true) {
        co_await engine::WaitForSeconds{0.3f};
        std::vector<EnemyBase*> enemies = engine::FindObjectsOfType<EnemyBase>();
        // A target is taken only while the reference is empty, so the arrow does not hop between
        // enemies.
        if (!enemies.empty() && !_target) {
            _target = enemies.front();
            // Stopped before starting, so two blink loops never run together and undo each other's
            // colour change.
            StopRoutine("BlinkRoutine");
            StartRoutine("BlinkRoutine", BlinkRoutine());
        }
    }
}

engine::Routine KillAllIndicatorUI::BlinkRoutine() {
    while (true) {
        co_await engine::WaitForSeconds{0.2f};
        // The loop returns to its wait, so a missing image costs one check per 0.2 s.
        if (!Indicator)
            continue;
        Indicator->SetColor(Indicator->color() == engine::Color::white() ? engine::Color::red()
                                                                         : engine::Color::white());
    }
}

void KillAllIndicatorUI::Rest() {
    engine::Transform* t = rt ? rt->transform() : transform();
    t->SetLocalRotation(engine::Quaternion::identity());
    if (Indicator)
        Indicator->SetColor(engine::Color::white());
    StopRoutine("BlinkRoutine");
}

void KillAllIndicatorUI::Update() {
    EnemyBase* target = _target.Get();
    if (!target || !target->gameObject()->activeInHierarchy() || target->IsDeath()) {
        Rest();
        return;
    }
    engine::Camera* cam = engine::Camera::main();
    if (!cam)
        return;
    engine::Transform* t = rt ? rt->transform() : transform();
    const Vector3 screen = cam->WorldToScreenPoint(target->transform()->position());
    const Vector3 dir = (screen - t->position()).Normalized();
    const Vector3 up = Vector3::up();
    // Rounding can push the dot product of unit vectors just past 1, where acos gives NaN, hence
    // the clamp. The result is 0 to 180 degrees and does not tell left from right.
    const float angle =
        std::acos(engine::Mathf::Clamp(Vector3::Dot(dir, up), -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
    // The cross product supplies the side. For a target to the right, dir (1, 0, 0) gives z = 1
    // and a turn of -90, clockwise from up; to the left, z = -1 gives +90.
    const float z = Vector3::Cross(dir, up).z;
    const float sign = z < 0.0f ? -1.0f : 1.0f;
    Vector3 euler = t->localEulerAngles();
    euler.z = angle * -1.0f * sign;
    t->SetLocalEulerAngles(euler);
}
