/*
 * Assembles a jointed zombie from generated meshes, textures and animation curves, without loading
 * an asset. Build makes the parts first, each with its origin at its joint, and collects their
 * renderers for the texture swapper; then it adds the animator and the showcase components to the
 * root. The curves address parts by their path under that root, so the names and nesting in Build
 * and the path constants have to change together. The animator controller and the four skins are
 * made on first use and shared by later zombies, while meshes are made anew for each one.
 */
#include "game/templates/ShowcaseZombieTemplate.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/showcase/ZombieController.h"
#include "game/showcase/ZombieTextureSwap.h"
#include "game/showcase/Zombie_ani_control.h"
#include "game/templates/SceneKit.h"

namespace ShowcaseZombieTemplate {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// The colours go into the meshes as vertex colours. The build factor widens the torso and moves
// the shoulders out with it, but leaves head, arms and legs alone.
struct Look {
    Color skin, shirt, trousers;
    float build;  // shoulders' width factor
};

// The array takes its size from Looks. A row too many fails to compile, while raising Looks
// without adding a row leaves a zeroed look with black parts and a torso of no width.
const Look Looks3[Looks] = {
    {Color::Hex(0x9ccc65), Color::Hex(0x5d4037), Color::Hex(0x37474f), 1.0f},
    {Color::Hex(0xb0bec5), Color::Hex(0x1565c0), Color::Hex(0x212121), 1.15f},
    {Color::Hex(0xc5e1a5), Color::Hex(0xad1457), Color::Hex(0x4e342e), 0.9f},
};

// A skin: a tint with blotches and streaks, light enough that the clothes' colours still show.
std::shared_ptr<engine::Texture> Paint(const char* name, Color base, Color blotch, unsigned seed) {
    // In texels. The spots below are placed and sized in the same unit, so a larger size spreads
    // them out without enlarging them.
    constexpr int Size = 64;
    auto t = std::make_shared<engine::Texture>(Size, Size, name);
    t->wrapMode = engine::WrapMode::Repeat;
    // The seed alone decides the pattern: the same seed paints the same skin on each run.
    unsigned s = seed;
    auto next = [&s] {
        // The unsigned product wraps around, which the generator relies on. The low 8 bits are
        // dropped and the next 16 scaled, so a value lies in 0 to 1 with both ends possible.
        s = s * 1664525u + 1013904223u;
        return static_cast<float>((s >> 8) & 0xffff) / 65535.0f;
    };
    struct Spot {
        float x, y, r;
    };
    std::vector<Spot> spots;
    // Values in a braced list are evaluated left to right, so x, y and radius draw from the
    // generator in a fixed order. The radius runs from 2.5 to 8.5 texels.
    for (int i = 0; i < 14; ++i) spots.push_back({next() * Size, next() * Size, 2.5f + next() * 6.0f});
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            // Starting at zero leaves texels outside the spots at the base colour, as the term
            // below turns negative there. Where spots overlap the strongest one counts, so
            // overlaps don't add up.
            float w = 0;
            for (const Spot& p : spots) {
                const float d = std::hypot(static_cast<float>(x) - p.x, static_cast<float>(y) - p.y);
                w = std::max(w, 1.0f - d / p.r);
            }
            const float grain = 0.9f + 0.1f * next();
            // The factor 1.6 gives a spot a solid core and a soft rim. With radius 8, a texel 3
            // away has w = 0.625 and takes the full blotch colour; one 6 away has w = 0.25 and is
            // blended 40 percent.
            const Color c = Color::Lerp(base, blotch, std::min(1.0f, w * 1.6f)) * grain;
            // Alpha is written as 1 here, so the grain factor can darken the colour without
            // touching opacity.
            t->SetPixel(x, y, engine::Color32::From({c.r, c.g, c.b, 1}));
        }
    t->Apply();
    return t;
}

// Position is local to the parent and becomes the joint the part turns about, so a mesh has to be
// modelled around that point. Without a mesh the part is a bare joint and adds nothing to the
// renderer list.
GameObject* Part(GameObject& parent, const char* name, const Vector3& at, std::shared_ptr<engine::Mesh> mesh,
                 std::vector<engine::Ref<engine::MeshRenderer>>& meshes) {
    if (!mesh) {
        GameObject* g = GameObject::Create(name, parent.transform());
        g->transform()->SetLocalPosition(at);
        return g;
    }
    GameObject* g =
        SceneKit::MeshChild(parent, name, std::move(mesh),
                            {engine::Material::Create(engine::ShaderKind::Lit, Color::white())}, at);
    meshes.emplace_back(g->GetComponent<engine::MeshRenderer>());
    return g;
}

// The centre is relative to the part's joint. The corner radius is a fifth of the thinnest side,
// so it can't outgrow the box: an arm of 0.13 by 0.62 by 0.14 gets 0.026.
std::shared_ptr<engine::Mesh> Box(const char* name, const Color& color, const Vector3& center,
                                  const Vector3& size) {
    engine::MeshBuilder b;
    b.SetColor(color);
    b.RoundedBox(center, size, std::min({size.x, size.y, size.z}) * 0.2f);
    return b.Build(name);
}

// The origin is the neck, and the face looks along +z. The eyes' centres lie about 0.149 from the
// skull's centre, so their 0.03 spheres stand out roughly 0.01 beyond its 0.17 radius.
std::shared_ptr<engine::Mesh> HeadMesh(const Look& look) {
    engine::MeshBuilder b;
    b.SetColor(look.skin);
    b.Sphere({0, 0.16f, 0.02f}, 0.17f, 12, 8);
    b.Box({0, 0.06f, 0.1f}, {0.2f, 0.1f, 0.12f});  // the jaw
    b.SetColor(Color::Hex(0xffeb3b));
    b.Sphere({-0.06f, 0.2f, 0.15f}, 0.03f, 6, 4);
    b.Sphere({0.06f, 0.2f, 0.15f}, 0.03f, 6, 4);
    return b.Build("ShowcaseHead");
}

using Keys = std::vector<engine::Keyframe3>;

engine::TransformCurve Turn(const char* path, Keys keys) {
    return {path, engine::CurveProperty::LocalEulerAngles, std::move(keys)};
}
engine::TransformCurve Move(const char* path, Keys keys) {
    return {path, engine::CurveProperty::LocalPosition, std::move(keys)};
}
// A pure pitch in degrees. Positive values lean the torso forward; for a limb hanging down,
// negative values lift it to the front.
Vector3 X(float degrees) {
    return {degrees, 0, 0};
}

// Paths start below the object that carries the Animator and must spell the names given in Build.
constexpr const char* Hips = "Hips";
constexpr const char* Torso = "Hips/Torso";
constexpr const char* Head = "Hips/Torso/Head";
constexpr const char* ArmL = "Hips/Torso/ArmL";
constexpr const char* ArmR = "Hips/Torso/ArmR";
constexpr const char* LegL = "Hips/LegL";
constexpr const char* LegR = "Hips/LegR";
// Used for the rest pose and for the hips' position curves alike, so a clip doesn't shift the body
// when it starts. The legs end 0.92 below the hips, which leaves the soles 0.03 above the root.
constexpr float HipHeight = 0.95f;

// A gait: legs and arms swinging in opposition about their lifted rest, the hips bobbing twice a cycle.
std::vector<engine::TransformCurve> Gait(float length, float legSwing, float armRest, float armSwing,
                                         float lean, float bob) {
    // Last keys repeat the first, so the loop closes without a jump. For the walk, length 1.4
    // gives h = 0.7 and q = 0.35: the legs are furthest apart at 0 and 0.7, and pass each other at
    // 0.35 and 1.05, where the hips are highest.
    const float h = length / 2, q = length / 4;
    return {
        Turn(LegL, {{0, X(-legSwing)}, {h, X(legSwing)}, {length, X(-legSwing)}}),
        Turn(LegR, {{0, X(legSwing)}, {h, X(-legSwing)}, {length, X(legSwing)}}),
        Turn(ArmL, {{0, X(armRest + armSwing)}, {h, X(armRest - armSwing)}, {length, X(armRest + armSwing)}}),
        Turn(ArmR, {{0, X(armRest - armSwing)}, {h, X(armRest + armSwing)}, {length, X(armRest - armSwing)}}),
        Turn(Torso, {{0, X(lean)}, {length, X(lean)}}),
        Move(Hips, {{0, {0, HipHeight, 0}},
                    {q, {0, HipHeight + bob, 0}},
                    {h, {0, HipHeight, 0}},
                    {h + q, {0, HipHeight + bob, 0}},
                    {length, {0, HipHeight, 0}}})};
}

engine::AnimatorControllerRef Controller() {
    // Built on the first call and then handed to each zombie, so a change made through one
    // reference would show on the others.
    static const engine::AnimatorControllerRef controller = [] {
        engine::AnimationClip idle{"idle", 2.4f, true, {}, {}, {}};
        // Joints that rest in a clip still get a curve with two equal keys, as the legs do here.
        // That holds them in place instead of leaving them where the previous clip put them.
        idle.curves = {Turn(Torso, {{0, X(8)}, {1.2f, {12, 4, 3}}, {2.4f, X(8)}}),
                       Turn(Head, {{0, {10, 0, 8}}, {1.2f, {14, -10, -6}}, {2.4f, {10, 0, 8}}}),
                       Turn(ArmL, {{0, X(-25)}, {1.2f, X(-32)}, {2.4f, X(-25)}}),
                       Turn(ArmR, {{0, X(-20)}, {1.2f, X(-14)}, {2.4f, X(-20)}}),
                       Move(Hips, {{0, {0, HipHeight, 0}}, {2.4f, {0, HipHeight, 0}}}),
                       Turn(LegL, {{0, X(0)}, {2.4f, X(0)}}),
                       Turn(LegR, {{0, X(0)}, {2.4f, X(0)}})};
        // The arms are held out in front and swing between -85 and -65 degrees. The run below
        // halves the cycle and swings them between -107 and -63.
        engine::AnimationClip walk{"walk", 1.4f, true, {}, Gait(1.4f, 22, -75, 10, 12, 0.04f), {}};
        engine::AnimationClip run{"run", 0.7f, true, {}, Gait(0.7f, 42, -85, 22, 24, 0.09f), {}};
        engine::AnimationClip attack{"attack", 1.0f, true, {}, {}, {}};
        // The blow rolls through the body: the left arm comes down from 0.35 to 0.55, the right
        // from 0.4 to 0.6, and the torso throws itself forward from 0.45 to 0.6.
        attack.curves = {Turn(ArmL, {{0, X(-150)}, {0.35f, X(-160)}, {0.55f, X(-40)}, {1.0f, X(-150)}}),
                         Turn(ArmR, {{0, X(-140)}, {0.4f, X(-155)}, {0.6f, X(-30)}, {1.0f, X(-140)}}),
                         Turn(Torso, {{0, X(-8)}, {0.45f, X(-12)}, {0.6f, X(28)}, {1.0f, X(-8)}}),
                         Turn(LegL, {{0, X(-15)}, {1.0f, X(-15)}}),
                         Turn(LegR, {{0, X(10)}, {1.0f, X(10)}}),
                         Move(Hips, {{0, {0, HipHeight, 0}}, {1.0f, {0, HipHeight, 0}}})};
        engine::AnimationClip bite{"bite", 0.8f, true, {}, {}, {}};
        // The head snaps twice while the torso dips once, and the hips stay 0.05 lower than when
        // standing.
        bite.curves = {
            Turn(Torso, {{0, X(30)}, {0.4f, X(42)}, {0.8f, X(30)}}),
            Turn(Head, {{0, X(-20)}, {0.2f, X(25)}, {0.4f, X(-20)}, {0.6f, X(25)}, {0.8f, X(-20)}}),
            Turn(ArmL, {{0, X(-70)}, {0.8f, X(-70)}}),
            Turn(ArmR, {{0, X(-70)}, {0.8f, X(-70)}}),
            Turn(LegL, {{0, X(-10)}, {0.8f, X(-10)}}),
            Turn(LegR, {{0, X(10)}, {0.8f, X(10)}}),
            Move(Hips, {{0, {0, HipHeight - 0.05f, 0}}, {0.8f, {0, HipHeight - 0.05f, 0}}})};
        engine::AnimationClip bite2{"bite2", 1.2f, true, {}, {}, {}};
        // The torso twists from side to side with the arms pulling in turn; the head rolls over at
        // each end and jerks up in between.
        bite2.curves = {Turn(Torso, {{0, {35, 20, 0}}, {0.6f, {40, -20, 0}}, {1.2f, {35, 20, 0}}}),
                        Turn(Head, {{0, {20, 0, 25}},
                                    {0.3f, {-10, 0, 0}},
                                    {0.6f, {20, 0, -25}},
                                    {0.9f, {-10, 0, 0}},
                                    {1.2f, {20, 0, 25}}}),
                        Turn(ArmL, {{0, X(-100)}, {0.6f, X(-60)}, {1.2f, X(-100)}}),
                        Turn(ArmR, {{0, X(-60)}, {0.6f, X(-100)}, {1.2f, X(-60)}}),
                        Turn(LegL, {{0, X(-10)}, {1.2f, X(-10)}}),
                        Turn(LegR, {{0, X(10)}, {1.2f, X(10)}}),
                        Move(Hips, {{0, {0, HipHeight - 0.05f, 0}}, {1.2f, {0, HipHeight - 0.05f, 0}}})};
        engine::AnimationClip hit{"hit", 0.7f, false, {}, {}, {}};
        // Plays once. The jolt takes 0.12 seconds and the recovery the remaining 0.58, ending on
        // the torso and arm angles with which idle begins.
        hit.curves = {
            Turn(Torso, {{0, X(8)}, {0.12f, X(-30)}, {0.7f, X(8)}}),
            Turn(Head, {{0, X(10)}, {0.12f, X(-35)}, {0.7f, X(10)}}),
            Turn(ArmL, {{0, X(-25)}, {0.15f, X(-5)}, {0.7f, X(-25)}}),
            Turn(ArmR, {{0, X(-20)}, {0.15f, X(10)}, {0.7f, X(-20)}}),
            Move(Hips, {{0, {0, HipHeight, 0}}, {0.12f, {0, HipHeight, -0.12f}}, {0.7f, {0, HipHeight, 0}}}),
            Turn(LegL, {{0, X(0)}, {0.7f, X(0)}}),
            Turn(LegR, {{0, X(0)}, {0.7f, X(0)}})};
        // Knees give, then the body topples backwards onto the stand and stays there.
        engine::AnimationClip death{"death", 1.6f, false, {}, {}, {}};
        // Torso and limbs hang from the hips, so tipping the hips lays the whole body down. They
        // stop 0.18 above the root, a little more than half the torso's depth of 0.27, which keeps
        // the back off the ground.
        death.curves = {Move(Hips, {{0, {0, HipHeight, 0}},
                                    {0.4f, {0, HipHeight - 0.25f, 0}},
                                    {1.2f, {0, 0.2f, -0.6f}},
                                    {1.6f, {0, 0.18f, -0.7f}}}),
                        Turn(Hips, {{0, X(0)}, {0.4f, X(10)}, {1.2f, X(-85)}, {1.6f, X(-88)}}),
                        Turn(Torso, {{0, X(8)}, {1.6f, X(0)}}),
                        Turn(Head, {{0, X(10)}, {1.6f, {-20, 30, 0}}}),
                        Turn(ArmL, {{0, X(-25)}, {1.2f, X(-160)}, {1.6f, X(-170)}}),
                        Turn(ArmR, {{0, X(-20)}, {1.2f, X(-120)}, {1.6f, X(-110)}}),
                        Turn(LegL, {{0, X(0)}, {0.4f, X(-40)}, {1.6f, X(-10)}}),
                        Turn(LegR, {{0, X(0)}, {0.4f, X(-20)}, {1.6f, X(15)}})};

        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "ShowcaseZombie";
        engine::AnimatorControllerLayer layer;
        layer.name = "Base Layer";
        layer.defaultState = "idle";
        // A state takes its name from its clip, so renaming a clip renames the state that callers
        // ask for, and the default state above must follow.
        for (auto* clip : {&idle, &walk, &run, &attack, &bite, &bite2, &hit, &death})
            layer.states.push_back({clip->name, *clip});
        c->layers = {layer};
        return engine::AnimatorControllerRef(c);
    }();
    return controller;
}

}  // namespace

// Each skin has its own seed, so the blotches differ in place as well as in colour. The textures
// are shared between zombies; painting on one changes it for all who wear it.
const std::vector<std::shared_ptr<engine::Texture>>& Skins() {
    static const std::vector<std::shared_ptr<engine::Texture>> skins = {
        Paint("SkinRotten", Color::Hex(0xe6f0d8), Color::Hex(0x6b7f3a), 11),
        Paint("SkinPale", Color::Hex(0xf4f4f4), Color::Hex(0x9fa8da), 23),
        Paint("SkinBurnt", Color::Hex(0xc8b8a8), Color::Hex(0x3e2723), 37),
        Paint("SkinBloody", Color::Hex(0xffffff), Color::Hex(0xb71c1c), 53),
    };
    return skins;
}

ZombieController* Build(GameObject& root, int look) {
    // Wraps a number outside the range into it, negative ones included: 4 gives row 1, and -1
    // gives -1 + 3 = 2. zombieType further down keeps the number as it was passed.
    const Look& l = Looks3[((look % Looks) + Looks) % Looks];
    std::vector<engine::Ref<engine::MeshRenderer>> meshes;
    GameObject* hips = Part(root, "Hips", {0, HipHeight, 0},
                            Box("ShowcasePelvis", l.trousers, {0, 0, 0}, {0.42f, 0.2f, 0.24f}), meshes);
    // The box spans 0 to 0.6 above its joint, so the torso bends at the waist and not around its
    // middle.
    GameObject* torso =
        Part(*hips, "Torso", {0, 0.08f, 0},
             Box("ShowcaseTorso", l.shirt, {0, 0.3f, 0}, {0.48f * l.build, 0.6f, 0.27f}), meshes);
    Part(*torso, "Head", {0, 0.62f, 0.02f}, HeadMesh(l), meshes);
    // Scaled like the torso so the arms stay at its sides: a build of 1.15 puts the shoulder at
    // 0.345 beside a half width of 0.276.
    const float shoulder = 0.3f * l.build;
    // Arm and leg boxes reach 0.01 above their joint and hang down from it, so they swing from the
    // shoulder and the hip.
    Part(*torso, "ArmL", {-shoulder, 0.55f, 0},
         Box("ShowcaseArm", l.skin, {0, -0.3f, 0}, {0.13f, 0.62f, 0.14f}), meshes);
    Part(*torso, "ArmR", {shoulder, 0.55f, 0},
         Box("ShowcaseArm", l.skin, {0, -0.3f, 0}, {0.13f, 0.62f, 0.14f}), meshes);
    Part(*hips, "LegL", {-0.12f, -0.05f, 0},
         Box("ShowcaseLeg", l.trousers, {0, -0.43f, 0}, {0.17f, 0.88f, 0.2f}), meshes);
    Part(*hips, "LegR", {0.12f, -0.05f, 0},
         Box("ShowcaseLeg", l.trousers, {0, -0.43f, 0}, {0.17f, 0.88f, 0.2f}), meshes);

    // By now the objects named in the curve paths exist under the root.
    root.AddComponent<engine::Animator>(Controller());
    auto* controller = root.AddComponent<ZombieController>();
    controller->zombieType = look;
    auto* swap = root.AddComponent<ZombieTextureSwap>();
    // The list is handed over in the order the parts were made, from hips to right leg, and is not
    // to be used here afterwards.
    swap->zombieMeshes = std::move(meshes);
    swap->zombieTextures = Skins();
    root.AddComponent<Zombie_ani_control>();
    return controller;
}

}  // namespace ShowcaseZombieTemplate
