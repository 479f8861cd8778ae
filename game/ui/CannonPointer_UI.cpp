/*
 * Steers an edge-of-screen pointer toward the out-of-view cannon with the least time left. A slow
 * routine refreshes the list of cannons, and LateUpdate reads that list every frame to choose a
 * target, place the pointer, turn the arrow and fill the ring. When there is nothing to point at,
 * Hide clears both the target and the pointer, so Target() returns null.
 */
#include "game/ui/CannonPointer_UI.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/actors/Cannon.h"
#include "game/actors/CannonWarningCanvas.h"
#include "game/session/GameSession.h"

using engine::Vector3;

namespace {

// Where the player must look: the gun and its crew, a little above the ground.
constexpr float AimHeight = 1.5f;
// The pointer's search for cannons; they are placed with the level, so a slow look is enough.
constexpr float SearchSeconds = 0.25f;

// The depth test is needed because a point behind the camera can still project inside the screen's
// bounds.
bool OnScreen(const Vector3& p) {
    return p.z > 0.0f && p.x >= 0.0f && p.y >= 0.0f && p.x <= static_cast<float>(engine::Screen::width()) &&
           p.y <= static_cast<float>(engine::Screen::height());
}

}  // namespace

void CannonPointer_UI::Start() {
    Hide();
    StartRoutine("SearchRoutine", SearchRoutine());
}

engine::Routine CannonPointer_UI::SearchRoutine() {
    while (true) {
        _cannons.clear();
        for (Cannon* cannon : engine::FindObjectsOfType<Cannon>()) _cannons.emplace_back(cannon);
        co_await engine::WaitForSeconds{SearchSeconds};
    }
}

void CannonPointer_UI::Hide() {
    _target = nullptr;
    if (Pointer && Pointer->activeSelf())
        Pointer->SetActive(false);
}

void CannonPointer_UI::LateUpdate() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || GameSession::Current().IsEndGame) {
        Hide();
        return;
    }
    Cannon* best = nullptr;
    Vector3 bestScreen;
    float bestLeft = std::numeric_limits<float>::max();
    for (const auto& ref : _cannons) {
        // The list can be up to a search interval old, so a cannon destroyed since then reads as
        // null here.
        Cannon* cannon = ref.Get();
        if (!cannon || !cannon->IsCharging())
            continue;
        const Vector3 screen =
            cam->WorldToScreenPoint(cannon->transform()->position() + Vector3{0, AimHeight, 0});
        // A 10 s dial that has run 7 s leaves 3 s, which is where the blink starts by default.
        const float left = cannon->CannonWarning->TimeFire - cannon->CannonWarning->TimeRun();
        if (!OnScreen(screen) && left < bestLeft) {
            best = cannon;
            bestScreen = screen;
            bestLeft = left;
        }
    }
    if (!best || !Pointer) {
        Hide();
        return;
    }
    _target = best;
    if (!Pointer->activeSelf())
        Pointer->SetActive(true);

    // From the screen's centre toward the cannon (mirrored when it is behind the camera), out to the edge.
    const float halfW = static_cast<float>(engine::Screen::width()) / 2;
    const float halfH = static_cast<float>(engine::Screen::height()) / 2;
    float dx = bestScreen.x - halfW, dy = bestScreen.y - halfH;
    if (bestScreen.z <= 0.0f) {
        dx = -dx;
        dy = -dy;
    }
    // A cannon straight behind can project onto the centre and give no direction, so the pointer
    // goes to the bottom edge.
    if (std::fabs(dx) < 1e-3f && std::fabs(dy) < 1e-3f)
        dy = -1.0f;
    const float reachX = std::max(1.0f, halfW - EdgeMargin), reachY = std::max(1.0f, halfH - EdgeMargin);
    // The smaller factor meets the nearer edge first. On 1920 by 1080 with a margin of 90 the
    // reach is 870 by 450, so an offset of (1740, 300) gives factors 0.5 and 1.5, and 0.5 puts the
    // pointer at (1830, 690). An offset near zero is left out to avoid dividing by it.
    const float scale =
        std::min(std::fabs(dx) > 1e-3f ? reachX / std::fabs(dx) : std::numeric_limits<float>::max(),
                 std::fabs(dy) > 1e-3f ? reachY / std::fabs(dy) : std::numeric_limits<float>::max());
    Pointer->transform()->SetPosition({halfW + dx * scale, halfH + dy * scale, 0});
    // Negating dx makes the turn clockwise for a cannon on the right: straight up gives 0 degrees,
    // straight right gives -90.
    if (engine::Transform* arrow = Arrow.Get())
        arrow->SetLocalRotation(
            engine::Quaternion::Euler(0, 0, std::atan2(-dx, dy) * engine::Mathf::Rad2Deg));

    const CannonWarningCanvas& dial = *best->CannonWarning;
    if (engine::Image* fill = Fill.Get())
        fill->SetFillAmount(dial.TimeFire > 0.0f ? dial.TimeRun() / dial.TimeFire : 1.0f);
    if (engine::Image* image = ArrowImage.Get()) {
        // Real time, so the blink keeps its pace under slow motion.
        const bool flash =
            bestLeft <= HurrySeconds && std::fmod(engine::Time::unscaledTime() * 4.0f, 1.0f) < 0.5f;
        // Four blinks a second, each 0.125 s white and then 0.125 s Amber.
        image->SetColor(flash ? engine::Color::white() : Amber);
    }
}
