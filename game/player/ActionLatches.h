#pragma once
// The action state of the arms as the character's guards read it. Each flag is a latch set by the
// action that starts it and cleared by that action's end event (see Character).
struct ActionLatches {
    bool holstered = false;
    bool holstering = false;
    bool meleeing = false;
    bool throwingGrenade = false;
    bool reloading = false;
    bool bolting = false;
    bool inspecting = false;
    bool aiming = false;
};
