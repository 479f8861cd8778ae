// BM_RenderCity: a street of 300 buildings (as the levels build them) and 200 or 1000 running zombies (the
// game's own baked bodies), the HUD and 100 world-space labels, drawn at 1280x720 through the offscreen
// driver (Mesa llvmpipe). Each frame is the whole main-loop frame including the GPU work (glFinish); counters
// give the median and 90th percentile frame time, cpu_ms the CPU time of all threads per frame (the driver's
// too: the work apart from how it spreads over cores), written_per_pixel the overdraw. BM_UiGatherUnchanged
// measures the interface gathering of an unchanged screen and counts heap allocations in it.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/anim/MeshAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/loop/EngineServices.h"
#include "engine/loop/GameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/FacadeTexture.h"
#include "engine/render/Light.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralIcons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "game/templates/ZombieTemplate.h"
#include "tools/alloccount/AllocationCount.h"

using namespace engine;

namespace {

constexpr int ArmsLayer = 8;

// RF_BENCH_SIZE=WxH overrides the 1280x720 target (to tell vertex from pixel cost apart).
int BenchSize(int index, int fallback) {
    const char* env = std::getenv("RF_BENCH_SIZE");
    int w = 0, h = 0;
    if (!env || std::sscanf(env, "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0)
        return fallback;
    return index == 0 ? w : h;
}
int BenchWidth() {
    return BenchSize(0, 1280);
}
int BenchHeight() {
    return BenchSize(1, 720);
}

// CPU time of every thread of the process (the driver's drawing threads too), in milliseconds.
double ProcessCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// CPU time of the calling thread: the game's own frame and what the driver does on it (shading the
// vertices and sorting the triangles into tiles, for a software driver).
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct City {
    std::vector<Transform*> zombies, labels;
    Transform* camera = nullptr;
};

GameObject* Part(Transform* parent, const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> m,
                 Vector3 at, Color tint = Color::white()) {
    GameObject* g = GameObject::Create(name, parent);
    auto* r = g->AddComponent<MeshRenderer>();
    r->SetMesh(std::move(mesh));
    r->SetSharedMaterial(std::move(m));
    r->SetTint(tint);
    g->transform()->SetLocalPosition(at);
    return g;
}

GameObject* Rect(GameObject* parent, const char* name, Vector2 anchor, Vector2 pos, Vector2 size) {
    GameObject* g = GameObject::Create(name, parent->transform());
    auto* rt = g->AddComponent<RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return g;
}

void BuildHud() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    GameObject* top = Rect(canvas, "TopBar", {0.5f, 1}, {0, 0}, {1920, 120});
    top->AddComponent<Image>()->SetColor({0, 0, 0, 0.35f});
    const char* icons[] = {"coin", "energy", "phone"};
    for (int i = 0; i < 3; ++i) {
        GameObject* icon = Rect(canvas, "Icon", {0, 1}, {40.0f + i * 300, -20}, {80, 80});
        icon->AddComponent<Image>()->SetSprite(ProceduralIcons::Get(icons[i]));
        GameObject* t = Rect(canvas, "Value", {0, 1}, {130.0f + i * 300, -30}, {180, 60});
        auto* text = t->AddComponent<Text>();
        text->SetFontSize(48);
        text->SetText(std::to_string(1250 * (i + 1)));
    }
    GameObject* kills = Rect(canvas, "Kills", {1, 1}, {-40, -30}, {400, 60});
    auto* kt = kills->AddComponent<Text>();
    kt->SetFontSize(48);
    kt->SetAlignment(TextAnchor::UpperRight);
    kt->SetText("KILL 12/40");
    GameObject* bar = Rect(canvas, "Progress", {0.5f, 1}, {0, -140}, {800, 24});
    bar->AddComponent<Image>()->SetColor({0.2f, 0.2f, 0.2f, 0.8f});
    GameObject* fill = Rect(bar, "Fill", {0, 0}, {0, 0}, {800, 24});
    auto* fi = fill->AddComponent<Image>();
    fi->SetType(ImageType::Filled);
    fi->SetFillMethod(FillMethod::Horizontal);
    fi->SetFillAmount(0.42f);
    fi->SetColor({0.3f, 0.9f, 0.3f});
    Rect(canvas, "Crosshair", {0.5f, 0.5f}, {0, 0}, {96, 96})
        ->AddComponent<Image>()
        ->SetSprite(ProceduralIcons::Get("crosshair"));
    const char* buttons[] = {"advertisement", "star", "lock", "tick"};
    for (int i = 0; i < 4; ++i) {
        GameObject* b = Rect(canvas, "Button", {1, 0}, {-40.0f - i * 180, 40}, {160, 160});
        auto* bg = b->AddComponent<Image>();
        bg->SetSprite(ProceduralIcons::Get("panel"));
        bg->SetType(ImageType::Sliced);
        bg->SetColor({0.1f, 0.1f, 0.15f, 0.7f});
        Rect(b, "Glyph", {0.5f, 0.5f}, {0, 0}, {100, 100})
            ->AddComponent<Image>()
            ->SetSprite(ProceduralIcons::Get(buttons[i]));
    }
    GameObject* dial = Rect(canvas, "Dial", {0, 0}, {40, 40}, {200, 200});
    auto* d = dial->AddComponent<Image>();
    d->SetSprite(ProceduralIcons::Get("circle"));
    d->SetType(ImageType::Filled);
    d->SetFillAmount(0.66f);
    d->SetColor({1, 0.3f, 0.2f, 0.8f});
}

City BuildCity(int zombies) {
    City city;
    RenderSettings::Reset();
    RenderSettings::skybox = std::make_shared<Material>(ShaderKind::Sky);
    RenderSettings::fog = true;
    RenderSettings::fogDensity = 0.006f;
    RenderSettings::fogColor = {0.7f, 0.76f, 0.82f};
    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<Light>();
    sun->transform()->SetEulerAngles({45, -40, 0});

    auto asphalt = Material::Create(ShaderKind::Lit, {0.25f, 0.25f, 0.27f});
    auto skin = Material::Create(ShaderKind::Lit, {0.55f, 0.65f, 0.5f});
    auto gunMetal = Material::Create(ShaderKind::Lit, {0.2f, 0.2f, 0.22f});

    // The city as the game's levels draw it: unit boxes scaled to each building, all of one
    // material whose windows are mapped in world space (roofs plain), tinted one by one, on ground
    // paved in world space.
    auto facade = Material::Create(ShaderKind::Lit);
    facade->SetMainTexture(FacadeTexture::Windows());
    facade->SetFloat("_WorldUvScale", 1.0f / FacadeTexture::WindowsTileMeters);
    auto ground = Material::Create(ShaderKind::Lit, {0.30f, 0.31f, 0.33f});
    ground->SetMainTexture(FacadeTexture::Pavement());
    ground->SetFloat("_WorldUvScale", 1.0f / FacadeTexture::PavementTileMeters);
    ground->SetFloat("_WorldUvTopScale", 1.0f / FacadeTexture::PavementTileMeters);
    auto buildingMesh = MeshKit::Box();
    GameObject* street = GameObject::Create("Street");
    Part(street->transform(), "Road", MeshKit::Plane({24, 640}), asphalt, {0, 0, 300});
    Part(street->transform(), "Pavement", MeshKit::Plane({80, 640}), ground, {0, -0.05f, 300});
    for (int i = 0; i < 300; ++i) {
        float side = i % 2 == 0 ? -1.0f : 1.0f;
        float z = (i / 2) * 4.0f;
        float h = 8 + static_cast<float>((i * 37) % 23);
        GameObject* g = GameObject::Create("Building", street->transform());
        auto* r = g->AddComponent<MeshRenderer>();
        r->SetMesh(buildingMesh);
        r->SetSharedMaterial(facade);
        r->SetTint(Color(0.8f + 0.2f * ((i * 13) % 7) / 7.0f, 0.8f + 0.2f * ((i * 5) % 5) / 5.0f, 0.85f));
        g->transform()->SetLocalPosition({side * 18, h / 2, z});
        g->transform()->SetLocalScale({8, h, 3.6f});
    }
    // Each zombie runs one of the two clips, at a phase of its own, as zombies spawned at different
    // moments do.
    for (int i = 0; i < zombies; ++i) {
        GameObject* z = GameObject::Create("Zombie");
        z->transform()->SetPosition({-8.0f + (i % 10) * 1.7f, 0, 10.0f + (i / 10) * 5.0f});
        z->transform()->SetEulerAngles({0, 180.0f + (i % 7) * 10, 0});
        auto* animator =
            ZombieTemplate::BuildBody(*z, i % ZombieTemplate::Count)->GetComponent<MeshAnimator>();
        animator->Play(i % 2 == 0 ? "Run_0" : "Run_1");
        animator->Advance(static_cast<float>(i) * 0.037f);
        city.zombies.push_back(z->transform());
    }
    for (int i = 0; i < 100; ++i) {
        GameObject* c = GameObject::Create("FloatText");
        c->AddComponent<RectTransform>()->SetSizeDelta({300, 80});
        c->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
        c->transform()->SetPosition(city.zombies[i * 2]->position() + Vector3{0, 2.3f, 0});
        c->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
        GameObject* t = GameObject::Create("Txt", c->transform());
        auto* rt = t->AddComponent<RectTransform>();
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        auto* text = t->AddComponent<Text>();
        text->SetFontSize(48);
        text->SetAlignment(TextAnchor::MiddleCenter);
        text->SetColor(i % 2 ? Color(1, 0.3f, 0.2f) : Color(1, 1, 0.3f));
        text->SetText(i % 3 ? "+1" : "HEADSHOT");
        city.labels.push_back(c->transform());
    }
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    auto* c = cam->AddComponent<Camera>();
    c->SetFieldOfView(70);
    c->SetCullingMask(~(1 << ArmsLayer));
    cam->transform()->SetPosition({0, 12, -10});
    city.camera = cam->transform();
    GameObject* armsCam = GameObject::Create("Arms Camera", cam->transform());
    auto* ac = armsCam->AddComponent<Camera>();
    ac->SetDepth(1);
    ac->SetClearFlags(CameraClearFlags::Depth);
    ac->SetCullingMask(1 << ArmsLayer);
    ac->SetFieldOfView(55);
    GameObject* gun = GameObject::Create("Gun", armsCam->transform());
    gun->transform()->SetLocalPosition({0.3f, -0.3f, 0.8f});
    for (GameObject* p :
         {Part(gun->transform(), "Receiver", MeshKit::Box({0.1f, 0.15f, 0.5f}), gunMetal, {0, 0, 0}),
          Part(gun->transform(), "Barrel", MeshKit::Cylinder(0.025f, 0.5f, 12), gunMetal, {0, 0.03f, 0.45f}),
          Part(gun->transform(), "Arm", MeshKit::Capsule(0.06f, 0.5f, 10), skin, {-0.05f, -0.1f, -0.1f})})
        p->SetLayer(ArmsLayer);
    gun->transform()->Find("Barrel")->SetLocalEulerAngles({90, 0, 0});
    GameObject* flash = GameObject::Create("MuzzleFlash", gun->transform());
    flash->SetLayer(ArmsLayer);
    auto* ps = flash->AddComponent<ParticleSystem>();
    ps->RateOverTime = 120;
    ps->StartLifetime = {0.1f, 0.2f};
    ps->StartSize = {0.05f, 0.1f};
    ps->StartSpeed = {1, 2};
    BuildHud();
    return city;
}

void Animate(City& city, int frame) {
    float t = frame / 60.0f;
    city.camera->SetPosition({std::sin(t * 0.3f) * 2, 12, -10 + frame * 0.05f});
    city.camera->SetEulerAngles({15, std::sin(t * 0.5f) * 10, 0});
    for (Transform* z : city.zombies) z->Translate({0, 0, 0.01f});
    Vector3 forward = city.camera->forward();
    for (Transform* l : city.labels) l->LookAt(l->position() + forward);
}

// state.range(0): 1 waits for the GPU every frame (latency), 0 lets the driver overlap frames as a
// running game does (throughput; the time of a frame then includes waiting for the previous one).
void BM_RenderCity(benchmark::State& state) {
    const bool finishEachFrame = state.range(0) != 0;
    const int zombies = static_cast<int>(state.range(1));
    Log::Init(spdlog::level::warn);
    if (!Window::Open(
            {.title = "bench", .width = BenchWidth(), .height = BenchHeight(), .offscreen = true})) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    City city = BuildCity(zombies);
    int frame = 0;
    for (int i = 0; i < 30; ++i) {  // warm up: uploads, glyphs, pipeline compile
        Animate(city, frame++);
        GameLoop::Instance().RunFrame(1.0f / 60.0f);
    }
    glFinish();
    std::vector<double> times;
    const double cpuStart = ProcessCpuMs(), mainStart = ThreadCpuMs();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        Animate(city, frame++);
        GameLoop::Instance().RunFrame(1.0f / 60.0f);
        if (finishEachFrame)
            glFinish();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const double cpuPerFrame = (ProcessCpuMs() - cpuStart) / static_cast<double>(times.size());
    const double mainPerFrame = (ThreadCpuMs() - mainStart) / static_cast<double>(times.size());
    std::sort(times.begin(), times.end());
    // Overdraw: the fragments one more frame writes (those past the depth test, sky and interface
    // included), per pixel of the target.
    GLuint query = 0;
    glGenQueries(1, &query);
    glBeginQuery(GL_SAMPLES_PASSED, query);
    Animate(city, frame++);
    GameLoop::Instance().RunFrame(1.0f / 60.0f);
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint written = 0;
    glGetQueryObjectuiv(query, GL_QUERY_RESULT, &written);
    glDeleteQueries(1, &query);
    const auto& stats = RenderSystem::Instance().lastFrameStats();
    state.counters["written_per_pixel"] = static_cast<double>(written) / (BenchWidth() * BenchHeight());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["cpu_ms"] = cpuPerFrame;
    state.counters["main_cpu_ms"] = mainPerFrame;
    state.counters["p90_ms"] = times[times.size() * 9 / 10];
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["instances"] = stats.instances;
    state.counters["triangles"] = stats.triangles;
    state.counters["ui_quads"] = stats.quads;
    SceneManager::Reset();
    Window::Close();
}
BENCHMARK(BM_RenderCity)
    ->ArgNames({"finish", "zombies"})
    ->Args({1, 200})
    ->Args({1, 1000})
    ->Args({0, 200})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

void BM_UiGatherUnchanged(benchmark::State& state) {
    Screen::SetSize(1280, 720);
    City city = BuildCity(200);
    UiRenderer& ui = UiRenderer::Instance();
    ui.Prepare();
    ui.Prepare();
    long long allocated = 0;
    for (auto _ : state) {
        alloc_count::Window window;
        ui.Prepare();
        allocated += window.count();
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocated) / static_cast<double>(state.iterations());
    state.counters["screen_quads"] = static_cast<double>(ui.screenQuads().size() / 4);
    state.counters["world_quads"] = static_cast<double>(ui.worldQuadCount());
    SceneManager::Reset();
}
BENCHMARK(BM_UiGatherUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace

// The engine's services, installed before any benchmark runs, as the application installs them.
[[maybe_unused]] static const bool kServicesInstalled = (engine::EngineServices::Install(), true);

BENCHMARK_MAIN();
