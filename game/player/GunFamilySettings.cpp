#include "game/player/GunFamilySettings.h"

#include <algorithm>

namespace {

using engine::Vector3;

struct Times {
    float reload, reloadFill, reloadEmpty, reloadEmptyFill, open, insert, close, bolt;
};

// The pose and sway of one family from the few numbers that set them apart: where the gun sits
// while aiming (its sight on the screen's centre), how far it kicks during actions, and how much it
// sways. Sway pushes the gun against the look so it trails the view.
GunFamilySettings Make(GunFamily family, Vector3 aimingLocation, Vector3 actionLocation, float swayScale,
                       const Times& t) {
    GunFamilySettings s;
    s.Family = family;
    s.Pose.aimingLocation = aimingLocation;
    s.Pose.aimingRotation = {0, 0, 0};
    s.Pose.actionLocation = actionLocation;
    s.Pose.actionRotation = {-6, 0, 8};
    s.GunSway.look.location.horizontal = Vector3{-0.012f, 0, 0} * swayScale;
    s.GunSway.look.location.vertical = Vector3{0, -0.010f, 0} * swayScale;
    s.GunSway.look.rotation.horizontal = Vector3{0, -2.0f, -1.5f} * swayScale;
    s.GunSway.look.rotation.vertical = Vector3{2.0f, 0, 0} * swayScale;
    s.GunSway.movement.location.horizontal = Vector3{-0.010f, 0, 0} * swayScale;
    s.GunSway.movement.location.vertical = Vector3{0, 0, -0.012f} * swayScale;
    s.GunSway.movement.rotation.horizontal = Vector3{0, 0, -3.0f} * swayScale;
    s.GunSway.movement.rotation.vertical = Vector3{1.5f, 0, 0} * swayScale;
    s.ReloadLength = t.reload;
    s.ReloadFillAt = t.reloadFill;
    s.ReloadEmptyLength = t.reloadEmpty;
    s.ReloadEmptyFillAt = t.reloadEmptyFill;
    s.ReloadOpenLength = t.open;
    s.ReloadInsertLength = t.insert;
    s.ReloadCloseLength = t.close;
    s.BoltLength = t.bolt;
    return s;
}

}  // namespace

const std::vector<GunFamilySettings>& GunFamilySettings::All() {
    using enum GunFamily;
    static const std::vector<GunFamilySettings> rows = {
        //    family    aiming location            action location      sway  reload fill  empty fill  open
        //    insert close bolt
        Make(Rifle, {-0.085f, 0.030f, -0.02f}, {0.02f, -0.04f, -0.03f}, 1.0f,
             {2.0f, 1.4f, 2.4f, 1.7f, 0.4f, 0.45f, 0.4f, 1.0f}),
        Make(Pistol, {-0.080f, 0.045f, 0.03f}, {0.01f, -0.03f, -0.02f}, 0.7f,
             {1.5f, 1.0f, 1.8f, 1.2f, 0.4f, 0.40f, 0.4f, 1.0f}),
        Make(Smg, {-0.085f, 0.035f, -0.01f}, {0.02f, -0.04f, -0.03f}, 0.9f,
             {1.8f, 1.25f, 2.2f, 1.55f, 0.4f, 0.45f, 0.4f, 1.0f}),
        Make(Shotgun, {-0.085f, 0.025f, -0.03f}, {0.02f, -0.05f, -0.03f}, 1.1f,
             {2.2f, 1.5f, 2.5f, 1.8f, 0.4f, 0.45f, 0.45f, 1.0f}),
        Make(Sniper, {-0.090f, 0.020f, -0.04f}, {0.02f, -0.05f, -0.04f}, 1.2f,
             {2.6f, 1.9f, 3.0f, 2.2f, 0.5f, 0.50f, 0.5f, 1.0f}),
        Make(Launcher, {-0.070f, -0.010f, -0.05f}, {0.03f, -0.06f, -0.05f}, 1.3f,
             {2.2f, 1.6f, 2.6f, 1.9f, 0.4f, 0.45f, 0.4f, 1.0f}),
    };
    return rows;
}

const GunFamilySettings& GunFamilySettings::Of(GunFamily family) {
    const auto& rows = All();
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [family](const GunFamilySettings& r) { return r.Family == family; });
    return found != rows.end() ? *found : rows.front();
}
