/*
 * Turns keys and clicks into actions on the showcase's zombies and reports a status line after
 * each. Update reads the input and calls the matching action; the zombie actions go through
 * ForSelected, while the collider switch goes through CollidersParent. The selection and the last
 * valid state are kept here, and Status builds its text from them.
 */
#include "game/showcase/ShowcaseControls.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/showcase/CollidersParent.h"
#include "game/showcase/CubeCollider.h"
#include "game/showcase/ZombieController.h"
#include "game/showcase/ZombieTextureSwap.h"
#include "game/showcase/Zombie_ani_control.h"

// A negative selection means all zombies. Otherwise the match is on zombieType, not on the place
// in the list, so cube ids and types have to share one numbering.
template <class Fn>
void ShowcaseControls::ForSelected(Fn&& fn) {
    for (const auto& ref : Zombies)
        if (ZombieController* zombie = ref.Get();
            zombie && (_selected < 0 || zombie->zombieType == _selected))
            fn(*zombie);
}

void ShowcaseControls::Select(int zombieId) {
    _selected = zombieId;
    Report();
}

void ShowcaseControls::SelectNext() {
    const int count = static_cast<int>(Zombies.size());
    // With three zombies the selection runs -1, 0, 1, 2 and back to -1. This counts on types
    // numbered from 0 without gaps.
    Select(_selected + 1 >= count ? -1 : _selected + 1);
}

void ShowcaseControls::PlayState(int state) {
    // Status uses _state as an index into States, so a number out of range is never stored, though
    // it's still passed on to the zombies.
    if (state >= 0 && state < static_cast<int>(Zombie_ani_control::States.size()))
        _state = state;
    ForSelected([state](ZombieController& z) {
        if (auto* control = z.GetComponent<Zombie_ani_control>())
            control->ClickAniChange(state);
    });
    Report();
}

void ShowcaseControls::CycleTextures() {
    ForSelected([](ZombieController& z) {
        if (auto* swap = z.GetComponent<ZombieTextureSwap>())
            swap->CycleTextures();
    });
    Report();
}

void ShowcaseControls::ToggleRotation() {
    // Two passes keep the group in step: with one zombie turning and one still, the first press
    // sets both turning and the next stops both. Flipping each in turn would only swap them.
    bool anyStill = false;
    ForSelected([&](ZombieController& z) { anyStill = anyStill || !z.isRotating; });
    ForSelected([&](ZombieController& z) { z.isRotating = anyStill; });
    Report();
}

void ShowcaseControls::ToggleColliders() {
    // Without a live parent nothing is switched, and Status shows the colliders as on.
    if (CollidersParent* parent = CollidersParent::instance.Get()) {
        if (parent->CollidersOn())
            parent->DisableAllColliders();
        else
            parent->EnableAllColliders();
    }
    Report();
}

std::string ShowcaseControls::Status() const {
    const CollidersParent* parent = CollidersParent::instance.Get();
    // Ids count from 0 and the text from 1, so selection 0 reads "ZOMBIE 1".
    return std::string(_selected < 0 ? "ALL ZOMBIES" : "ZOMBIE " + std::to_string(_selected + 1)) + "  |  " +
           std::string(Zombie_ani_control::States[static_cast<size_t>(_state)]) + "  |  colliders " +
           (parent && !parent->CollidersOn() ? "off" : "on");
}

void ShowcaseControls::Report() {
    if (StatusChanged)
        StatusChanged(Status());
}

void ShowcaseControls::Start() {
    // Gives the listener a first line before any input; it has to be set by then to receive it.
    Report();
}

void ShowcaseControls::Update() {
    using engine::Input;
    using engine::Key;
    constexpr Key digits[] = {Key::Alpha1, Key::Alpha2, Key::Alpha3, Key::Alpha4,
                              Key::Alpha5, Key::Alpha6, Key::Alpha7, Key::Alpha8};
    // Key 1 plays state 0 and key 8 state 7.
    for (int i = 0; i < static_cast<int>(std::size(digits)); ++i)
        if (Input::GetKeyDown(digits[i]))
            PlayState(i);
    if (Input::GetKeyDown(Key::T))
        CycleTextures();
    if (Input::GetKeyDown(Key::R))
        ToggleRotation();
    if (Input::GetKeyDown(Key::C))
        ToggleColliders();
    if (Input::GetKeyDown(Key::Tab))
        SelectNext();
    // A click on a zombie's cube picks that zombie (the cubes answer only while their colliders are on).
    const engine::Camera* camera = engine::Camera::main();
    // Only clicks need the camera, so the keys above work without one.
    if (!camera)
        return;
    for (const engine::PointerEvent& e : Input::PointerEvents()) {
        if (e.phase != engine::PointerEvent::Phase::Down)
            continue;
        engine::RaycastHit hit;
        // The ray reaches 100 units. A miss, or a hit on something without a CubeCollider, keeps
        // the current selection.
        if (engine::Physics::Raycast(camera->ScreenPointToRay({e.position.x, e.position.y, 0}), hit, 100.0f))
            if (const auto* cube = hit.collider ? hit.collider->GetComponent<CubeCollider>() : nullptr)
                Select(cube->zombieID);
    }
}
