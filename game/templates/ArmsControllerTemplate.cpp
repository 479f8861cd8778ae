/*
 * Builds the animator controllers of the arms and of the gun from a gun family's timing settings.
 * Small helpers turn poses, events and transitions into controller data, MakeArms and MakeGun put
 * these together into layers, and Arms and Gun cache one result per family. Fire and the reload
 * states have the same names and lengths in both controllers, so the two can be played side by
 * side. States, parameters and events are tied together by plain strings, so a renamed one must
 * change everywhere it is used.
 */
#include "game/templates/ArmsControllerTemplate.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/player/GunFamilySettings.h"

namespace ArmsControllerTemplate {

using engine::AnimationClip;
using engine::AnimationEvent;
using engine::AnimatorCondition;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorControllerLayer;
using engine::AnimatorControllerParameter;
using engine::AnimatorControllerParameterType;
using engine::AnimatorState;
using engine::AnimatorStateTransition;
using engine::CurveProperty;
using engine::MessageArg;
using engine::TransformCurve;
using engine::Vector3;

namespace {

constexpr const char* Bone = "WeaponBone";

// A pose of the weapon bone at a time: where it is and how it is turned, relative to its rest.
struct Key {
    // Counted from the start of the clip in the same unit as its length, not as a fraction of it.
    float time;
    Vector3 offset;
    Vector3 euler;
};

// Splits one list of poses into a position and a rotation curve with the same key times. The
// offset is added to the bone's rest position, while the angles go in unchanged, so zero angles
// mean no local rotation.
std::vector<TransformCurve> BoneCurves(std::initializer_list<Key> keys) {
    TransformCurve position{Bone, CurveProperty::LocalPosition, {}};
    TransformCurve rotation{Bone, CurveProperty::LocalEulerAngles, {}};
    for (const Key& k : keys) {
        position.keys.push_back({k.time, WeaponBoneRest + k.offset});
        rotation.keys.push_back({k.time, k.euler});
    }
    return {position, rotation};
}

AnimationEvent Event(float time, const char* name, MessageArg arg = {}) {
    return {time, name, arg};
}
MessageArg Int(int v) {
    return MessageArg{v};
}
MessageArg Bool(bool v) {
    return MessageArg{v};
}
// Makes a std::string first, so the argument holds its own text and not a bare pointer, which C++
// would also convert to bool.
MessageArg Text(const char* v) {
    return MessageArg{std::string(v)};
}

AnimatorState State(std::string name, float length, bool loop, std::vector<AnimationEvent> events = {},
                    std::vector<TransformCurve> curves = {}) {
    AnimatorState s;
    // Copied here because the next line moves the name into the clip; state and clip end up with
    // the same name.
    s.name = name;
    s.motion = AnimationClip{std::move(name), length, loop, std::move(events), std::move(curves)};
    return s;
}

// A transition without conditions, taken once the whole clip has played: an exit time of 1.0 is
// the clip's full length, whatever that length is.
AnimatorStateTransition AtEnd(std::string from, std::string to, float duration = 0.1f) {
    AnimatorStateTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.hasExitTime = true;
    t.exitTime = 1.0f;
    t.duration = duration;
    return t;
}

// A transition driven by one bool parameter. The exit time is left at its default, and a caller
// that wants to wait for a point in the clip sets it on the result, as insertMore does.
AnimatorStateTransition When(std::string from, std::string to, AnimatorConditionMode mode,
                             std::string parameter, float duration = 0.1f) {
    AnimatorStateTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    t.conditions = {AnimatorCondition{mode, std::move(parameter), 0.0f}};
    t.duration = duration;
    return t;
}

AnimatorControllerLayer Layer(std::string name, std::vector<AnimatorState> states,
                              std::vector<AnimatorStateTransition> transitions) {
    AnimatorControllerLayer l;
    l.name = std::move(name);
    // The first state in the list becomes the default, so the order matters and the list must not
    // be empty. The name has to be read before the states are moved away.
    l.defaultState = states.front().name;
    l.states = std::move(states);
    l.transitions = std::move(transitions);
    return l;
}

std::vector<AnimatorControllerParameter> ArmsParameters() {
    using T = AnimatorControllerParameterType;
    auto number = [](const char* name, float value = 0.0f) {
        AnimatorControllerParameter p{name, T::Float};
        p.defaultFloat = value;
        return p;
    };
    auto flag = [](const char* name) { return AnimatorControllerParameter{name, T::Bool}; };
    // Of these, only "Running", "Holstered", "Reloading" and "Bolt Action" are tested by the
    // transitions in MakeArms. Parameters that need a neutral value of 1 say so here; the others
    // start at zero or false.
    return {number("Alpha IK Hand Left", 1.0f),
            number("Alpha IK Hand Right", 1.0f),
            number("Aiming"),
            number("Movement"),
            number("Leaning"),
            number("Aiming Speed Multiplier", 1.0f),
            number("Turning"),
            number("Horizontal"),
            number("Vertical"),
            number("Play Rate Locomotion Forward", 1.0f),
            number("Play Rate Locomotion Sideways", 1.0f),
            number("Play Rate Locomotion Backwards", 1.0f),
            number("Alpha Action Offset"),
            flag("Reloading"),
            flag("Holstered"),
            flag("Aim"),
            flag("Running"),
            flag("Bolt Action")};
}

// The reload of a magazine: out, in, done. `fillAt` is when the rounds arrive.
std::vector<AnimationEvent> MagazineReload(float length, float fillAt, const char* sound, bool releaseSlide) {
    // With fillAt 1.0 the magazine disappears at 0.35, the ammunition event comes at 1.0 and the
    // magazine is back at 1.05. The end is reported 0.05 before the clip runs out, so fillAt
    // should leave at least 0.1 after it to keep this order. The magazine reloads send
    // FillAmmunition a 0, whereas the insert loop sends a 1 on each pass.
    std::vector<AnimationEvent> events = {
        Event(0.0f, "PlaySound", Text(sound)),
        Event(fillAt * 0.35f, "SetActiveMagazine", Bool(false)),
        Event(fillAt, "FillAmmunition", Int(0)),
        Event(fillAt + 0.05f, "SetActiveMagazine", Bool(true)),
        Event(length - 0.05f, "AnimationEndedReload"),
    };
    // Only the reload from empty asks for this. The event is appended last although its time
    // usually falls before the end event, so the list's order is not its time order.
    if (releaseSlide)
        events.push_back(Event(fillAt + 0.2f, "SetSlideBack", Bool(false)));
    return events;
}

AnimatorController MakeArms(const GunFamilySettings& f) {
    AnimatorController c;
    c.name = "Arms";
    c.parameters = ArmsParameters();
    // Poses shared by several states. Where one state ends in a pose and the next begins in it,
    // using the same constant keeps the weapon from jumping at the seam.
    const Vector3 zero{};
    const Vector3 lowered{0, -0.08f, -0.04f};
    const Vector3 tilted{25, 0, 15};
    const Vector3 hidden{0, -0.45f, -0.1f};

    // Both clips loop, so the first and last keys of each are equal; a difference would show as a
    // jerk on every repeat.
    c.layers.push_back(Layer(
        "Layer Base",
        {State("Idle", 2.0f, true, {},
               BoneCurves({{0, zero, zero}, {1.0f, {0, -0.004f, 0}, {0.4f, 0, 0}}, {2.0f, zero, zero}})),
         State(
             "Run", 0.7f, true, {},
             BoneCurves(
                 {{0, zero, {0, 0, 4}}, {0.35f, {0.01f, -0.02f, 0}, {2, 0, -4}}, {0.7f, zero, {0, 0, 4}}}))},
        {When("Idle", "Run", AnimatorConditionMode::If, "Running", 0.2f),
         When("Run", "Idle", AnimatorConditionMode::IfNot, "Running", 0.2f)}));

    // The kick peaks after a quarter of the shot and settles over the rest: a FireLength of 0.2
    // peaks at 0.05. No transition leads into "Fire" or "Fire Empty", so they have to be started
    // by name.
    const float kick = f.FireLength;
    c.layers.push_back(Layer(
        "Layer Overlay",
        {State("Empty", 1.0f, true),
         State("Fire", kick, false, {},
               BoneCurves(
                   {{0, zero, zero}, {kick * 0.25f, {0, 0.004f, -0.03f}, {-4, 0, 0}}, {kick, zero, zero}})),
         State("Fire Empty", 0.15f, false, {Event(0.0f, "PlaySound", Text("fireEmpty"))})},
        {AtEnd("Fire", "Empty", 0.05f), AtEnd("Fire Empty", "Empty", 0.05f)}));

    // The bool alone drives this cycle. If it is cleared while "Holster" is playing, that clip
    // still finishes, and "Holstered" then leaves for "Unholster". The blends around "Holstered"
    // take no time because the poses on both sides are identical. Both moves report their end with
    // the same event, 0.02 early, so a receiver cannot tell them apart by its name.
    c.layers.push_back(Layer("Layer Holster",
                             {State("Empty", 1.0f, true),
                              State("Holster", f.HolsterLength, false,
                                    {Event(0.0f, "PlaySound", Text("holster")),
                                     Event(f.HolsterLength - 0.02f, "AnimationEndedHolster")},
                                    BoneCurves({{0, zero, zero}, {f.HolsterLength, hidden, {40, 0, 0}}})),
                              State("Holstered", 1.0f, true, {}, BoneCurves({{0, hidden, {40, 0, 0}}})),
                              State("Unholster", f.UnholsterLength, false,
                                    {Event(0.0f, "PlaySound", Text("unholster")),
                                     Event(f.UnholsterLength - 0.02f, "AnimationEndedHolster")},
                                    BoneCurves({{0, hidden, {40, 0, 0}}, {f.UnholsterLength, zero, zero}}))},
                             {When("Empty", "Holster", AnimatorConditionMode::If, "Holstered", 0.05f),
                              AtEnd("Holster", "Holstered", 0.0f),
                              When("Holstered", "Unholster", AnimatorConditionMode::IfNot, "Holstered", 0.0f),
                              AtEnd("Unholster", "Empty", 0.05f)}));

    // Lowers the weapon over the first fifth, holds it there, and raises it over the last fifth:
    // for a length of 2.0 the hold lasts from 0.4 to 1.6.
    auto dip = [&](float length) {
        return BoneCurves({{0, zero, zero},
                           {length * 0.2f, lowered, tilted},
                           {length * 0.8f, lowered, tilted},
                           {length, zero, zero}});
    };
    const float openLength = f.ReloadOpenLength, insert = f.ReloadInsertLength, close = f.ReloadCloseLength;
    AnimatorStateTransition insertMore =
        When("Reload Insert", "Reload Close", AnimatorConditionMode::IfNot, "Reloading");
    // Despite the variable's name, this transition leaves the insert loop. The exit time holds it
    // back until 95% of a pass, after the ammunition event at 60%: with a pass of 0.6, the round
    // comes at 0.36 and the exit at 0.57. Without it, clearing "Reloading" could cut a pass short
    // before its round was added.
    insertMore.hasExitTime = true;
    insertMore.exitTime = 0.95f;
    // The reloads, "Reload Open" and "Inspect" have no transition leading in and must be started
    // by name. A round-by-round reload then runs by itself from open through the insert loop to
    // close, which reports the end. "Bolt" starts from "Empty" whenever its flag is set, so the
    // flag must be cleared before the clip returns there or the bolt is worked again.
    c.layers.push_back(Layer(
        "Layer Actions",
        {State("Empty", 1.0f, true),
         State("Reload", f.ReloadLength, false,
               MagazineReload(f.ReloadLength, f.ReloadFillAt, "reload", false), dip(f.ReloadLength)),
         State("Reload Empty", f.ReloadEmptyLength, false,
               MagazineReload(f.ReloadEmptyLength, f.ReloadEmptyFillAt, "reloadEmpty", true),
               dip(f.ReloadEmptyLength)),
         State("Reload Open", openLength, false, {Event(0.0f, "PlaySound", Text("reloadOpen"))},
               BoneCurves({{0, zero, zero}, {openLength, lowered, tilted}})),
         State(
             "Reload Insert", insert, true,
             {Event(0.0f, "PlaySound", Text("reloadInsert")), Event(insert * 0.6f, "FillAmmunition", Int(1))},
             BoneCurves({{0, lowered, tilted},
                         {insert * 0.5f, lowered + Vector3{0, -0.01f, 0}, tilted},
                         {insert, lowered, tilted}})),
         State("Reload Close", close, false,
               {Event(0.0f, "PlaySound", Text("reloadClose")), Event(close - 0.05f, "AnimationEndedReload")},
               BoneCurves({{0, lowered, tilted}, {close, zero, zero}})),
         State("Bolt", f.BoltLength, false,
               {Event(0.1f, "PlaySound", Text("bolt")), Event(f.BoltLength - 0.05f, "AnimationEndedBolt")},
               BoneCurves({{0, zero, zero},
                           {f.BoltLength * 0.4f, {0, -0.02f, -0.03f}, {0, 0, 20}},
                           {f.BoltLength, zero, zero}})),
         State("Inspect", f.InspectLength, false, {Event(f.InspectLength - 0.05f, "AnimationEndedInspect")},
               BoneCurves({{0, zero, zero},
                           {f.InspectLength * 0.3f, {-0.04f, 0.02f, 0}, {0, 35, 25}},
                           {f.InspectLength * 0.7f, {-0.04f, 0.02f, 0}, {0, -25, -10}},
                           {f.InspectLength, zero, zero}}))},
        {AtEnd("Reload", "Empty"), AtEnd("Reload Empty", "Empty"),
         AtEnd("Reload Open", "Reload Insert", 0.05f), insertMore, AtEnd("Reload Close", "Empty"),
         When("Empty", "Bolt", AnimatorConditionMode::If, "Bolt Action", 0.05f), AtEnd("Bolt", "Empty"),
         AtEnd("Inspect", "Empty")}));

    constexpr float throwLength = 1.2f, knifeLength = 0.8f;
    // Both arm layers have the same states and lengths, but only the left one carries events.
    // Giving them to both would throw two grenades and report each end twice when the layers play
    // together.
    for (const bool left : {true, false}) {
        std::vector<AnimationEvent> throwEvents, knifeEvents;
        if (left) {
            throwEvents = {Event(0.05f, "PlaySound", Text("grenadeThrow")), Event(0.55f, "Grenade"),
                           Event(throwLength - 0.1f, "AnimationEndedGrenadeThrow")};
            // The knife is shown from 0.05 to 0.65, so it is put away before the end is reported
            // at 0.75.
            knifeEvents = {Event(0.05f, "SetActiveKnife", Bool(true)),
                           Event(0.1f, "PlaySound", Text("melee")),
                           Event(0.65f, "SetActiveKnife", Bool(false)),
                           Event(knifeLength - 0.05f, "AnimationEndedMelee")};
        }
        c.layers.push_back(
            Layer(left ? "Layer Actions Arm Left" : "Layer Actions Arm Right",
                  {State("Empty", 1.0f, true), State("Grenade Throw", throwLength, false, throwEvents),
                   State("Knife Attack", knifeLength, false, knifeEvents)},
                  {AtEnd("Grenade Throw", "Empty"), AtEnd("Knife Attack", "Empty")}));
    }
    return c;
}

// These states have lengths but no events or curves, so sounds, ammunition and end reports come
// from the arms controller alone.
AnimatorController MakeGun(const GunFamilySettings& f) {
    AnimatorController c;
    c.name = "Gun";
    c.parameters = {{"Reloading", AnimatorControllerParameterType::Bool},
                    {"Slide Back", AnimatorControllerParameterType::Bool}};
    c.layers.push_back(Layer(
        "Base Layer",
        {State("Idle", 1.0f, true), State("Fire", f.FireLength, false),
         State("Reload", f.ReloadLength, false), State("Reload Empty", f.ReloadEmptyLength, false),
         State("Reload Open", f.ReloadOpenLength, false), State("Reload Insert", f.ReloadInsertLength, true),
         State("Reload Close", f.ReloadCloseLength, false)},
        {AtEnd("Fire", "Idle", 0.0f), AtEnd("Reload", "Idle"), AtEnd("Reload Empty", "Idle"),
         AtEnd("Reload Open", "Reload Insert", 0.0f),
         When("Reload Insert", "Reload Close", AnimatorConditionMode::IfNot, "Reloading"),
         AtEnd("Reload Close", "Idle")}));
    return c;
}

template <class Make>
const engine::AnimatorControllerRef& Cached(std::array<engine::AnimatorControllerRef, 6>& cache,
                                            GunFamily family, Make make) {
    // The enum value is used directly as the index, so families must stay within 0 to 5 and a new
    // one needs larger arrays in both callers. The settings are read only when a slot is first
    // filled; later changes to them do not reach a cached controller.
    auto& slot = cache[static_cast<size_t>(family)];
    if (!slot)
        slot = std::make_shared<const AnimatorController>(make(GunFamilySettings::Of(family)));
    return slot;
}

}  // namespace

const engine::AnimatorControllerRef& Arms(GunFamily family) {
    // Arms and Gun each own a cache, since a shared one would return whichever controller a family
    // asked for first. Being static, it keeps the returned references valid between calls.
    static std::array<engine::AnimatorControllerRef, 6> cache;
    return Cached(cache, family, MakeArms);
}

const engine::AnimatorControllerRef& Gun(GunFamily family) {
    static std::array<engine::AnimatorControllerRef, 6> cache;
    return Cached(cache, family, MakeGun);
}

}  // namespace ArmsControllerTemplate
