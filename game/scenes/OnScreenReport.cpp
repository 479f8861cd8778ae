/*
 * Reports as JSON where the objects of a tag appear on the main camera's picture, and whether
 * something blocks the view of them. Report rasterises the helicopter once into a coverage grid,
 * then takes each object's footprint: a screen rectangle and a world box. The middle of that box
 * is what Hidden tests, first against the grid and then with a ray through the physics scene.
 * Nothing is kept between calls, so each answer describes the scene as it stands.
 */
#include "game/scenes/OnScreenReport.h"

#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCoverage.h"
#include "game/actors/BossController.h"
#include "game/actors/EnemyBase.h"
#include "game/actors/GirBase.h"
#include "game/helicopter/HellicopterController.h"
#include "game/player/Character.h"
#include "game/player/PlayerLayers.h"
#include "game/ui/GameManager.h"

namespace OnScreenReport {

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Rect;
using engine::Vector3;
using nlohmann::json;

// The coverage grid: a quarter of 1280x720 in each direction is fine enough for a share of the
// screen and cheap enough to fill every frame a test asks.
constexpr int CoverageColumns = 320;
constexpr int CoverageRows = 180;

// The culling mask holds one bit per layer: an object on layer 3 is drawn when bit 8 is set.
bool Draws(const Camera& camera, const GameObject& g) {
    return (camera.cullingMask() & (1 << g.layer())) != 0;
}

// Widens the total to the smallest rectangle holding both. {10, 10, 20, 20} and {25, 5, 10, 10}
// reach right to 35 and down to 30, which gives {10, 5, 25, 25}.
void Grow(std::optional<Rect>& total, const Rect& r) {
    if (!total) {
        total = r;
        return;
    }
    const float left = std::min(total->x, r.x), top = std::min(total->y, r.y);
    const float right = std::max(total->x + total->width, r.x + r.width);
    const float bottom = std::max(total->y + total->height, r.y + r.height);
    total = Rect{left, top, right - left, bottom - top};
}

// The first box is taken as it is; growing a default box instead would pull the origin into the
// result.
void GrowBounds(std::optional<engine::Bounds>& total, const engine::Bounds& b) {
    if (!total) {
        total = b;
        return;
    }
    total->Encapsulate(b.Min());
    total->Encapsulate(b.Max());
}

// Either member can be empty: the box grows even when the projection gives no rectangle, and
// Report leaves out an object that lacks one of them.
struct Footprint {
    std::optional<Rect> rect;
    std::optional<engine::Bounds> world;  // world-space box round what was projected
};

// What the camera draws of the object: its visible meshes, or, for an object drawn as part of a
// larger mesh (a zombie's head), its colliders.
Footprint FootprintOf(const Camera& camera, GameObject& g) {
    Footprint f;
    for (engine::MeshRenderer* r : g.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!r->isVisible() || !r->mesh() || !Draws(camera, *r->gameObject()))
            continue;
        const engine::Matrix4x4& toWorld = r->transform()->localToWorldMatrix();
        const engine::Bounds& local = r->mesh()->bounds();
        if (auto rect = engine::ScreenCoverage::ProjectBox(camera, toWorld, local))
            Grow(f.rect, *rect);
        GrowBounds(f.world, engine::Bounds{toWorld.MultiplyPoint(local.center), {}});
        // Transforms each corner separately, because a rotated mesh's box no longer lines up with
        // the world axes. The bits of i choose the high or low side per axis: i = 5 takes high x,
        // low y, high z.
        for (int i = 0; i < 8; ++i) {
            const Vector3 lo = local.Min(), hi = local.Max();
            GrowBounds(f.world,
                       engine::Bounds{toWorld.MultiplyPoint({(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y,
                                                             (i & 4) ? hi.z : lo.z}),
                                      {}});
        }
    }
    // Tests the box, not the rectangle: an object with drawn meshes that project to nothing must
    // not fall back to its colliders.
    if (f.world)
        return f;
    for (engine::Collider* c : g.GetComponentsInChildren<engine::Collider>()) {
        if (c->isTrigger())
            continue;
        // Collider bounds are already in world space, hence the identity matrix below.
        const engine::Bounds b = c->bounds();
        if (auto rect = engine::ScreenCoverage::ProjectBox(camera, engine::Matrix4x4::Identity(), b))
            Grow(f.rect, *rect);
        GrowBounds(f.world, b);
    }
    return f;
}

// Whether something other than the object itself stands between the eye and `centre`.
bool Hidden(const Camera& camera, const GameObject& g, const Vector3& centre,
            const engine::ScreenCoverage& airframe) {
    // Judges by one point, so an object half behind a wall counts as visible while its centre can
    // be seen.
    const Vector3 screen = camera.WorldToScreenPoint(centre);
    // Screen points count y from the bottom and the coverage grid from the top: on a picture 720
    // high, y = 200 becomes 520.
    const float top = static_cast<float>(engine::Screen::height()) - screen.y;
    if (screen.z > 0 && airframe.Covers({screen.x, top}))
        return true;
    const Vector3 eye = camera.viewPosition();
    const Vector3 toCentre = centre - eye;
    const float distance = toCentre.Magnitude();
    // With the eye practically at the centre the ray would have no usable direction.
    if (distance < 1e-3f)
        return false;
    // The player, bullets and first-person layers do not count as cover. The ray also stops 0.05
    // short of the centre, so a surface right at that point does not block it.
    constexpr uint32_t mask =
        engine::Physics::DefaultRaycastLayers &
        ~((1u << PlayerLayers::Player) | (1u << PlayerLayers::Bullet) | (1u << PlayerLayers::FirstPerson));
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(
             engine::Ray(eye, toCentre), distance - 0.05f, mask, engine::QueryTriggerInteraction::Ignore)) {
        // All hits are needed, since the nearest may belong to the object itself. Parents and
        // children of the object are passed over; the first other collider settles it.
        const GameObject* struck = hit.gameObject();
        if (struck == nullptr || struck->transform()->IsChildOf(g.transform()) ||
            g.transform()->IsChildOf(struck->transform()))
            continue;
        return true;
    }
    return false;
}

// The share of the picture covered by the helicopter the player rides, without the player's rig.
engine::ScreenCoverage Airframe(const Camera& camera) {
    engine::ScreenCoverage coverage(camera, CoverageColumns, CoverageRows);
    HellicopterController* helicopter = GameManager::Helicopter.Get();
    // With no helicopter the grid stays empty, so it hides nothing.
    if (helicopter == nullptr)
        return coverage;
    const Character* player = GameManager::Player.Get();
    for (engine::MeshRenderer* r :
         helicopter->gameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!r->isVisible() || !Draws(camera, *r->gameObject()))
            continue;
        // The rig can hang below the helicopter in the hierarchy, so the search above finds its
        // meshes too.
        if (player != nullptr && r->transform()->IsChildOf(player->transform()))
            continue;
        coverage.Add(*r);
    }
    return coverage;
}

std::vector<GameObject*> Tagged(const std::string& tag) {
    std::vector<GameObject*> found;
    // Girls are found by their component, whatever tag their objects carry; other names go by the
    // engine's tags.
    if (tag == "Girl") {
        for (GirBase* girl : engine::FindObjectsOfType<GirBase>()) found.push_back(girl->gameObject());
        return found;
    }
    return engine::FindGameObjectsWithTag(tag);
}

// Whether the actor on the object has died, for the kinds that can.
std::optional<bool> Dead(const GameObject& g) {
    // Enemies and bosses are also looked for among the parents, so a tagged part such as a head
    // answers for its owner. An object of no such kind gives nothing, and its entry then has no
    // "dead" member.
    if (const auto* enemy = g.GetComponentInParent<EnemyBase>())
        return enemy->IsDeath();
    if (const auto* girl = g.GetComponent<GirBase>())
        return girl->IsDeath();
    if (const auto* boss = g.GetComponentInParent<BossController>())
        return boss->IsDeath();
    return std::nullopt;
}

}  // namespace

float HelicopterCover(const Camera& camera) {
    return Airframe(camera).Fraction();
}

json Report(const std::string& tag) {
    const Camera* camera = Camera::main();
    if (camera == nullptr)
        return json{{"ok", false}, {"error", "no camera draws the world"}};
    const engine::ScreenCoverage airframe = Airframe(*camera);
    json objects = json::array();
    for (GameObject* g : Tagged(tag)) {
        const Footprint f = FootprintOf(*camera, *g);
        if (!f.rect || !f.world)
            continue;
        // The box's centre serves the hidden test, while "position" is the transform's own point,
        // which may lie elsewhere, for instance at the feet.
        const Vector3 centre = f.world->center;
        json entry = {
            {"path", engine::PathOf(*g)},
            {"rect", {f.rect->x, f.rect->y, f.rect->width, f.rect->height}},
            {"hidden", Hidden(*camera, *g, centre, airframe)},
            {"position",
             {g->transform()->position().x, g->transform()->position().y, g->transform()->position().z}}};
        if (auto dead = Dead(*g))
            entry["dead"] = *dead;
        objects.push_back(std::move(entry));
    }
    return json{{"ok", true},
                {"screen", {engine::Screen::width(), engine::Screen::height()}},
                {"helicopterCover", airframe.Fraction()},
                {"objects", std::move(objects)}};
}

}  // namespace OnScreenReport
