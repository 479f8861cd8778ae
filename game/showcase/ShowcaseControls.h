#pragma once
// The showcase's controls, for its on-screen buttons and the keyboard: 1..8 play the animation states,
// T cycles the skins, R starts or stops the turning, C switches the selection cubes' colliders, Tab
// moves the selection (all, then each zombie), and a click on a zombie's cube selects it. Every
// action goes to the selected zombie, or to all of them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class ZombieController;

class ShowcaseControls : public engine::Behaviour {
public:
    std::vector<engine::Ref<ZombieController>> Zombies;
    // Told of every change, to update the status line.
    std::function<void(const std::string&)> StatusChanged;

    // -1: all the zombies.
    int Selected() const { return _selected; }
    void Select(int zombieId);
    void SelectNext();
    void PlayState(int state);
    void CycleTextures();
    void ToggleRotation();
    void ToggleColliders();
    std::string Status() const;

    void Start() override;
    void Update() override;

private:
    template <class Fn>
    void ForSelected(Fn&& fn);
    void Report();

    int _selected = -1;
    int _state = 0;
};
