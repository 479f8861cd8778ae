/*
 * Draws each frame into an offscreen framebuffer, then copies it to the window. RenderFrame()
 * first brings the GL objects and the target in line with the current context and size, since
 * warming up and drawing both need them, then draws the cameras one by one and the overlays'
 * screen parts on top. A camera pass gathers the visible components into lists held by Impl, sorts
 * them and submits meshes as instanced groups. Sprites, particles and overlays share DrawQuads().
 * ReadFrame() and Screenshot() read the same framebuffer back.
 */
#include "engine/render/RenderSystem.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CameraView.h"
#include "engine/render/ComponentList.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Shaders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"

namespace engine {

namespace {

// One sub-mesh of one renderer in one pass. The pointers are borrowed: they must stay valid until
// DrawItems() has copied the matrices and submitted the draws.
struct DrawItem {
    Mesh* mesh;
    Material* material;
    uint32_t subMesh;
    const Matrix4x4* model;
    Color tint;
    // Squared distance from the eye to the bounding sphere's centre; it serves only for ordering,
    // so the root is spared.
    float distance;
    bool pointLit;  // within reach of one of the pass's point lights
    bool small;     // a prop or a figure rather than a building or the ground (see DrawItems)
};

struct SpriteItem {
    SpriteRenderer* renderer;
    float distance;
};

// A point p is on the inner side when Dot(n, p) + d >= 0. With n of unit length that value is a
// distance in world units.
struct Plane {
    Vector3 n;
    float d;
};

// A point is inside the view when -w <= x, y, z <= w after projection, so each plane is the fourth
// matrix row plus or minus one of the others. The array is indexed column first, which is why
// row() varies the first index. Dividing by the normal's length lets SphereVisible() compare
// against a radius.
void FrustumPlanes(const Matrix4x4& vp, Plane out[6]) {
    auto row = [&](int r) { return Vector4{vp.m[0][r], vp.m[1][r], vp.m[2][r], vp.m[3][r]}; };
    Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    auto make = [](Vector4 a, Vector4 b, float s) {
        Vector3 n{a.x + s * b.x, a.y + s * b.y, a.z + s * b.z};
        float d = a.w + s * b.w;
        float len = n.Magnitude();
        return Plane{n / len, d / len};
    };
    out[0] = make(r3, r0, 1);
    out[1] = make(r3, r0, -1);
    out[2] = make(r3, r1, 1);
    out[3] = make(r3, r1, -1);
    out[4] = make(r3, r2, 1);
    out[5] = make(r3, r2, -1);
}

// With a radius of 2, a centre 1.5 outside a plane is kept and one 2.5 outside is culled. The test
// is conservative: a sphere near a corner of the view may pass although no part of it shows.
bool SphereVisible(const Plane planes[6], const Vector3& c, float r) {
    for (int i = 0; i < 6; ++i)
        if (Vector3::Dot(planes[i].n, c) + planes[i].d < -r)
            return false;
    return true;
}

// The range is checked first because shifting by a negative amount or by 32 and more is undefined.
bool InMask(int mask, int layer) {
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1);
}

// Colour and alpha blend separately: Alpha accumulates coverage in the target's alpha, Additive
// leaves that alpha as it was.
void SetBlend(BlendMode blend) {
    switch (blend) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            break;
        case BlendMode::Alpha:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Additive:
            glEnable(GL_BLEND);
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
            break;
    }
}

constexpr int InstanceFloats = 20;  // model matrix (16) and tint (4)

// A software driver shades the vertices and bins the triangles on the submitting thread and starts
// its drawing threads only at a flush: handing over the frame in parts of about this many triangles
// lets them draw the first part while this thread prepares the next, instead of one after the other.
// Each part is drawn by all the threads together and the next starts when the slowest is done, so
// the parts are large: the first (the large surfaces, flushed on their own) reaches them early, and a
// crowd of small meshes goes in few parts rather than many.
constexpr int FlushTriangles = 12000;

// Bounding radius (metres) from which a mesh counts as a large surface (a building, the ground) rather
// than a prop or a figure.
constexpr float LargeRadius = 4.0f;

}  // namespace

// GL objects here belong to one context generation and are rebuilt by Ensure() when it changes.
// The lists further down are refilled by each pass and kept as members so that their storage is
// reused.
struct RenderSystem::Impl {
    unsigned generation = 0;
    struct LitProgram {
        GLuint program = 0;
        GLint viewProjection, texture, color, emission, rim, worldUv, sunDirection, sunColor, ambient,
            cameraPosition, fogColor, fogDensity, pointCount, pointPosition, pointColor;
    };
    // Lit variants by the features compiled in, each built the first time a draw needs it.
    static constexpr int LitPoints = 1, LitWorldUv = 2, LitRim = 4, LitUnlit = 8, LitFog = 16,
                         LitTextured = 32, LitTwoSided = 64, LitVariants = 128;
    // Indexed by the sum of the feature bits; seven bits make 128 combinations. A fogged, textured
    // material is 16 + 32 = 48, and 49 within reach of a point light.
    LitProgram lit[LitVariants];
    // Remembers a variant that failed to compile, so that it is not tried again at each draw in
    // this context.
    bool litFailed[LitVariants] = {};
    // Whether the current pass has already sent its camera, sun, fog and light values to the
    // variant.
    bool litReady[LitVariants] = {};
    // Set by a scene load and a new context: the next frame first draws every material's variants
    // once, out of sight, so that the driver compiles them during the load and not mid-level.
    bool warmUp = true;
    // A combination already drawn once by WarmUp(). Quad entries use -1 as the variant, which no
    // lit program has.
    struct WarmKey {
        int variant;
        BlendMode blend;
        Texture* texture;
        bool operator==(const WarmKey&) const = default;
    };
    std::vector<WarmKey> warmed;  // in this context
    GLuint sky = 0, quad = 0, quadPlain = 0;
    struct Group {
        size_t begin, end;
        float distance;
        bool small;
    };
    std::vector<Group> groups;
    struct {
        GLint inverseViewProjection, top, horizon, ground, sunDirection, sunColor, sunSize, exposure;
    } skyU{};
    struct {
        GLint matrix, texture;
    } quadU{};
    GLint quadPlainMatrix = -1;
    GLuint emptyVao = 0, instanceVbo = 0;
    // Size of the storage behind instanceVbo, not of the data last written to it.
    size_t instanceBytes = 0;
    GLuint quadVao = 0, quadVbo = 0, quadIbo = 0;
    // The cursor is the next free byte of quadVbo in this frame; quadIboQuads is how many quads
    // the index buffer covers.
    size_t quadVboBytes = 0, quadVboCursor = 0, quadIboQuads = 0;
    GLuint fbo = 0, colorRb = 0, depthRb = 0;
    int targetWidth = 0, targetHeight = 0;
    // True once the target holds a finished picture; a resize or a new context clears it.
    bool hasFrame = false;
    // Fences of submitted frames the GPU may still be drawing, oldest first.
    std::deque<GLsync> inFlight;
    int unflushedTriangles = 0;  // submitted since the last flush

    std::vector<Camera*> cameras;
    std::vector<DrawItem> opaque, transparent;
    std::vector<SpriteItem> sprites;
    std::vector<float> instances;
    std::vector<Light*> pointLights;
    std::vector<QuadVertex> scratch;
    std::vector<ParticleSystem*> systems;

    bool Ensure();
    void EnsureTarget(int w, int h);
    void DrawCamera(Camera& cam, RenderSystem& rs, const std::vector<OverlayRenderer*>& overlays);
    CameraView BeginCamera(Camera& cam);
    void CollectMeshes(const CameraView& view);
    void DrawSky(Material& skybox, const CameraView& view, Stats& stats);
    void DrawSprites(const CameraView& view, RenderSystem& rs);
    void DrawParticles(const CameraView& view, RenderSystem& rs, Stats& stats);
    void DrawItems(std::vector<DrawItem>& items, const CameraView& view, Stats& stats, bool opaquePass);
    void CollectPointLights(const CameraView& view);
    bool PointLit(const Vector3& center, float radius) const;
    static int Variant(const Material& m);
    const LitProgram* Lit(int variant);
    const LitProgram* UseLit(int variant, const CameraView& view);
    void SetMaterial(const LitProgram& p, Material& m);
    void WarmUp(RenderSystem& rs);
    void LimitFramesInFlight();
};

// Submission runs at most one frame ahead of the drawing: without the wait, a driver that queues
// work (Mesa's llvmpipe) holds every submitted frame's commands and data, and an unpaced run grows
// without bound.
void RenderSystem::Impl::LimitFramesInFlight() {
    inFlight.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    // The fence just added stays in the queue, so the wait is for the frame before it.
    while (inFlight.size() > 1) {
        GLsync oldest = inFlight.front();
        inFlight.pop_front();
        GLenum waited = GL_TIMEOUT_EXPIRED;
        // Up to ten waits of one second each. After that the fence is dropped with a warning and
        // the run goes on, rather than hanging on a stuck driver.
        for (int tries = 0; tries < 10 && waited == GL_TIMEOUT_EXPIRED; ++tries)
            waited = glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000);
        if (waited == GL_TIMEOUT_EXPIRED || waited == GL_WAIT_FAILED)
            Log::Warn("render: a frame was still drawing after 10 s (or its fence failed)");
        glDeleteSync(oldest);
    }
}

// Safe to call before each use: it returns early while the context is unchanged and builds the
// objects anew after a context change. False means that nothing can be drawn.
bool RenderSystem::Impl::Ensure() {
    if (!GlDevice::Available())
        return false;
    if (generation == GlDevice::Generation() && sky)
        return true;
    generation = GlDevice::Generation();
    inFlight.clear();  // the fences went with the old context
    // The old names are forgotten, not deleted: in the new context the same numbers could belong
    // to other objects.
    fbo = colorRb = depthRb = 0;
    targetWidth = targetHeight = 0;
    hasFrame = false;
    // Zero sizes make the next upload allocate storage for the new buffers.
    quadVboBytes = quadVboCursor = quadIboQuads = instanceBytes = 0;
    for (LitProgram& p : lit) p = {};
    warmed.clear();
    std::fill(std::begin(litFailed), std::end(litFailed), false);
    warmUp = true;
    sky = GlDevice::CompileProgram("sky", Shaders::SkyVertex, Shaders::SkyFragment);
    quad = GlDevice::CompileProgram("quad", Shaders::QuadVertex, Shaders::QuadFragment);
    quadPlain = GlDevice::CompileProgram("quad-plain", Shaders::QuadVertex, Shaders::QuadPlainFragment);
    if (!sky || !quad || !quadPlain)
        return false;
    auto u = [](GLuint p, const char* n) { return glGetUniformLocation(p, n); };
    skyU = {u(sky, "uInverseViewProjection"), u(sky, "uTop"),      u(sky, "uHorizon"), u(sky, "uGround"),
            u(sky, "uSunDirection"),          u(sky, "uSunColor"), u(sky, "uSunSize"), u(sky, "uExposure")};
    quadU = {u(quad, "uMatrix"), u(quad, "uTexture")};
    quadPlainMatrix = u(quadPlain, "uMatrix");
    glGenVertexArrays(1, &emptyVao);
    glGenBuffers(1, &instanceVbo);
    glGenVertexArrays(1, &quadVao);
    glGenBuffers(1, &quadVbo);
    glGenBuffers(1, &quadIbo);
    // The vertex array records the index buffer binding and the enabled attributes, so these are
    // set once. The attribute pointers are set by DrawQuads(), as their offsets change from call
    // to call.
    glBindVertexArray(quadVao);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, quadIbo);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glBindVertexArray(0);
    return true;
}

// Does nothing while the size is unchanged. On a resize the same renderbuffers get new storage.
void RenderSystem::Impl::EnsureTarget(int w, int h) {
    if (fbo && w == targetWidth && h == targetHeight)
        return;
    if (!fbo) {
        glGenFramebuffers(1, &fbo);
        glGenRenderbuffers(1, &colorRb);
        glGenRenderbuffers(1, &depthRb);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, colorRb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, depthRb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("render: the {}x{} frame target is incomplete", w, h);
    targetWidth = w;
    targetHeight = h;
    // New storage has undefined contents, so there is no picture to read until the next frame is
    // drawn.
    hasFrame = false;
}

// The returned pointer leads into the fixed `lit` array, so it stays valid when other variants are
// built later. Null means that the variant did not compile.
const RenderSystem::Impl::LitProgram* RenderSystem::Impl::Lit(int variant) {
    LitProgram& p = lit[variant];
    if (p.program || litFailed[variant])
        return p.program ? &p : nullptr;
    std::string name = "lit", defines;
    const std::pair<int, const char*> features[] = {{LitPoints, Shaders::LitPointLights},
                                                    {LitWorldUv, Shaders::LitWorldUv},
                                                    {LitRim, Shaders::LitRim},
                                                    {LitUnlit, Shaders::LitUnlit},
                                                    {LitFog, Shaders::LitFog},
                                                    {LitTextured, Shaders::LitTextured},
                                                    {LitTwoSided, Shaders::LitTwoSided}};
    for (const auto& [bit, define] : features)
        if (variant & bit) {
            defines += define;
            name += '+';
            // "#define " is 8 characters and the line break one more, so for "#define X\n", 10
            // characters long, one character is taken.
            name.append(define + 8, std::strlen(define) - 9);  // "#define X\n" -> "X"
        }
    const std::string vertex = defines + Shaders::LitVertex, fragment = defines + Shaders::LitFragment;
    const GLuint program = GlDevice::CompileProgram(name, vertex.c_str(), fragment.c_str());
    if (!program) {
        litFailed[variant] = true;
        return nullptr;
    }
    auto u = [program](const char* n) { return glGetUniformLocation(program, n); };
    // The values are matched by position, so their order must follow the members of LitProgram. A
    // uniform the variant leaves out gets location -1, which glUniform calls ignore.
    p = {program,          u("uViewProjection"), u("uTexture"),
         u("uColor"),      u("uEmission"),       u("uRim"),
         u("uWorldUv"),    u("uSunDirection"),   u("uSunColor"),
         u("uAmbient"),    u("uCameraPosition"), u("uFogColor"),
         u("uFogDensity"), u("uPointCount"),     u("uPointPosition"),
         u("uPointColor")};
    return &p;
}

// The features a material's draws compile in (point lights are added per draw).
int RenderSystem::Impl::Variant(const Material& m) {
    int v = 0;
    if (m.GetFloat("_WorldUvScale") > 0)
        v |= LitWorldUv;
    if (m.rim().a > 0)
        v |= LitRim;
    // The two-sided bit is left out for unlit materials, which saves a variant; culling still
    // follows doubleSided() in SetMaterial().
    if (m.shader() != ShaderKind::Lit)
        v |= LitUnlit;
    else if (m.doubleSided())
        v |= LitTwoSided;  // the sun's light is picked per pixel by the side seen
    if (RenderSettings::fog && RenderSettings::fogDensity > 0)
        v |= LitFog;
    // A material without a texture would sample the white one: the same picture, a fetch per pixel.
    if (m.mainTexture())
        v |= LitTextured;
    return v;
}

// Whether a bounding sphere lies within reach of one of the pass's point lights.
bool RenderSystem::Impl::PointLit(const Vector3& center, float radius) const {
    for (const Light* l : pointLights) {
        // Two spheres meet when their centres are closer than the sum of the radii: a mesh of
        // radius 1 and a light of range 10 meet below 11, tested as 121 on the squares.
        const float reach = radius + l->range();
        if ((l->transform()->position() - center).SqrMagnitude() < reach * reach)
            return true;
    }
    return false;
}

// The point lights a pass takes; each lit variant gets the frame's uniforms when the pass first uses it.
void RenderSystem::Impl::CollectPointLights(const CameraView& view) {
    std::fill(std::begin(litReady), std::end(litReady), false);
    pointLights.clear();
    for (Light* l : ComponentList<Light>::Items())
        if (l->type() == LightType::Point && l->isActiveAndEnabled() && l->intensity() > 0 &&
            InMask(view.cullingMask, l->gameObject()->layer()))
            pointLights.push_back(l);
    const Vector3 eye = view.position;
    if (pointLights.size() > static_cast<size_t>(Shaders::MaxPointLights)) {
        // Over the limit, the lights nearest the eye are kept. The choice is made per camera and
        // not per mesh, and a partial sort is enough since the rest is cut off.
        std::partial_sort(pointLights.begin(), pointLights.begin() + Shaders::MaxPointLights,
                          pointLights.end(), [&](Light* a, Light* b) {
                              return (a->transform()->position() - eye).SqrMagnitude() <
                                     (b->transform()->position() - eye).SqrMagnitude();
                          });
        pointLights.resize(Shaders::MaxPointLights);
    }
}

// Leaves the variant's program in use, which SetMaterial() depends on.
const RenderSystem::Impl::LitProgram* RenderSystem::Impl::UseLit(int variant, const CameraView& view) {
    const LitProgram* found = Lit(variant);
    if (!found)
        return nullptr;
    const LitProgram& p = *found;
    glUseProgram(p.program);
    // Uniforms belong to the program and keep their values, so the shared ones are sent once per
    // pass and a later switch back costs only glUseProgram.
    if (litReady[variant])
        return &p;
    litReady[variant] = true;
    glUniformMatrix4fv(p.viewProjection, 1, GL_FALSE, view.viewProjection.Data());
    glUniform1i(p.texture, 0);
    Light* sun = RenderSettings::ActiveSun();
    // Without a sun the direction is still a valid unit vector, and the black colour removes its
    // light.
    Vector3 dir = sun ? sun->transform()->forward() : Vector3{0, -1, 0};
    Color sc = sun ? sun->color() * sun->intensity() : Color::black();
    glUniform3f(p.sunDirection, dir.x, dir.y, dir.z);
    glUniform3f(p.sunColor, sc.r, sc.g, sc.b);
    const Color& amb = RenderSettings::ambientLight;
    glUniform3f(p.ambient, amb.r, amb.g, amb.b);
    glUniform3f(p.cameraPosition, view.position.x, view.position.y, view.position.z);
    const Color& fog = RenderSettings::fogColor;
    glUniform3f(p.fogColor, fog.r, fog.g, fog.b);
    glUniform1f(p.fogDensity, RenderSettings::fog ? RenderSettings::fogDensity : 0.0f);
    if (!(variant & LitPoints) || pointLights.empty())
        return &p;
    // The upload covers the full array length, so unused entries are zeroed; pointCount says how
    // many are real.
    float pos[Shaders::MaxPointLights * 4] = {}, col[Shaders::MaxPointLights * 3] = {};
    for (size_t i = 0; i < pointLights.size(); ++i) {
        Vector3 lp = pointLights[i]->transform()->position();
        Color c = pointLights[i]->color() * pointLights[i]->intensity();
        pos[i * 4] = lp.x, pos[i * 4 + 1] = lp.y, pos[i * 4 + 2] = lp.z;
        // The range travels in the fourth component and is kept above zero.
        pos[i * 4 + 3] = std::max(0.01f, pointLights[i]->range());
        col[i * 3] = c.r, col[i * 3 + 1] = c.g, col[i * 3 + 2] = c.b;
    }
    glUniform1i(p.pointCount, static_cast<GLint>(pointLights.size()));
    glUniform4fv(p.pointPosition, Shaders::MaxPointLights, pos);
    glUniform3fv(p.pointColor, Shaders::MaxPointLights, col);
    return &p;
}

// glUniform calls act on the program in use, so `p` must be the one UseLit() has just selected.
void RenderSystem::Impl::SetMaterial(const LitProgram& p, Material& m) {
    const Color& c = m.color();
    glUniform4f(p.color, c.r, c.g, c.b, c.a);
    const Color& e = m.emission();
    glUniform3f(p.emission, e.r, e.g, e.b);
    const Color& rim = m.rim();
    glUniform4f(p.rim, rim.r, rim.g, rim.b, rim.a);
    glUniform2f(p.worldUv, m.GetFloat("_WorldUvScale"), m.GetFloat("_WorldUvTopScale"));
    // Without a texture the last one stays bound, which does no harm as Variant() then leaves out
    // the textured feature.
    if (m.mainTexture()) {
        glActiveTexture(GL_TEXTURE0);
        m.mainTexture()->Bind();
    }
    SetBlend(m.blendMode());
    if (m.doubleSided()) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
}

// Sorts the items, uploads one instance record per item in that order and draws runs of equal
// items with one call each. `items` is reordered in place. The caller sets the depth state.
void RenderSystem::Impl::DrawItems(std::vector<DrawItem>& items, const CameraView& view, Stats& stats,
                                   bool opaquePass) {
    if (items.empty())
        return;
    if (opaquePass) {
        // The keys that define a group come first, so items that can share a call end up side by
        // side. Comparing pointers gives no meaningful order, only a consistent one.
        std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.material != b.material)
                return a.material < b.material;
            if (a.pointLit != b.pointLit)
                return a.pointLit < b.pointLit;
            if (a.mesh != b.mesh)
                return a.mesh < b.mesh;
            if (a.subMesh != b.subMesh)
                return a.subMesh < b.subMesh;
            if (a.small != b.small)
                return a.small < b.small;
            // Nearest first within a group too: its instances are drawn in this order, and the
            // depth test then spares the shading of what the near ones hide.
            return a.distance < b.distance;
        });
    } else {
        // Blending needs the far surfaces in place before the near ones are laid over them.
        std::sort(items.begin(), items.end(),
                  [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
    }
    // The records follow the sorted order, so a group is a contiguous slice of the buffer and
    // needs only a start offset.
    instances.resize(items.size() * InstanceFloats);
    for (size_t i = 0; i < items.size(); ++i) {
        float* dst = &instances[i * InstanceFloats];
        std::memcpy(dst, items[i].model->Data(), 16 * sizeof(float));
        dst[16] = items[i].tint.r, dst[17] = items[i].tint.g, dst[18] = items[i].tint.b,
        dst[19] = items[i].tint.a;
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    // Grow-only storage: re-creating it every pass would map fresh pages in the driver each frame.
    size_t bytes = instances.size() * sizeof(float);
    if (bytes > instanceBytes) {
        // At least doubling keeps reallocations rare: a 100 KB buffer that needs 110 KB becomes
        // 200 KB.
        instanceBytes = std::max(bytes, instanceBytes * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBytes), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
    // Instanced groups of one (mesh, sub-mesh, material). Opaque groups go nearest first so that
    // large far surfaces (the ground) lose their hidden pixels to the early depth test, the large
    // surfaces before the small meshes: they are few triangles and most of the pixels, so the drawing
    // threads shade them while this thread works through the many small triangles of props and
    // figures, which lose little to the depth test over them.
    groups.clear();
    // Items of kinds A A A B B C give the ranges [0, 3), [3, 5) and [5, 6). In the transparent
    // pass each item stays a group of its own, since merging could break the back-to-front order.
    for (size_t i = 0; i < items.size();) {
        size_t j = i + 1;
        if (opaquePass)
            while (j < items.size() && items[j].material == items[i].material &&
                   items[j].pointLit == items[i].pointLit && items[j].mesh == items[i].mesh &&
                   items[j].subMesh == items[i].subMesh && items[j].small == items[i].small)
                ++j;
        // Distance is the last sort key, so in the opaque pass the first item's distance is the
        // nearest of the group.
        groups.push_back({i, j, items[i].distance, items[i].small});
        i = j;
    }
    if (opaquePass)
        std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
            // When the sizes differ, the result is true if b is the small one, which puts large
            // groups in front.
            return a.small != b.small ? b.small : a.distance < b.distance;
        });
    Material* current = nullptr;
    bool drawnLarge = false;
    bool currentPointLit = false;
    const LitProgram* program = nullptr;
    for (const Group& g : groups) {
        const size_t i = g.begin, j = g.end;
        Material* m = items[i].material;
        // Program and material state are sent again only when one of these two changes;
        // consecutive groups of one material with different meshes share them.
        if (m != current || items[i].pointLit != currentPointLit) {
            current = m;
            currentPointLit = items[i].pointLit;
            program = UseLit(Variant(*m) | (currentPointLit ? LitPoints : 0), view);
            if (program)
                SetMaterial(*program, *m);
        }
        // The variant failed to compile, so the groups that need it are left out and the others
        // still draw.
        if (!program)
            continue;
        // The large surfaces go to the drawing threads before the first small mesh.
        if (g.small && drawnLarge && unflushedTriangles > 0) {
            glFlush();
            unflushedTriangles = 0;
        }
        // Follows the latest group, so in the opaque pass, where large groups come first, the
        // flush above happens at the single change from large to small.
        drawnLarge = !g.small;
        Mesh* mesh = items[i].mesh;
        SubMesh sm = mesh->subMesh(static_cast<int>(items[i].subMesh));
        if (sm.count > 0 && mesh->Bind()) {
            glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
            const GLsizei stride = InstanceFloats * sizeof(float);
            // Byte offset of the group's first record: a group starting at item 10 begins at 10 *
            // 20 * 4 = 800.
            const size_t base = i * InstanceFloats * sizeof(float);
            // Attributes 4 to 7 take the four columns of the matrix and 8 the tint. A divisor of 1
            // moves them on once per instance instead of once per vertex.
            for (int k = 0; k < 5; ++k) {
                glEnableVertexAttribArray(4 + k);
                glVertexAttribPointer(4 + k, 4, GL_FLOAT, GL_FALSE, stride,
                                      reinterpret_cast<void*>(base + k * 4 * sizeof(float)));
                glVertexAttribDivisor(4 + k, 1);
            }
            glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sm.count), GL_UNSIGNED_INT,
                                    reinterpret_cast<void*>(static_cast<size_t>(sm.start) * sizeof(uint32_t)),
                                    static_cast<GLsizei>(j - i));
            stats.drawCalls++;
            stats.instances += static_cast<int>(j - i);
            // A sub-mesh of 36 indices drawn 5 times counts as 12 * 5 = 60 triangles.
            const int triangles = static_cast<int>(sm.count / 3 * (j - i));
            stats.triangles += triangles;
            unflushedTriangles += triangles;
            if (unflushedTriangles >= FlushTriangles) {
                glFlush();
                unflushedTriangles = 0;
            }
        }
    }
    // An index buffer bound while a vertex array is active is recorded in it, so none is left
    // bound for later code to change.
    glBindVertexArray(0);
}

// Every variant the scene's materials can be drawn with, in each state their passes use, drawn once
// into one pixel of the target before the frame clears it. A software driver builds its pixel code
// per program and state at the first draw that needs it, which takes it tens of milliseconds: here
// that happens during the load instead of in the frame where the first muzzle flash lights the street.
void RenderSystem::Impl::WarmUp(RenderSystem& rs) {
    // Cleared first, so one request leads to one pass; `warmed` keeps a repeated request from
    // drawing the same combinations again.
    warmUp = false;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glDisable(GL_SCISSOR_TEST);
    // An identity matrix followed by a white tint, laid out like the records DrawItems() writes.
    const float identity[InstanceFloats] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1};
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
    if (instanceBytes < sizeof(identity)) {
        instanceBytes = std::max<size_t>(sizeof(identity), 64 * 1024);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceBytes), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(identity), identity);
    glViewport(0, 0, 1, 1);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    // A default view is enough, as the picture is thrown away. The values it leaves in the
    // programs are replaced because CollectPointLights() clears litReady before the first real
    // pass.
    CameraView view;
    std::fill(std::begin(litReady), std::end(litReady), false);
    for (MeshRenderer* r : ComponentList<MeshRenderer>::Items()) {
        Mesh* mesh = r->mesh().get();
        if (!mesh || mesh->indices.empty() || !mesh->Bind())
            continue;
        for (const auto& shared : r->sharedMaterials()) {
            Material* m = shared.get();
            if (!m)
                continue;
            Texture* texture = m->mainTexture() ? m->mainTexture().get() : Texture::White().get();
            // A lit material is tried without and with point lights. For other shaders both
            // entries are 0, and the second is skipped as already warmed.
            for (int points : {0, m->shader() == ShaderKind::Lit ? LitPoints : 0}) {
                const WarmKey key{Variant(*m) | points, m->blendMode(), texture};
                if (std::find(warmed.begin(), warmed.end(), key) != warmed.end())
                    continue;
                // Noted before the draw, so a variant that fails to compile is not taken up again
                // by the next renderer.
                warmed.push_back(key);
                const LitProgram* p = UseLit(key.variant, view);
                if (!p || !mesh->Bind())
                    continue;
                SetMaterial(*p, *m);
                // The same depth writes as in the real passes: on for opaque, off for transparent
                // materials.
                glDepthMask(m->transparent() ? GL_FALSE : GL_TRUE);
                glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
                for (int k = 0; k < 5; ++k) {
                    glEnableVertexAttribArray(4 + k);
                    glVertexAttribPointer(4 + k, 4, GL_FLOAT, GL_FALSE, InstanceFloats * sizeof(float),
                                          reinterpret_cast<void*>(k * 4 * sizeof(float)));
                    glVertexAttribDivisor(4 + k, 1);
                }
                // One triangle is enough to make the driver build its code, and the 1 x 1 viewport
                // keeps the cost down.
                glDrawElementsInstanced(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr, 1);
            }
        }
    }
    glBindVertexArray(0);
    // Particles and the interface: every blend, with and without the depth test.
    std::vector<Texture*> textures;
    auto addQuadTexture = [&](Texture* t) {
        // The blend in this key is a placeholder: the loop below draws each new texture with both
        // blends.
        const WarmKey key{-1, BlendMode::Alpha, t};
        if (std::find(warmed.begin(), warmed.end(), key) == warmed.end()) {
            warmed.push_back(key);
            textures.push_back(t);
        }
    };
    addQuadTexture(Texture::White().get());
    for (ParticleSystem* ps : ComponentList<ParticleSystem>::Items())
        if (Texture* t = ps->EffectiveMaterial()->mainTexture().get())
            addQuadTexture(t);
    const Color32 white(255, 255, 255);
    const QuadVertex corner[4] = {
        {0, 0, 0, 0, 0, white}, {1, 0, 0, 1, 0, white}, {1, 1, 0, 1, 1, white}, {0, 1, 0, 0, 1, white}};
    // Maps the unit quad onto the whole one-pixel viewport.
    const Matrix4x4 pixel = ScreenMatrix(1, 1);
    for (Texture* t : textures)
        for (BlendMode blend : {BlendMode::Alpha, BlendMode::Additive})
            for (QuadDepth depth : {QuadDepth::Test, QuadDepth::None})
                rs.DrawQuads(corner, 1, t, pixel, depth, blend);
    // DrawQuads() leaves depth writes off, and glClear skips the depth buffer while they are.
    glDepthMask(GL_TRUE);
}

// One camera's picture, in drawing order: clear, opaque meshes, sky, transparent meshes, sprites,
// particles, then the overlays' world-space parts (world canvases).
void RenderSystem::Impl::DrawCamera(Camera& cam, RenderSystem& rs,
                                    const std::vector<OverlayRenderer*>& overlays) {
    const CameraView view = BeginCamera(cam);
    Stats& stats = rs._stats;
    // The lights come first, because collecting the meshes marks those within their reach.
    CollectPointLights(view);
    CollectMeshes(view);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CW);
    DrawItems(opaque, view, stats, true);
    // The opaque world is most of a frame's pixels: its drawing starts while the rest is prepared.
    if (unflushedTriangles > 0) {
        glFlush();
        unflushedTriangles = 0;
    }
    if (cam.clearFlags() == CameraClearFlags::Skybox && RenderSettings::skybox)
        DrawSky(*RenderSettings::skybox, view, stats);
    // Transparent surfaces are tested against the opaque world but do not write depth, so they
    // cannot cut holes into one another.
    glDepthMask(GL_FALSE);
    DrawItems(transparent, view, stats, false);
    DrawSprites(view, rs);
    DrawParticles(view, rs, stats);
    for (OverlayRenderer* o : overlays) {
        // Set again for each overlay, since an earlier one may have switched the depth test off
        // through DrawQuads().
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        o->DrawWorld(view);
    }
    glDepthMask(GL_TRUE);
}

// The camera's viewport, cleared as the camera asks, and its view of the world.
CameraView RenderSystem::Impl::BeginCamera(Camera& cam) {
    Rect pr = cam.pixelRect();
    int vx = static_cast<int>(pr.x), vy = static_cast<int>(pr.y);
    // Kept at one pixel or more, so a tiny camera rectangle does not give an empty viewport.
    int vw = std::max(1, static_cast<int>(pr.width)), vh = std::max(1, static_cast<int>(pr.height));
    glViewport(vx, vy, vw, vh);
    // glClear ignores the viewport. Without the scissor, a camera covering part of the screen
    // would wipe what earlier cameras drew beside it.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);

    CameraView view;
    view.camera = &cam;
    view.position = cam.viewPosition();
    view.rotation = cam.viewRotation();
    view.view = cam.worldToCameraMatrix();
    view.projection = cam.projectionMatrix();
    // The view matrix applies first, then the projection.
    view.viewProjection = view.projection * view.view;
    view.cullingMask = cam.cullingMask();

    // Clearing the depth buffer works only while depth writes are on.
    glDepthMask(GL_TRUE);
    switch (cam.clearFlags()) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: {
            // With fog on, a sky camera clears to the fog colour; DrawSky() later covers the
            // pixels left open if there is a skybox material.
            const Color& bg = cam.clearFlags() == CameraClearFlags::Skybox && RenderSettings::fog
                                  ? RenderSettings::fogColor
                                  : cam.backgroundColor();
            glClearColor(bg.r, bg.g, bg.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        // The colours of earlier cameras stay, and with fresh depth this camera draws over them.
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    glDisable(GL_SCISSOR_TEST);
    return view;
}

// Every visible mesh's submeshes, culled against the view, into the opaque and transparent lists,
// each mesh as the stand-in its size on screen calls for.
void RenderSystem::Impl::CollectMeshes(const CameraView& view) {
    Plane planes[6];
    FrustumPlanes(view.viewProjection, planes);
    opaque.clear();
    transparent.clear();
    const Vector3 eye = view.position;
    // Screen pixels per world unit at unit distance along the view, for picking meshes' stand-ins.
    const float pixelsPerUnit = view.projection.m[1][1] * 0.5f * view.camera->pixelRect().height;
    for (MeshRenderer* r : ComponentList<MeshRenderer>::Items()) {
        if (!r->isVisible() || !r->mesh() || !InMask(view.cullingMask, r->gameObject()->layer()))
            continue;
        Vector3 c;
        float radius;
        r->WorldSphere(c, radius);
        if (!SphereVisible(planes, c, radius))
            continue;
        const auto& mats = r->sharedMaterials();
        if (mats.empty())
            continue;
        // A pointer to the transform's own matrix, which spares a copy per sub-mesh; transforms
        // must not change before the pass has drawn.
        const Matrix4x4* model = &r->transform()->localToWorldMatrix();
        float dist = (c - eye).SqrMagnitude();
        Mesh* mesh = r->mesh().get();
        if (mesh->lod) {
            const float pixels = 2.0f * radius * pixelsPerUnit / std::sqrt(std::max(dist, 1e-6f));
            while (mesh->lod && pixels < mesh->lodPixels) mesh = mesh->lod.get();
        }
        int subs = mesh->subMeshCount();
        const bool pointLit = !pointLights.empty() && PointLit(c, radius);
        const bool small = radius < LargeRadius;
        for (int s = 0; s < subs; ++s) {
            // An empty slot hides its own sub-mesh only; the others still draw.
            Material* m = mats[std::min<size_t>(s, mats.size() - 1)].get();
            if (!m)
                continue;
            DrawItem item{mesh, m, static_cast<uint32_t>(s), model, r->tint(), dist, pointLit, small};
            (m->transparent() ? transparent : opaque).push_back(item);
        }
    }
}

// Drawn after the opaque world at the far plane, so only uncovered pixels are shaded.
void RenderSystem::Impl::DrawSky(Material& m, const CameraView& view, Stats& stats) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(sky);
    // The sky ignores the camera's position: only directions matter.
    Matrix4x4 rotOnly = Matrix4x4::TRS({}, view.rotation, Vector3::one()).Inverse();
    Matrix4x4 inv = (view.projection * rotOnly).Inverse();
    glUniformMatrix4fv(skyU.inverseViewProjection, 1, GL_FALSE, inv.Data());
    auto c3 = [](GLint loc, const Color& c) { glUniform3f(loc, c.r, c.g, c.b); };
    c3(skyU.top, m.GetColor("_SkyTint"));
    c3(skyU.horizon, m.GetColor("_HorizonColor"));
    c3(skyU.ground, m.GetColor("_GroundColor"));
    Light* sun = RenderSettings::ActiveSun();
    Vector3 dir = sun ? sun->transform()->forward() : Vector3{0, -1, 0};
    glUniform3f(skyU.sunDirection, dir.x, dir.y, dir.z);
    // The intensity is capped at 1 here, while the lit shaders get it in full.
    c3(skyU.sunColor, sun ? sun->color() * std::min(1.0f, sun->intensity()) : Color::black());
    glUniform1f(skyU.sunSize, m.GetFloat("_SunSize"));
    glUniform1f(skyU.exposure, m.GetFloat("_Exposure"));
    glBindVertexArray(emptyVao);
    // No buffer feeds this draw: the vertex shader makes the three corners itself, and the empty
    // vertex array is there because core-profile GL refuses to draw without one.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    stats.drawCalls++;
}

// Sprites, back to front, batched while the texture stays the same.
void RenderSystem::Impl::DrawSprites(const CameraView& view, RenderSystem& rs) {
    const Vector3 eye = view.position;
    sprites.clear();
    for (SpriteRenderer* s : ComponentList<SpriteRenderer>::Items()) {
        if (!s->isVisible() || !s->sprite() || !InMask(view.cullingMask, s->gameObject()->layer()))
            continue;
        // Sprites are ordered by the squared distance of their transform's position, not of their
        // nearest corner.
        sprites.push_back({s, (s->transform()->position() - eye).SqrMagnitude()});
    }
    std::sort(sprites.begin(), sprites.end(),
              [](const SpriteItem& a, const SpriteItem& b) { return a.distance > b.distance; });
    glDisable(GL_CULL_FACE);
    for (size_t i = 0; i < sprites.size();) {
        Texture* tex = sprites[i].renderer->sprite()->texture().get();
        scratch.clear();
        size_t j = i;
        // Only neighbours in depth order share a batch: textures A A B A take three calls, as
        // pulling the last A forward would break the back-to-front order.
        for (; j < sprites.size() && sprites[j].renderer->sprite()->texture().get() == tex; ++j) {
            SpriteRenderer* s = sprites[j].renderer;
            const Sprite& sp = *s->sprite();
            Vector2 size = s->size();
            Vector2 pv = sp.pivot();
            Rect uv = sp.uvRect();
            // Colour, tint and, where there is one, the material's colour multiply into a single
            // vertex colour, so sprites that differ in them still share a batch.
            Color col{s->color().r * s->tint().r, s->color().g * s->tint().g, s->color().b * s->tint().b,
                      s->color().a * s->tint().a};
            if (s->sharedMaterial()) {
                const Color& mc = s->sharedMaterial()->color();
                col = {col.r * mc.r, col.g * mc.g, col.b * mc.b, col.a * mc.a};
            }
            Color32 c32 = Color32::From(col);
            const Matrix4x4& m = s->transform()->localToWorldMatrix();
            // The pivot is a fraction of the size and lands on the object's origin: a width of 2
            // with a pivot of 0.25 runs from -0.5 to 1.5.
            float x0 = -pv.x * size.x, x1 = (1 - pv.x) * size.x, y0 = -pv.y * size.y,
                  y1 = (1 - pv.y) * size.y;
            const float corners[4][4] = {{x0, y0, uv.x, uv.y},
                                         {x1, y0, uv.x + uv.width, uv.y},
                                         {x1, y1, uv.x + uv.width, uv.y + uv.height},
                                         {x0, y1, uv.x, uv.y + uv.height}};
            for (const auto& k : corners) {
                Vector3 p = m.MultiplyPoint({k[0], k[1], 0});
                scratch.push_back({p.x, p.y, p.z, k[2], k[3], c32});
            }
        }
        rs.DrawQuads(scratch.data(), scratch.size() / 4, tex, view.viewProjection, QuadDepth::Test,
                     BlendMode::Alpha);
        i = j;
    }
}

// Particles as camera-facing quads, grouped by material.
void RenderSystem::Impl::DrawParticles(const CameraView& view, RenderSystem& rs, Stats& stats) {
    systems.clear();
    for (ParticleSystem* p : ComponentList<ParticleSystem>::Items())
        if (p->particleCount() > 0 && InMask(view.cullingMask, p->gameObject()->layer()))
            systems.push_back(p);
    // Sorting by material lets the systems that share one go out in a single call; distance plays
    // no part in this order.
    std::sort(systems.begin(), systems.end(), [](ParticleSystem* a, ParticleSystem* b) {
        return a->EffectiveMaterial().get() < b->EffectiveMaterial().get();
    });
    // All quads use the camera's own axes, so they lie parallel to the screen wherever they are in
    // it.
    Vector3 right = view.rotation * Vector3::right(), up = view.rotation * Vector3::up();
    for (size_t i = 0; i < systems.size();) {
        Material* m = systems[i]->EffectiveMaterial().get();
        scratch.clear();
        size_t j = i;
        for (; j < systems.size() && systems[j]->EffectiveMaterial().get() == m; ++j) {
            ParticleSystem& ps = *systems[j];
            for (const Particle& p : ps.particles()) {
                // Runs from 0 up to but not including 1, since Simulate() removes a particle once
                // its age reaches its lifetime.
                float t = p.age / p.lifetime;
                Color c = ps.ColorOverLifetime ? Color::Lerp(p.color, ps.EndColor, t) : p.color;
                const Color& mc = m->color();
                Color32 c32 = Color32::From({c.r * mc.r, c.g * mc.g, c.b * mc.b, c.a * mc.a});
                // Half the edge length: a size of 2 with an end multiplier of 0.5 at mid-life
                // gives 2 * 0.75 * 0.5 = 0.75.
                float half = p.size * Mathf::LerpUnclamped(1.0f, ps.EndSizeMultiplier, t) * 0.5f;
                Vector3 w = ps.WorldPosition(p);
                Vector3 r = right * half, u = up * half;
                Vector3 q[4] = {w - r - u, w + r - u, w + r + u, w - r + u};
                const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                for (int k = 0; k < 4; ++k)
                    scratch.push_back({q[k].x, q[k].y, q[k].z, uvs[k][0], uvs[k][1], c32});
                stats.particles++;
            }
        }
        Texture* tex = m->mainTexture() ? m->mainTexture().get() : Texture::White().get();
        // Opaque is replaced by Alpha, as otherwise the clear corners of the particle texture
        // would show as solid squares.
        rs.DrawQuads(scratch.data(), scratch.size() / 4, tex, view.viewProjection, QuadDepth::Test,
                     m->blendMode() == BlendMode::Opaque ? BlendMode::Alpha : m->blendMode());
        i = j;
    }
}

RenderSystem::RenderSystem() : _impl(std::make_unique<Impl>()) {
    // Within the loading frame when a window is open, and again at the next frame for what the
    // scene's first updates add.
    SceneManager::sceneLoaded += [this](Scene&) {
        _impl->warmUp = true;
        if (Window::Current() && _impl->Ensure()) {
            // The target has to exist first, because WarmUp() binds it and draws into it.
            _impl->EnsureTarget(std::max(1, Screen::width()), std::max(1, Screen::height()));
            _impl->WarmUp(*this);
            for (OverlayRenderer* overlay : _overlays) overlay->WarmUp();
            _impl->warmUp = true;
        }
    };
}
RenderSystem::~RenderSystem() = default;

// The instance is never deleted, so the scene handler that captured `this` stays valid until the
// program ends.
RenderSystem& RenderSystem::Instance() {
    static RenderSystem* instance = new RenderSystem();
    return *instance;
}

// Adding the same overlay twice has no effect. The order of adding is the drawing order. The
// pointer is not owned, so an overlay must be removed before it is destroyed.
void RenderSystem::AddOverlay(OverlayRenderer* overlay) {
    if (std::find(_overlays.begin(), _overlays.end(), overlay) == _overlays.end())
        _overlays.push_back(overlay);
}

void RenderSystem::RemoveOverlay(OverlayRenderer* overlay) {
    std::erase(_overlays, overlay);
}

void RenderSystem::OnInput() {
    if (Window* w = Window::Current())
        w->RefreshSize();
}

void RenderSystem::OnCameras() {
    // Camera brains get both the scaled and the unscaled step; particles below take the scaled
    // one.
    CameraBrain::UpdateAll(Time::deltaTime(), Time::unscaledDeltaTime());
    const auto& list = ComponentList<ParticleSystem>::Items();
    for (size_t i = 0; i < list.size(); ++i) list[i]->Simulate(Time::deltaTime());
}

void RenderSystem::OnDraw() {
    if (Window::Current())
        RenderFrame(true);
}

// The generation is compared as well, since a picture in a lost context can no longer be read.
bool RenderSystem::hasFrame() const {
    return _impl->hasFrame && _impl->generation == GlDevice::Generation();
}

// Returns false without a window or a usable context. With `present` false the picture stays in
// the frame target, ready for ReadFrame().
bool RenderSystem::RenderFrame(bool present) {
    Window* window = Window::Current();
    if (!window || !_impl->Ensure())
        return false;
    Impl& im = *_impl;
    int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
    im.EnsureTarget(w, h);
    // Each frame fills the quad stream buffer from its start again.
    im.quadVboCursor = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, im.fbo);
    glDisable(GL_SCISSOR_TEST);
    // Placed before the statistics are reset and the target is cleared, so neither its draws nor
    // its pixel show up in the frame.
    if (im.warmUp)
        im.WarmUp(*this);
    _stats = {};
    im.unflushedTriangles = 0;
    glViewport(0, 0, w, h);
    // Makes sure that the clear below reaches the depth buffer.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Camera::GetAllCameras(im.cameras);
    for (Camera* cam : im.cameras) {
        im.DrawCamera(*cam, *this, _overlays);
        _stats.cameras++;
    }
    // The cameras may have left a smaller viewport and their own depth state behind.
    glViewport(0, 0, w, h);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    for (OverlayRenderer* o : _overlays) o->DrawScreen(w, h);
    glDepthMask(GL_TRUE);
    im.hasFrame = true;
    // An offscreen window shows nothing: screenshots read the frame target, so skip the copy.
    if (present && !window->offscreen()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, im.fbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // A copy at the same size needs no filtering: the plain copy is cheaper for a software driver.
        const bool same = w == window->drawableWidth() && h == window->drawableHeight();
        glBlitFramebuffer(0, 0, w, h, 0, 0, window->drawableWidth(), window->drawableHeight(),
                          GL_COLOR_BUFFER_BIT, same ? GL_NEAREST : GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        window->Swap();
    }
    // Runs for unpresented frames too, where no buffer swap would slow the caller down.
    im.LimitFramesInFlight();
    return true;
}

// Draws a frame first if the target holds none, so it also works before the first regular frame.
// Rows come out bottom-up, as Png::Write() takes them.
bool RenderSystem::ReadFrame(int& width, int& height, std::vector<Color32>& pixels) {
    if (!Window::Current())
        return false;
    if (!hasFrame() && !RenderFrame(false))
        return false;
    Impl& im = *_impl;
    width = im.targetWidth;
    height = im.targetHeight;
    pixels.resize(static_cast<size_t>(width) * height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, im.fbo);
    // Four bytes per pixel make each row a multiple of 4, so the rows arrive without padding and
    // fit the tightly packed vector.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // The target's alpha is a by-product of blending; the picture itself is opaque.
    for (Color32& c : pixels) c.a = 255;
    return true;
}

bool RenderSystem::Screenshot(const std::string& path) {
    int w = 0, h = 0;
    std::vector<Color32> pixels;
    if (!ReadFrame(w, h, pixels))
        return false;
    return Png::Write(path, w, h, pixels);
}

// Maps pixels with the origin at the bottom left to the range -1 to 1: at a width of 800, x = 400
// becomes 400 * 2 / 800 - 1 = 0. Depth is flattened to 0, and sizes below 1 count as 1.
Matrix4x4 RenderSystem::ScreenMatrix(int width, int height) {
    Matrix4x4 m;
    m.m[0][0] = 2.0f / static_cast<float>(std::max(1, width));
    m.m[1][1] = 2.0f / static_cast<float>(std::max(1, height));
    m.m[2][2] = 0.0f;
    m.m[3][0] = -1.0f;
    m.m[3][1] = -1.0f;
    return m;
}

// Copies the vertices into the stream buffer at once, so the caller may reuse its array. On return
// depth writes and culling are off and the blend stays set; callers that need other state set it
// themselves.
void RenderSystem::DrawQuads(const QuadVertex* vertices, size_t quadCount, Texture* texture,
                             const Matrix4x4& matrix, QuadDepth depth, BlendMode blend) {
    if (quadCount == 0 || !_impl->Ensure())
        return;
    Impl& im = *_impl;
    glBindVertexArray(im.quadVao);
    if (im.quadIboQuads < quadCount) {
        // The index pattern is the same for any batch, so one buffer serves all and only grows,
        // starting at 4096 quads.
        size_t n = std::max<size_t>(quadCount, std::max<size_t>(4096, im.quadIboQuads * 2));
        std::vector<uint32_t> idx(n * 6);
        for (size_t q = 0; q < n; ++q) {
            uint32_t b = static_cast<uint32_t>(q * 4);
            uint32_t* d = &idx[q * 6];
            // Two triangles share the diagonal between the first and third corner: quad 0 uses 0 1
            // 2 and 0 2 3, quad 1 uses 4 5 6 and 4 6 7.
            d[0] = b, d[1] = b + 1, d[2] = b + 2, d[3] = b, d[4] = b + 2, d[5] = b + 3;
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)),
                     idx.data(), GL_STATIC_DRAW);
        im.quadIboQuads = n;
    }
    size_t bytes = quadCount * 4 * sizeof(QuadVertex);
    glBindBuffer(GL_ARRAY_BUFFER, im.quadVbo);
    // One stream buffer per frame: calls append; the buffer is renewed when a frame needs more.
    if (im.quadVboCursor + bytes > im.quadVboBytes) {
        // Asking for new storage leaves the old one alive for draws already submitted, so nothing
        // the driver still reads is overwritten. The minimum is 1 MB, and writing restarts at its
        // beginning.
        im.quadVboBytes = std::max(im.quadVboBytes * 2, std::max<size_t>(bytes, 1 << 20));
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(im.quadVboBytes), nullptr, GL_STREAM_DRAW);
        im.quadVboCursor = 0;
    }
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(im.quadVboCursor), static_cast<GLsizeiptr>(bytes),
                    vertices);
    const GLsizei stride = sizeof(QuadVertex);
    // The indices always count from 0, so the attribute pointers are shifted to where this batch
    // begins.
    size_t base = im.quadVboCursor;
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(QuadVertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(base + offsetof(QuadVertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(base + offsetof(QuadVertex, color)));
    // Rounded up to the next multiple of 256: 300 bytes move the cursor by 512, so each batch
    // starts on such a boundary.
    im.quadVboCursor += (bytes + 255) & ~size_t(255);
    // The white texture multiplies by one: such quads take the colour alone, without a fetch.
    if (!texture || texture == Texture::White().get()) {
        glUseProgram(im.quadPlain);
        glUniformMatrix4fv(im.quadPlainMatrix, 1, GL_FALSE, matrix.Data());
    } else {
        glUseProgram(im.quad);
        glUniformMatrix4fv(im.quadU.matrix, 1, GL_FALSE, matrix.Data());
        glUniform1i(im.quadU.texture, 0);
        glActiveTexture(GL_TEXTURE0);
        texture->Bind();
    }
    glDisable(GL_CULL_FACE);
    if (depth == QuadDepth::Test) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(GL_FALSE);
    SetBlend(blend);
    // Six indices per quad, read from the buffer recorded in quadVao.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quadCount * 6), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    _stats.drawCalls++;
    _stats.quads += static_cast<int>(quadCount);
}

}  // namespace engine
